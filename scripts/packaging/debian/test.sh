#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg (as root) and tries the
# installed program as a user would: --help, its man page, its launcher and
# metainfo, the file type, the manual from any folder, and the real window
# started as the launcher's Exec line starts it, with a fresh home.
# The package is removed again at the end unless it was installed before or
# VORTAN_KEEP_PACKAGE is set.
set -euo pipefail
cd "$(dirname "$0")/../../.."
if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/packaging/debian/test.sh installs the package: run it as root" >&2
  exit 1
fi
scripts/deps.sh test
scripts/packaging/debian/build.sh
deb=$(ls -t dist/vortan_*.deb | head -1)
installed_before=$(dpkg-query -W -f='${Status}' vortan 2>/dev/null | grep -c 'install ok installed' || true)
remove() {
  if [ "$installed_before" = 0 ] && [ -z "${VORTAN_KEEP_PACKAGE:-}" ]; then dpkg -r vortan >/dev/null; fi
}
trap remove EXIT
dpkg -i "$deb" >/dev/null
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(command -v vortan)" = /usr/bin/vortan ] || fail "vortan is not /usr/bin/vortan"
vortan --help | grep -q -- '--desktop' || fail "vortan --help does not name --desktop"
[ "$(man -w vortan)" = /usr/share/man/man1/vortan.1.gz ] || fail "man -w vortan: $(man -w vortan 2>&1)"
MANWIDTH=80 man vortan 2>/dev/null | grep -q 'VORTAN_PRINTER' || fail "the man page does not show the settings"
desktop-file-validate /usr/share/applications/vortan.desktop
appstream=$(appstreamcli validate --no-net /usr/share/metainfo/vortan.metainfo.xml 2>&1 || true)
! echo "$appstream" | grep -q '^E:' || fail "appstreamcli: $appstream"
# dpkg's trigger has taken the file type into the MIME database.
[ -f /usr/share/mime/application/x-vortan-design.xml ] || fail "application/x-vortan-design is not in the MIME database"
for size in 16x16 32x32 48x48 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/vortan.* >/dev/null || fail "no $size icon"
done
[ ! -e /usr/bin/vortan-window.so ] && [ -f /usr/lib/vortan/vortan-window.so ] || fail "the modules are not in /usr/lib/vortan"
file /usr/bin/vortan /usr/lib/vortan/*.so | grep -v -q 'not stripped' || fail "unstripped binaries"

# The installed program finds its manual and its picture module from any folder.
work=$(mktemp -d)
(cd "$work" && vortan --headless --keys XR --text-dump manual.txt >/dev/null)
grep -q 'VORTAN USER MANUAL' "$work/manual.txt" || fail "the manual from /usr/share/vortan did not show: $(head -3 "$work/manual.txt")"
(cd "$work" && vortan --headless --keys 5 --screenshot shot.png >/dev/null)
[ -s "$work/shot.png" ] || fail "no screenshot: the picture module was not found"
# The motif library is drive L:, with its contact sheet beside the manual.
(cd "$work" && vortan --headless --keys 'LD\BL:DIAMOND\R' --text-dump load.txt >/dev/null)
! grep -q 'not found\|unavailable' "$work/load.txt" || fail "L:DIAMOND did not load: $(tail -1 "$work/load.txt")"
[ -s /usr/share/vortan/library.pdf ] || fail "no contact sheet /usr/share/vortan/library.pdf"
rm -rf "$work"
echo "installed: /usr/bin/vortan, its modules, manual, motif library, man page, launcher, metainfo, icons and file type"

# The real window, started as the launcher's Exec line starts it.
cmake --build --preset package --target screen_text >/dev/null
VORTAN_DESKTOP_FILE=/usr/share/applications/vortan.desktop \
  tests/smoke/window_desktop.sh /usr/bin/vortan build-package/tests/screen_text
echo "package test passed"
