#!/usr/bin/env bash
# Builds the designer and starts it in its window, in the folder this was
# called from: designs and printouts land there. Extra words go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" run
# The same build as scripts/test.sh's, so that neither undoes the other's options.
(cd "$root" && cmake --preset release >/dev/null)
(cd "$root" && cmake --build --preset release --target vortan)
exec "$root/build/src/vortan" "$@"
