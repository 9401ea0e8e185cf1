#!/usr/bin/env bash
# Started as a desktop launcher starts it (no terminal, input at its end) with
# a faulty VORTAN20.DAT: the window shows the loader's message on its text
# screen and waits; a key typed there goes on to the editing screen.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

prepare_window_run window_startup_message.sh "$@"
printf '!AUTO-F01\r\n!BOGUSCMD\r\n' >"$WORK/VORTAN20.DAT"
start_in_window
message="Unknown auto file command on line 2 - press any key"
row=$(wait_for_text 25 8 "$message")
keep message
[ "${row:7:${#message}}" = "$message" ] || die "the window does not show the message: '$row'"
colour=$(screen_text "$shot" --colours | sed -n 25p)
[ "${colour:7:7}" = CCCCCCC ] || die "the message is not light red: $colour"
sleep 1
kill -0 "$VORTAN_PID" 2>/dev/null || die "the program did not wait for the key"
screenshot "$window" "$shot"
[ "$(screen_text "$shot" | sed -n 25p)" = "$row" ] || die "the message went away without a key"

timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
timeout 5 xdotool key space
blue=$(wait_for_editing_screen "$window" "$shot" "$VORTAN_PID")
keep after-message
[ "$blue" -ge 40 ] || die "the editing screen did not follow the key"
[ ! -s "$WORK/stdout" ] || die "the terminal got output: $(head -3 "$WORK/stdout")"
echo "window start-up message test passed"
