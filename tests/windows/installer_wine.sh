#!/usr/bin/env bash
# The installer run silently (/S) under Wine in a Wine prefix of its own: the
# program, its fonts, its licence and notices, the Windows manual, the Start
# menu entry, the uninstaller, the Apps entry and the .KD registration are in
# place and nothing of Linux is; the installed program starts and shows the
# editing screen; the uninstaller refuses while the program runs, and then
# takes away exactly what was installed, leaving the user's own files.
# Usage: installer_wine.sh SETUP_EXE
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$root/tests/smoke/xvfb.sh"
[ $# -eq 1 ] || die "usage: installer_wine.sh SETUP_EXE"
setup=$(readlink -f "$1")
work=$(mktemp -d)
XVFB_PID=
trap 'WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver64 -k 2>/dev/null; [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
wine() { "$root/scripts/packaging/windows/wine.sh" "$@"; }

install() {
  wine "$setup" /S || die "the installer failed"
  /usr/lib/wine/wineserver64 -w
}

# The uninstaller copies itself away first and removes the folder from there.
uninstall() {
  wine "$users/uninstall.exe" /S || die "the uninstaller failed"
  /usr/lib/wine/wineserver64 -w
  for _ in $(seq 50); do
    [ -e "$users/uninstall.exe" ] || break
    sleep 0.2
  done
}

install
users=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local/Programs/VORTAN 2>/dev/null | head -1)
[ -n "$users" ] || die "nothing installed under %LOCALAPPDATA%\\Programs\\VORTAN"
home=${users%/AppData/Local/Programs/VORTAN}
installed=(vortan.exe uninstall.exe cp865-8x8.psf.gz cp850-8x8.psf.gz FONTS-COPYRIGHT.txt VEZUDERA.ROD README.txt
  LICENSE.txt THIRD-PARTY-NOTICES.txt)
for file in "${installed[@]}"; do
  [ -f "$users/$file" ] || die "$file is not installed"
done
# Only what Windows uses: the files above and the motif library's designs;
# no Linux desktop files.
ls "$users"/library/*.KD >/dev/null 2>&1 || die "the motif library is not installed"
found=$(cd "$users" && find . -mindepth 1 | sed 's|^\./||' | grep -v '^library$' | grep -v '^library/[A-Z0-9]*\.KD$' |
  sort | tr '\n' ' ')
expected=$(printf '%s\n' "${installed[@]}" | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || die "the installed folder holds '$found', not '$expected' and the library"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/VORTAN"
[ -f "$menu/VORTAN.lnk" ] || die "no Start menu entry"
[ -f "$menu/Uninstall VORTAN.lnk" ] || die "no Start menu entry for the uninstaller"
grep -q 'VORTAN.Design' "$WINEPREFIX/user.reg" || die ".KD files are not registered"
grep -q -- '--open' "$WINEPREFIX/user.reg" || die ".KD files do not open with --open"
echo "installed: program, fonts, manual, licence, notices, Start menu entries, uninstaller, .KD registration"

# The Apps entry: name, publisher, version, size and icon.
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
apps=$(sed -n '/\\\\Uninstall\\\\VORTAN\]/,/^$/p' "$WINEPREFIX/user.reg")
for entry in "\"DisplayName\"=\"VORTAN $version\"" '"Publisher"="VORTAN maintainers"' \
  "\"DisplayVersion\"=\"$version\"" '"DisplayIcon"=' '"UninstallString"='; do
  grep -qF "$entry" <<<"$apps" || die "the Apps entry lacks $entry: $apps"
done
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\).*/\1/p' <<<"$apps")
[ -n "$size" ] && [ $((16#$size)) -gt 1000 ] || die "the Apps entry gives no size: $apps"
echo "Apps entry: publisher, version $version, $((16#$size)) KiB, icon"

# The licence, the notices of what is linked in, and the manual of Windows.
grep -q "GNU GENERAL PUBLIC LICENSE" "$users/LICENSE.txt" || die "LICENSE.txt is not the GPL"
for library in SDL2 cairo pixman libpng zlib libjpeg-turbo stb CLI11 winpthreads console-data \
  "based in part on the work of the Independent JPEG Group" "GNU LESSER GENERAL PUBLIC LICENSE"; do
  grep -qF "$library" "$users/THIRD-PARTY-NOTICES.txt" || die "THIRD-PARTY-NOTICES.txt does not name $library"
done
grep -qF 'ON THIS SYSTEM: WINDOWS' "$users/VEZUDERA.ROD" || die "the installed manual has no Windows section"
grep -qF '/dev/usb/lp0' "$users/VEZUDERA.ROD" && die "the installed manual is the Linux one"
echo "licence, notices of ten libraries and files, the Windows manual"

# The installed program starts: a headless run shows the editing screen.
(cd "$work" && wine "$users/vortan.exe" --headless --keys 6 --text-dump "$work/screen.txt" >/dev/null 2>&1) ||
  die "the installed program did not run"
grep -q 'OPTIONS' "$work/screen.txt" || die "the installed program did not show the editing screen"
echo "the installed program starts"

# While the program runs in its window, the uninstaller says so and keeps
# everything; run in place (_?=) to give its own exit status.
need_tools Xvfb xdotool
# A Wine session started without a display keeps none: this one ends first.
/usr/lib/wine/wineserver64 -w
start_xvfb "$work"
wine "$users/vortan.exe" >/dev/null 2>&1 &
program=$!
timeout 60 xdotool search --sync --onlyvisible --name 'VORTAN$' >/dev/null 2>&1 ||
  die "no VORTAN window appeared: $(xdotool search --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done | tr '\n' ',')"
in_place=$(wine winepath -w "$users" 2>/dev/null)
wine "$users/uninstall.exe" /S "_?=$in_place"
status=$?
[ "$status" = 2 ] || die "the uninstaller ended with $status while the program ran, not 2 (refused)"
for file in "${installed[@]}"; do
  [ -f "$users/$file" ] || die "the refused uninstall removed $file"
done
/usr/lib/wine/wineserver64 -k 2>/dev/null
wait "$program" 2>/dev/null
echo "the uninstaller refuses while VORTAN runs"

# Exactly what was installed goes; a file of the user's in the folder stays,
# and so does the folder it is in; Documents\VORTAN is the user's.
echo "mine" >"$users/MINE.KD"
mkdir -p "$home/Documents/VORTAN"
echo "design" >"$home/Documents/VORTAN/ROSE.KD"
uninstall
left=$(cd "$users" && find . -mindepth 1 | sed 's|^\./||' | tr '\n' ' ')
[ "$left" = "MINE.KD " ] || die "the uninstaller left '$left' instead of the user's MINE.KD alone"
[ -f "$home/Documents/VORTAN/ROSE.KD" ] || die "the uninstaller took a design from Documents\\VORTAN"
[ ! -e "$menu" ] || die "the uninstaller left the Start menu folder"
grep -q 'Uninstall\\\\VORTAN\]' "$WINEPREFIX/user.reg" && die "the uninstaller left the Apps entry"
grep -q 'VORTAN.Design' "$WINEPREFIX/user.reg" && die "the uninstaller left the .KD registration"

# Installed again and uninstalled with nothing of the user's: no folder stays.
rm "$users/MINE.KD"
install
uninstall
[ ! -e "$users" ] || die "the uninstaller left $(ls -A "$users" | tr '\n' ' ') in its folder"
echo "installer test under Wine passed"
