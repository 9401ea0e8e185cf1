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

VORTAN_XVFB_SCREEN=1366x768 prepare_window_run window_fits.sh "$@"

# Starts the program; sets window, VORTAN_PID and geometry ("X Y WIDTH HEIGHT").
start_and_measure() {
  start_in_window
  wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
  local X Y WIDTH HEIGHT
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
  geometry="$X $Y $WIDTH $HEIGHT"
}

quit_program() {
  timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
  timeout 5 xdotool key q
  sleep 0.5
  timeout 5 xdotool key y
  wait_for_end "after Q and Y"
}

on_screen() {
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}

first=1
for case in "1366 768 960 720" "1280 1024 1280 960"; do
  read -r sw sh ew eh <<<"$case"
  if [ "$first" -eq 0 ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    start_xvfb "$WORK" "${sw}x${sh}"
  fi
  first=0
  rm -rf "$XDG_STATE_HOME"
  start_and_measure
  read -r x y w h <<<"$geometry"
  if [ "$w" -ne "$ew" ] || [ "$h" -ne "$eh" ]; then
    die "on ${sw}x${sh} the window is ${w}x${h}, not ${ew}x${eh}"
  fi
  on_screen "$x" "$y" "$w" "$h" "$sw" "$sh" || die "on ${sw}x${sh} the window at $x,$y (${w}x${h}) is off the screen"
  echo "on ${sw}x${sh}: ${w}x${h} at $x,$y"

  # The user moves and sizes it; the next start opens it there.
  timeout 5 xdotool windowsize --sync "$window" 800 600
  timeout 5 xdotool windowmove --sync "$window" 40 30
  sleep 0.5
  quit_program
  start_and_measure
  [ "$geometry" = "40 30 800 600" ] || die "on ${sw}x${sh} the window came back at $geometry, not 40 30 800 600"
  echo "on ${sw}x${sh} again: 800x600 at 40,30"
  quit_program
done

# A place kept on a larger screen that a smaller one cannot show is not used.
kill "$XVFB_PID" 2>/dev/null
wait "$XVFB_PID" 2>/dev/null
start_xvfb "$WORK" 1366x768
printf '0 32 1280 960\n' >"$XDG_STATE_HOME/vortan/window-place"
start_and_measure
read -r x y w h <<<"$geometry"
[ "$w" -eq 960 ] && [ "$h" -eq 720 ] || die "a place that no longer fits was used: ${w}x${h} at $x,$y"
echo "a place too large for 1366x768: ${w}x${h} at $x,$y"
quit_program
echo "window fits test passed"
