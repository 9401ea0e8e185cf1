#!/usr/bin/env bash
# Builds the Windows zip and installer and tests them under Wine: the unit and
# session tests cross-built (CTest through Wine), the window on Xvfb against
# the Linux program's headless run, and the silent installer. Run after the
# Linux build (scripts/test.sh), whose program and screen reader it uses.
# Usage: scripts/packaging/windows/test.sh [LINUX_BUILD]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../../.."
linux=${1:-build}
build=${VORTAN_WIN_BUILD:-build-windows}
t0=$SECONDS
step() { echo "windows: $* ($((SECONDS - t0)) s)"; }

scripts/packaging/windows/build.sh build
step "built"
# Wine itself now and then fails a start while its server is busy: a failed
# run is run once more, and a test that fails twice fails.
ctest --preset windows --test-dir "$build/vortan"
step "unit and session tests passed under Wine"
scripts/packaging/windows/build.sh pack
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
timeout 300 tests/windows/window_wine.sh "dist/vortan-$version-windows-x86_64.zip" "$linux/src/vortan" \
  "$linux/tests/screen_text"
step "window test passed"
timeout 300 tests/windows/installer_wine.sh "dist/vortan-$version-setup.exe"
step "installer test passed"
# The Wine server of the build's prefix goes with the tests.
WINEPREFIX=$PWD/$build/wine /usr/lib/wine/wineserver64 -k 2>/dev/null || true
echo "windows: $(du -k "dist/vortan-$version-windows-x86_64.zip" | cut -f1) KiB zip, all in $((SECONDS - t0)) s"
