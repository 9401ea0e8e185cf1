#!/usr/bin/env bash
# The real window under Xvfb on a laptop's 1366 x 768 screen and a 1280 x 1024
# one: the first window is the largest 4:3 step that fits, wholly on the
# screen; where the user leaves it is where the next start opens it, while it
# still fits the screen.
# Usage: window_fits.sh path/to/vortan
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

[ $# -eq 1 ] || die "usage: window_fits.sh path/to/vortan"
BIN=$(readlink -f "$1")
[ -x "$BIN" ] || die "$1 is not a program"
need_tools Xvfb xdotool timeout
export LSAN_OPTIONS="suppressions=$here/lsan_window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
WORK=$(mktemp -d)
XVFB_PID=
VORTAN_PID=
trap end_window_run EXIT
export XDG_STATE_HOME="$WORK/state"
cd "$WORK" || die "no temporary folder"

# Starts the program; sets window, VORTAN_PID and geometry ("X Y WIDTH HEIGHT").
start_and_measure() {
  "$BIN" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
  VORTAN_PID=$!
  window=$(wait_for_window)
  shot="$WORK/shot.png"
  wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
  local X Y WIDTH HEIGHT
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
  geometry="$X $Y $WIDTH $HEIGHT"
}

# Quits with Q and Y and waits for the end.
quit_program() {
  timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
  timeout 5 xdotool key q
  sleep 0.5
  timeout 5 xdotool key y
  for _ in $(seq 50); do
    kill -0 "$VORTAN_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$VORTAN_PID" 2>/dev/null && die "the program did not end after Q and Y"
  wait "$VORTAN_PID"
  VORTAN_PID=
}

on_screen() {
  local x y w h sw=$5 sh=$6
  read -r x y w h <<<"$1 $2 $3 $4"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}

for case in "1366 768 960 720" "1280 1024 1280 960"; do
  read -r sw sh ew eh <<<"$case"
  rm -rf "$XDG_STATE_HOME"
  start_xvfb "$WORK" "${sw}x${sh}"
  start_and_measure
  read -r x y w h <<<"$geometry"
  [ "$w" -eq "$ew" ] && [ "$h" -eq "$eh" ] || die "on ${sw}x${sh} the window is ${w}x${h}, not ${ew}x${eh}"
  on_screen "$x" "$y" "$w" "$h" "$sw" "$sh" || die "on ${sw}x${sh} the window at $x,$y (${w}x${h}) is off the screen"
  echo "on ${sw}x${sh}: ${w}x${h} at $x,$y"

  # The user moves and sizes it; the next start opens it there.
  timeout 5 xdotool windowsize --sync "$window" 800 600
  timeout 5 xdotool windowmove --sync "$window" 40 30
  sleep 0.5
  quit_program
  start_and_measure
  read -r x y w h <<<"$geometry"
  [ "$x $y $w $h" = "40 30 800 600" ] || die "on ${sw}x${sh} the window came back at $x,$y ${w}x${h}, not 40,30 800x600"
  echo "on ${sw}x${sh} again: ${w}x${h} at $x,$y"
  quit_program
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
done

# A place kept on a larger screen that a smaller one cannot show is not used.
printf '0 32 1280 960\n' >"$XDG_STATE_HOME/vortan/window-place"
start_xvfb "$WORK" 1366x768
start_and_measure
  read -r x y w h <<<"$geometry"
[ "$w" -eq 960 ] && [ "$h" -eq 720 ] || die "a place that no longer fits was used: ${w}x${h} at $x,$y"
echo "a place too large for 1366x768: ${w}x${h} at $x,$y"
quit_program
echo "window fits test passed"
