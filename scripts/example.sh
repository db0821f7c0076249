#!/usr/bin/env bash
# Installs what the library and the example host need (Debian), builds both
# into build-example/ and runs the example on a contour file: the one named
# as the argument, or the sample L-shape.
#
#   bash scripts/example.sh [contour-file]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
contour="$(realpath "${1:-$root/examples/contours/l_shape.txt}")"
cd "$root"

bash scripts/install_packages.sh cmake make gcc g++ libcgal-dev libmpfi-dev libboost-graph-dev

jobs=${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
cmake -S . -B build-example -DCMAKE_BUILD_TYPE=Release \
  -DINSIDE_LENGTH_TESTS=OFF -DINSIDE_LENGTH_EXAMPLES=ON
cmake --build build-example -j "$jobs" --target inside_length_example
echo "=== $contour"
build-example/examples/inside_length_example "$contour"
