#!/usr/bin/env bash
# Builds the benchmark and runs its small cases once, briefly, so that it
# keeps compiling and its checks (threads give the one-thread results) hold.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install_packages.sh libbenchmark-dev

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake -S . -B build -DINSIDE_LENGTH_BENCH=ON
cmake --build build -j "$jobs" --target inside_length_bench bench_memory bench_checksum
build/bench/inside_length_bench --benchmark_min_time=0.01 \
  --benchmark_filter='/(16|256)(/|$)|throughput'
build/bench/bench_memory pixel 256
