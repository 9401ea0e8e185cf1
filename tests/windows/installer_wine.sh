#!/usr/bin/env bash
# The installer run silently (/S) under Wine in a Wine prefix of its own: the
# program, its fonts, the Start menu entry, the uninstaller and the .KD
# registration are in place, the installed program starts and shows the
# editing screen, and the uninstaller takes it all away again.
# Usage: installer_wine.sh SETUP_EXE
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
die() {
  echo "FAIL: $*" >&2
  exit 1
}
[ $# -eq 1 ] || die "usage: installer_wine.sh SETUP_EXE"
setup=$(readlink -f "$1")
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver64 -k 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
wine() { "$root/scripts/packaging/windows/wine.sh" "$@"; }

wine "$setup" /S || die "the installer failed"
/usr/lib/wine/wineserver64 -w
users=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/VORTAN 2>/dev/null | head -1)
[ -n "$users" ] || die "nothing installed under %LOCALAPPDATA%\\Programs\\VORTAN"
home=${users%/AppData/Local/Programs/VORTAN}
for file in vortan.exe uninstall.exe cp865-8x8.psf.gz cp850-8x8.psf.gz FONTS-COPYRIGHT.txt VEZUDERA.ROD; do
  [ -f "$users/$file" ] || die "$file is not installed"
done
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/VORTAN"
[ -f "$menu/VORTAN.lnk" ] || die "no Start menu entry"
[ -f "$menu/Uninstall VORTAN.lnk" ] || die "no Start menu entry for the uninstaller"
grep -q 'VORTAN.Design' "$WINEPREFIX/user.reg" || die ".KD files are not registered"
grep -q -- '--open' "$WINEPREFIX/user.reg" || die ".KD files do not open with --open"
echo "installed: program, fonts, manual, Start menu entries, uninstaller, .KD registration"

# The installed program starts: a headless run shows the editing screen.
(cd "$work" && wine "$users/vortan.exe" --headless --keys 6 --text-dump "$work/screen.txt" >/dev/null 2>&1) ||
  die "the installed program did not run"
grep -q 'OPTIONS' "$work/screen.txt" || die "the installed program did not show the editing screen"
echo "the installed program starts"

wine "$users/uninstall.exe" /S || die "the uninstaller failed"
/usr/lib/wine/wineserver64 -w
# The uninstaller copies itself away first and removes the folder from there.
for _ in $(seq 50); do
  [ -e "$users/vortan.exe" ] || break
  sleep 0.2
done
[ ! -e "$users/vortan.exe" ] || die "the uninstaller left the program"
[ ! -e "$menu/VORTAN.lnk" ] || die "the uninstaller left the Start menu entry"
echo "installer test under Wine passed"
