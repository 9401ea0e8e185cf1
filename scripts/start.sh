#!/usr/bin/env bash
# Builds the designer and starts it in its window. Extra words go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -G Ninja -DVORTAN_BENCH=OFF >/dev/null
cmake --build build --target vortan
exec build/src/vortan "$@"
