#!/usr/bin/env bash
# Renders the program's icon, packaging/vortan.svg, into the PNG sizes of the
# hicolor theme under packaging/icons/; run it after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh package
for size in 16 24 32 48 64 128 256; do
  mkdir -p "packaging/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" packaging/vortan.svg -o "packaging/icons/${size}x${size}/vortan.png"
done
