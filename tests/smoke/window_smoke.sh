#!/usr/bin/env bash
# Starts the designer in a real window under Xvfb, checks the editing screen's
# colours, opens the key list with "K" and checks that it replaced the frame,
# then quits with "Q" and "Y".
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

prepare_window_run window_smoke.sh "$@"
start_in_window

# The frame area's cells show the back colour (blue), with the white border at its left.
blue=$(wait_for_editing_screen "$window" "$shot" "$VORTAN_PID") || die "$(tail -3 "$WORK/stderr")"
keep editing
[ "$blue" -ge 40 ] || die "the frame area is not blue (only $blue % of it)"
white=$(screen_colour_percent "$shot" 4 20 2 150 '#FFFFFF')
[ "$white" -ge 90 ] || die "the frame's left border is not white (only $white % of it)"
echo "editing screen: frame area $blue % blue, left border $white % white"

timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
timeout 5 xdotool key k
changed=0
for _ in $(seq 20); do
  sleep 0.25
  screenshot "$window" "$shot"
  blue=$(frame_percent "$shot" '#0000AA')
  black=$(frame_percent "$shot" '#000000')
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
wait_for_end "after Q and Y"
[ "$status" -eq 0 ] || die "the program ended with status $status: $(tail -3 "$WORK/stderr")"
echo "window smoke test passed"
