#!/usr/bin/env bash
# Builds the designer and starts it in its window, in the folder this was
# called from: designs and printouts land there. Extra words go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build" -G Ninja -DVORTAN_BENCH=OFF >/dev/null
cmake --build "$root/build" --target vortan
exec "$root/build/src/vortan" "$@"
