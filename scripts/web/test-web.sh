#!/usr/bin/env bash
# Builds the browser version and tries it in Debian's Chromium, driven by
# puppeteer-core: the page, keys, clicks, designs kept, printouts, pictures,
# the recovery question, offline and a second tab.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
scripts/web/build-web.sh all
# The test reads the canvas through the font with the native screen reader.
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target screen_text
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser_test.mjs "$root/dist/vortan-$version-web" "$root/build/tests/screen_text"
