#!/usr/bin/env bash
# Installs what the benchmark needs (Debian), builds it in Release (-O2,
# -ffp-contract=off, CGAL's checks and -frounding-math kept) into
# build-bench/ and runs every case, then the peak memory of one call per
# family and size, each in a process of its own, and last the side-by-side
# comparison with the densified-boundary Voronoi peer (bench/peer_compare.py,
# its table also in build-bench/peer_compare.md). Extra arguments go to the
# benchmark, e.g. --benchmark_filter=pixel. SKIP="ellipse/32768 ..." leaves
# those contours out of all three, for a call too slow to wait for.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_packages.sh cmake make g++ libcgal-dev libmpfi-dev libboost-graph-dev libgtest-dev \
  libbenchmark-dev python3-numpy python3-scipy python3-shapely python3-skimage

jobs=${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DINSIDE_LENGTH_BENCH=ON
cmake --build build-bench -j "$jobs" --target inside_length inside_length_bench bench_memory \
  bench_contour

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
skip=(${SKIP:-})
filter=()
[ ${#skip[@]} -gt 0 ] && filter=("--benchmark_filter=-($(IFS='|'; echo "${skip[*]}"))")
build-bench/bench/inside_length_bench --benchmark_out=build-bench/bench.json \
  --benchmark_out_format=json "${filter[@]}" "$@"

echo "peak memory of one LgSkeleton call:"
for family in regular star pixel blob traced ellipse; do
  for n in 4096 32768; do
    [[ " ${skip[*]} " == *" $family/$n "* ]] && continue
    build-bench/bench/bench_memory "$family" "$n"
  done
done

# Debian's python, which sees the packages installed above.
/usr/bin/python3 scripts/bench_summary.py build-bench/bench.json

echo
/usr/bin/python3 bench/peer_compare.py --lib build-bench/libinside_length.so \
  --tool build-bench/bench/bench_contour --skip "$(IFS=,; echo "${skip[*]}")" \
  | tee build-bench/peer_compare.md
