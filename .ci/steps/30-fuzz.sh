#!/usr/bin/env bash
# Builds the libFuzzer target with clang, replays the seed corpus and every
# input that ever found a fault, then fuzzes for a bounded time. A crash, a
# sanitizer report, a broken check (abort), a hang (-timeout) or a memory
# blow-up (-rss_limit_mb) fails the step and leaves the input in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install_packages.sh clang libclang-rt-14-dev

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/sanitizers/ubsan.supp

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DINSIDE_LENGTH_SANITIZE=address,undefined -DINSIDE_LENGTH_FUZZ=ON -DINSIDE_LENGTH_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target contour_fuzzer
fuzzer=build-fuzz/fuzz/contour_fuzzer
mkdir -p build-fuzz/artifacts

# Replay only: -runs=0 runs every file of the given directories once.
"$fuzzer" -runs=0 -timeout=10 -rss_limit_mb=4096 fuzz/corpus fuzz/regressions

# Fuzz from the seeds; new inputs go to a scratch directory, not the repository.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$fuzzer" -max_total_time=180 -timeout=10 -rss_limit_mb=4096 -max_len=200 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
  "$work" fuzz/corpus fuzz/regressions
