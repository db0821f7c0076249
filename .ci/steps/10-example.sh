#!/usr/bin/env bash
# The README's example command, as written, on each sample contour.
set -euo pipefail
cd "$(dirname "$0")/../.."
for contour in examples/contours/*.txt; do
  bash scripts/example.sh "$contour"
done
