#!/usr/bin/env bash
# `vortan --convert x.pcx x.png` against ImageMagick's `convert x.pcx x.png`,
# each as a whole process, in pairs; prints the minimum and median wall times.
# Usage: bench/convert_vs_imagemagick.sh build/src/vortan [RUNS]
set -euo pipefail
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
vortan=$(realpath "$1")
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
convert -size 320x200 plasma:fractal -colors 16 -type Palette PCX:x.pcx
: >ours
: >theirs
for _ in $(seq "$runs"); do
  wall "$vortan" --convert x.pcx ours.png >>ours
  wall convert x.pcx theirs.png >>theirs
done
stats() {
  sort -n "$1" | awk '{v[NR] = $1} END {printf "min %.1f ms, median %.1f ms\n", v[1] / 1000, v[int((NR + 1) / 2)] / 1000}'
}
echo "vortan --convert: $(stats ours)"
echo "ImageMagick:      $(stats theirs)"
