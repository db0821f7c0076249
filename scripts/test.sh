#!/usr/bin/env bash
# Installs what the build needs (Debian), builds everything into build/ and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_packages.sh cmake make gcc g++ libcgal-dev libmpfi-dev libboost-graph-dev libgtest-dev pkg-config

jobs=${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
