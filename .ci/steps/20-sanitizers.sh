#!/usr/bin/env bash
# The whole test suite under AddressSanitizer + UndefinedBehaviorSanitizer
# (leaks included), then the thread test under ThreadSanitizer. Any report
# fails the step: every sanitizer halts on its first report.
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/sanitizers/ubsan.supp
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DINSIDE_LENGTH_SANITIZE=address,undefined
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Release -DINSIDE_LENGTH_SANITIZE=thread
cmake --build build-tsan -j "$jobs" --target inside_length interface_tests
ctest --test-dir build-tsan --output-on-failure -R '^Threads\.'
