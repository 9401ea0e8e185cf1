#!/usr/bin/env bash
# Builds the browser version, runs its unit and session tests under node and
# tries the page in Debian's Chromium, driven by
# puppeteer-core: the page, keys, clicks, designs kept, printouts, pictures,
# the recovery question, offline and a second tab.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
cd "$root"
# shellcheck source=scripts/lib/packages.sh
. "$root/scripts/lib/packages.sh"
# Debian's Chromium for the page, pdfinfo for its printout, npm for puppeteer-core
# (a node of another origin brings its own npm).
ensure_packages chromium poppler-utils
command -v npm >/dev/null || ensure_packages npm
scripts/packaging/web/build.sh tests
scripts/packaging/web/build.sh pack
# The unit and session tests under node.
ctest --preset web
# The test reads the canvas through the font with the native screen reader.
cmake --preset release >/dev/null
cmake --build --preset release --target screen_text
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser_test.mjs "$root/dist/vortan-$version-web" "$root/build/tests/screen_text"
