#!/usr/bin/env bash
# Starts the designer in a real window under Xvfb, checks the editing screen's
# colours, opens the key list with "K" and checks that it replaced the frame,
# then quits with "Q" and "Y".
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

[ $# -eq 1 ] || die "usage: window_smoke.sh path/to/vortan"
bin=$(readlink -f "$1")
[ -x "$bin" ] || die "$1 is not a program"
need_tools Xvfb xdotool import convert timeout

work=$(mktemp -d)
XVFB_PID=
VORTAN_PID=
cleanup() {
  [ -n "$VORTAN_PID" ] && kill "$VORTAN_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
cd "$work" || die "no temporary folder"
VORTAN_PRINTER="$work/printer.prn" "$bin" >"$work/stdout" 2>"$work/stderr" &
VORTAN_PID=$!
window=$(wait_for_window)
shot="$work/shot.png"
# VORTAN_SMOKE_SHOTS names a folder that keeps the screenshots, for looking at them.
keep() { [ -n "${VORTAN_SMOKE_SHOTS:-}" ] && cp "$shot" "$VORTAN_SMOKE_SHOTS/$1.png"; }

# The frame area's cells show the back colour (blue), with the white border at its left.
frame_blue() { screen_colour_percent "$shot" 6 6 540 180 '#0000AA'; }
frame_black() { screen_colour_percent "$shot" 6 6 540 180 '#000000'; }
border_white() { screen_colour_percent "$shot" 4 20 2 150 '#FFFFFF'; }

# The title shows for up to 5 s before the editing screen.
blue=0
for _ in $(seq 40); do
  kill -0 "$VORTAN_PID" 2>/dev/null || die "the program ended early: $(tail -3 "$work/stderr")"
  timeout 10 import -window "$window" "$shot" 2>/dev/null || die "no screenshot of the window"
  blue=$(frame_blue)
  [ "$blue" -ge 40 ] && break
  sleep 0.5
done
keep editing
[ "$blue" -ge 40 ] || die "the frame area is not blue (only $blue % of it)"
white=$(border_white)
[ "$white" -ge 90 ] || die "the frame's left border is not white (only $white % of it)"
echo "editing screen: frame area $blue % blue, left border $white % white"

timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
timeout 5 xdotool key k
changed=0
for _ in $(seq 20); do
  sleep 0.25
  timeout 10 import -window "$window" "$shot" 2>/dev/null || die "no screenshot of the window"
  blue=$(frame_blue)
  black=$(frame_black)
  if [ "$blue" -le 5 ] && [ "$black" -ge 50 ]; then
    changed=1
    break
  fi
done
keep keylist
[ "$changed" -eq 1 ] || die "K did not show the key list (frame area $blue % blue, $black % black)"
echo "key list: frame area $blue % blue, $black % black"

# Any key ends the key list; then quit and confirm.
timeout 5 xdotool key Escape
sleep 0.5
timeout 5 xdotool key q
sleep 0.5
timeout 5 xdotool key y
for _ in $(seq 50); do
  kill -0 "$VORTAN_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$VORTAN_PID" 2>/dev/null; then
  die "the program did not end after Q and Y"
fi
wait "$VORTAN_PID"
status=$?
VORTAN_PID=
[ "$status" -eq 0 ] || die "the program ended with status $status: $(tail -3 "$work/stderr")"
echo "window smoke test passed"
