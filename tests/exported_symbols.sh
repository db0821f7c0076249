#!/usr/bin/env bash
# Fails unless the library's dynamic symbol table defines exactly the three
# C functions (plus the version node the linker script adds, if any).
set -euo pipefail
lib="$1"
actual=$(nm -D --defined-only "$lib" | awk '$2 != "A" {print $3}' | sort)
expected=$(printf '%s\n' LgSkeleton LgSkeletonPolyg LgSkeletonPolygFree)
if [ "$actual" != "$expected" ]; then
  echo "exported symbols differ from the three C functions:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
for name in LgSkeleton LgSkeletonPolyg LgSkeletonPolygFree; do
  nm -D --defined-only "$lib" | grep -q " T $name\$" || { echo "$name is not a text symbol"; exit 1; }
done
