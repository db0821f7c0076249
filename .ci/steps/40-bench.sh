#!/usr/bin/env bash
# Builds the benchmark and runs its small cases once, briefly, so that it
# keeps compiling and its checks (threads give the one-thread results) hold;
# then the side-by-side peer script on two small contours, which also checks
# that the library's length stays within 0.5 % of the peer's.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install_packages.sh libbenchmark-dev python3-numpy python3-scipy python3-shapely

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake -S . -B build -DINSIDE_LENGTH_BENCH=ON
cmake --build build -j "$jobs" --target inside_length_bench bench_memory bench_checksum \
  bench_contour
build/bench/inside_length_bench --benchmark_min_time=0.01 \
  --benchmark_filter='/(16|256)(/|$)|throughput'
build/bench/bench_memory pixel 256
/usr/bin/python3 bench/peer_compare.py --lib build/libinside_length.so \
  --tool build/bench/bench_contour --families traced,pixel --sizes 256 --no-images --repeat 1 \
  --check 0.005
