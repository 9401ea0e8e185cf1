#!/usr/bin/env bash
# The mouse in the real window under Xvfb: "Mouse" is offered in yellow, the
# left button paints the fore colour, the right the back colour, and the
# needle follows the pointer. The window's picture, sampled back to 640 x 200,
# must match the same work done with keys in a headless run.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

prepare_window_run window_mouse.sh "$@"
start_in_window
blue=$(wait_for_editing_screen "$window" "$shot" "$VORTAN_PID") || die "$(tail -3 "$WORK/stderr")"
[ "$blue" -ge 40 ] || die "the editing screen did not appear"

yellow=$(screen_colour_percent "$shot" 568 128 32 8 '#FFFF55')
[ "$yellow" -ge 10 ] || die "\"ouse\" is not shown in yellow: the mouse was not found"

timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
mouse_strokes
screenshot "$window" "$shot"
keep mouse

# The same with keys: 4 right and 6 up, paint; 2 right, paint and paint back; 2 right and 2 down.
(cd "$WORK" && "$BIN" --headless --keys '6666888888566+6622' --screenshot "$WORK/keys.png" >/dev/null) ||
  die "the headless reference run failed"
sample_screen "$shot" "$WORK/window.png"
# The border, the frame and the status line; the options column differs by the mouse's word.
for area in 552x192+0+0 640x8+0+192; do
  differ=$(pixels_differing "$WORK/window.png" "$WORK/keys.png" "$area")
  [ "$differ" = 0 ] || die "the window differs from the keyboard reference in $differ pixels of $area"
done
painted=$(screen_colour_percent "$shot" 348 60 18 6 '#AAAAAA')
[ "$painted" -ge 50 ] || die "the clicked cell is not painted in the fore colour ($painted %)"
status=$(screen_text "$shot" | sed -n 25p)
[ "${status:3:17}" = "Row: 19   Col: 24" ] || die "the status line does not show the needle's cell: '$status'"

# A key typed while the left button is held still: "+" paints the back
# colour, and the held button paints the fore colour over it again at once,
# though nothing else happens until the button is let go.
point_at 26 14
timeout 5 xdotool mousedown 1
sleep 0.3
timeout 5 xdotool key plus
sleep 0.5
timeout 5 xdotool mouseup 1
point_at 28 14
screenshot "$window" "$shot"
keep held
repainted=$(screen_colour_percent "$shot" 456 84 18 6 '#AAAAAA')
[ "$repainted" -ge 50 ] || die "the held button did not paint over the cell after \"+\" ($repainted %)"
echo "window mouse test passed"
