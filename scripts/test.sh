#!/usr/bin/env bash
# Builds everything and runs all tests: unit, headless sessions and the real window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j "$(nproc)"
