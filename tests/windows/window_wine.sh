#!/usr/bin/env bash
# The Windows program in a real window: vortan.exe from the unpacked zip,
# under Wine on Xvfb. It must show the editing screen, take clicks and keys,
# and show the same frame and status line, pixel for pixel, as the same work
# done headless by the Linux program.
# Usage: window_wine.sh ZIP LINUX_VORTAN SCREEN_TEXT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$root/tests/smoke/xvfb.sh"

[ $# -eq 3 ] || die "usage: window_wine.sh ZIP LINUX_VORTAN SCREEN_TEXT"
zip=$(readlink -f "$1")
# Windows counts the window's frame: a screen with room for 1280 x 960 and a
# frame, which the helpers' pixel arithmetic takes.
export VORTAN_XVFB_SCREEN=1400x1040
prepare_window_run window_wine.sh "$2" "$3"
need_tools unzip
unzip -q "$zip" -d "$WORK/unpacked" || die "cannot unpack $zip"
exe=$(ls "$WORK"/unpacked/*/vortan.exe 2>/dev/null | head -1)
[ -n "$exe" ] || die "no vortan.exe in $zip"
# Only what Windows uses, with the licence and the notices of what is linked in.
unpacked=$(dirname "$exe")
[ ! -e "$unpacked/share" ] || die "the zip holds a Linux share/ tree"
for file in LICENSE.txt THIRD-PARTY-NOTICES.txt README.txt VEZUDERA.ROD; do
  [ -f "$unpacked/$file" ] || die "the zip has no $file"
done

# Started from a folder with its output handed to files, as a console would.
VORTAN_PRINTER="$WORK/printer.prn" "$root/scripts/packaging/windows/wine.sh" "$exe" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
VORTAN_PID=$!
id=$(timeout 60 xdotool search --sync --onlyvisible --name '^VORTAN$' 2>/dev/null | head -1)
[ -n "$id" ] || die "no VORTAN window appeared within 60 s: $(tail -3 "$WORK/stderr")"
window=$id
shot="$WORK/shot.png"
blue=$(wait_for_editing_screen "$window" "$shot" "$VORTAN_PID") || die "$(tail -3 "$WORK/stderr")"
keep wine-editing
[ "$blue" -ge 40 ] || die "the editing screen did not appear ($blue % of the frame blue)"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1280x960 ] || die "the window is $geometry, not 1280x960"
echo "editing screen under Wine: frame area $blue % blue"

POINTER_PAUSE=0.4

timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
mouse_strokes
# Then keys: two stitches right, paint in the back colour's place, one row up.
for key in KP_6 KP_6 KP_5 KP_8; do
  timeout 5 xdotool key "$key"
  sleep 0.3
done
sleep 0.5
screenshot "$window" "$shot"
keep wine-worked

# The same work with keys on Linux, headless.
(cd "$WORK" && "$BIN" --headless --keys '6666888888566+66226658' --screenshot "$WORK/keys.png" >/dev/null) ||
  die "the headless reference run failed"
sample_screen "$shot" "$WORK/window.png"
for area in 552x192+0+0 640x8+0+192; do
  differ=$(pixels_differing "$WORK/window.png" "$WORK/keys.png" "$area")
  [ "$differ" = 0 ] || die "the Wine window differs from the Linux reference in $differ pixels of $area"
done
status=$(screen_text "$shot" | sed -n 25p)
echo "status line: ${status:0:40}"

# Two seconds after the last key the unsaved work has its recovery copy in
# %LOCALAPPDATA%\vortan\recovery.
prefix=${WINEPREFIX:-${VORTAN_WIN_BUILD:-$root/build-windows}/wine}
recovery=
for _ in $(seq 30); do
  # Named for the folder it was made in: this run's.
  recovery=$(ls "$prefix"/drive_c/users/*/AppData/Local/vortan/recovery/*"$(basename "$WORK")"~*.txt 2>/dev/null | head -1)
  [ -n "$recovery" ] && break
  sleep 0.5
done
[ -n "$recovery" ] || die "no recovery copy under %LOCALAPPDATA%\\vortan\\recovery"
echo "recovery copy: ${recovery#"$prefix"/drive_c/}"

timeout 5 xdotool key q
sleep 0.5
timeout 5 xdotool key n
wait_for_end "after Q and N (no save)"
code=$status
[ "$code" -eq 0 ] || die "the program ended with status $code: $(tail -3 "$WORK/stderr")"
echo "quit under Wine: status 0"
[ ! -e "$recovery" ] || die "the confirmed quit left the recovery copy"

# A design opened from Explorer: --open with its Windows path.
(cd "$WORK" && "$BIN" --headless --keys 'S\R' >/dev/null) || die "could not make a design to open"
mv "$WORK/UNTITLED.KD" "$WORK/ROSE.KD"
"$root/scripts/packaging/windows/wine.sh" "$exe" --open "Z:${WORK//\//\\}\\ROSE.KD" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
VORTAN_PID=$!
opened=$(timeout 60 xdotool search --sync --onlyvisible --name '^ROSE - VORTAN$' 2>/dev/null | head -1)
[ -n "$opened" ] || die "--open did not show ROSE in the title: $(tail -3 "$WORK/stderr")"
echo "--open: the title says ROSE - VORTAN"

# The session ends (a log-off: WM_QUERYENDSESSION, WM_ENDSESSION) with a
# change unsaved: the work is kept at once and the program ends.
timeout 5 xdotool windowfocus --sync "$opened" || die "could not focus the window"
sleep 1
timeout 5 xdotool key KP_5
sleep 0.3
timeout 30 "$root/scripts/packaging/windows/wine.sh" wineboot --end-session || die "wineboot could not end the session"
wait_for_end "with the session"
code=$status
[ "$code" -eq 0 ] || die "the program ended with status $code at the session's end"
kept=$(ls "$(dirname "$recovery")"/*"$(basename "$WORK")"~*-[12].KD 2>/dev/null | head -1)
[ -n "$kept" ] || die "the session's end kept no recovery copy"
rm -f "$(dirname "$recovery")"/*"$(basename "$WORK")"*
echo "the session's end: the work kept in a recovery copy, status 0"

# Run from inside a zip, as Explorer does it (the one file in a temporary
# folder named for the zip), the program says to unpack first and ends.
inside="$WORK/Temp1_vortan-windows-x86_64.zip"
mkdir -p "$inside"
cp "$exe" "$inside/"
"$root/scripts/packaging/windows/wine.sh" "$inside/vortan.exe" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
VORTAN_PID=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^VORTAN$' 2>/dev/null | head -1)
[ -n "$box" ] || die "no message appeared for a program inside a zip"
import -window "$box" "$WORK/box.png" 2>/dev/null && shot="$WORK/box.png" && keep wine-zip-message
geometry=$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: //p')
[ "$geometry" != 1280x960 ] || die "a program inside a zip opened its window instead of the message"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null
timeout 5 xdotool key Return
for _ in $(seq 100); do
  kill -0 "$VORTAN_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$VORTAN_PID" 2>/dev/null && die "the program inside a zip did not end after its message"
wait "$VORTAN_PID"
code=$?
VORTAN_PID=
[ "$code" -eq 1 ] || die "the program inside a zip ended with status $code, not 1"
echo "inside a zip: the message to unpack first, status 1"
echo "window test under Wine passed"
