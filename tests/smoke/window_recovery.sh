#!/usr/bin/env bash
# Nothing lost when the window program is ended: painted work, 3 seconds of
# quiet, kill -9, and a start in the same folder recovers it exactly (the
# same picture as the same keys typed in one run); SIGTERM at once after a
# change keeps the work and ends with the signal's status; two windows in
# one folder, both killed, each keep their own work; a lost display keeps it
# too and ends with status 1.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

prepare_window_run window_recovery.sh "$@"
export XDG_STATE_HOME="$WORK/state"
keys=(5 6 5 6 5 8 plus t 6 6 e w 4)
script='565658+T66EW4'

# Types the keys into the window a person's pace apart.
type_keys() {
  local k
  timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"
  for k in "$@"; do
    timeout 5 xdotool key "$k"
    sleep 0.1
  done
}

# A headless start in this folder that answers the offer with Y; writes $1.
recover_into() {
  (cd "$WORK" && "$BIN" --headless --keys "Y" --screenshot "$1" >"$WORK/recovered.txt" 2>&1) ||
    die "the headless start failed"
  grep -q "Recover it? Y for Yes, any other key for No" "$WORK/recovered.txt" ||
    die "no copy was offered: $(cat "$WORK/recovered.txt")"
}


(cd "$WORK" && "$BIN" --headless --keys "$script" --screenshot "$WORK/reference.png" >/dev/null) ||
  die "the headless reference run failed"

start_in_window
wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
type_keys "${keys[@]}"
sleep 3
kill -9 "$VORTAN_PID"
wait "$VORTAN_PID" 2>/dev/null
VORTAN_PID=
ls "$XDG_STATE_HOME"/vortan/recovery/*.txt >/dev/null 2>&1 || die "no recovery copy after 3 seconds of quiet"
recover_into "$WORK/recovered.png"
differ=$(pixels_differing "$WORK/recovered.png" "$WORK/reference.png" 640x200+0+0)
[ "$differ" = 0 ] || die "the recovered work differs from the reference in $differ pixels"
echo "kill -9 after 3 seconds of quiet: the next start recovered the work exactly"

# SIGTERM right after a change, long before a copy is due.
export XDG_STATE_HOME="$WORK/state-term"
start_in_window
wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
type_keys "${keys[@]}"
kill -TERM "$VORTAN_PID"
wait_for_end
[ "$status" -eq 143 ] || die "SIGTERM ended the program with status $status, not 143"
recover_into "$WORK/recovered-term.png"
differ=$(pixels_differing "$WORK/recovered-term.png" "$WORK/reference.png" 640x200+0+0)
[ "$differ" = 0 ] || die "the work kept at SIGTERM differs from the reference in $differ pixels"
echo "SIGTERM: the work was kept and the program ended with status 143"

# Two windows started in one folder, each with work of its own, both killed:
# each copy is kept, and the next starts recover one, then the other.
export XDG_STATE_HOME="$WORK/state-two"
(cd "$WORK" && "$BIN" --headless --keys '66+66+' --screenshot "$WORK/reference-b.png" >/dev/null) ||
  die "the headless reference run failed"
start_in_window
wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
first_pid=$VORTAN_PID
type_keys "${keys[@]}"
sleep 3
VORTAN_PRINTER="$WORK/printer.prn" "$BIN" </dev/null >"$WORK/stdout-b" 2>"$WORK/stderr-b" &
second_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$second_pid" 2>/dev/null | head -1)
[ -n "$window" ] || die "the second window did not appear"
grep -q "Recover it" "$WORK/stdout-b" && die "the second window was offered the running one's copy"
wait_for_editing_screen "$window" "$shot" "$second_pid" >/dev/null || die "$(tail -3 "$WORK/stderr-b")"
type_keys 6 6 plus 6 6 plus
sleep 3
kill -9 "$first_pid" "$second_pid"
wait "$first_pid" "$second_pid" 2>/dev/null
VORTAN_PID=
copies=$(ls "$XDG_STATE_HOME"/vortan/recovery/*.txt 2>/dev/null | wc -l)
[ "$copies" -eq 2 ] || die "two windows in one folder left $copies copies, not 2"
# The newest first: the second window's; then, that one set aside, the first's.
recover_into "$WORK/recovered-b.png"
differ=$(pixels_differing "$WORK/recovered-b.png" "$WORK/reference-b.png" 640x200+0+0)
[ "$differ" = 0 ] || die "the second window's recovered work differs from its reference in $differ pixels"
(cd "$WORK" && "$BIN" --headless --keys "nY" --screenshot "$WORK/recovered-a.png" >"$WORK/recovered.txt" 2>&1) ||
  die "the headless start failed"
[ "$(grep -c "Recover it?" "$WORK/recovered.txt")" -eq 2 ] || die "not both copies offered: $(cat "$WORK/recovered.txt")"
differ=$(pixels_differing "$WORK/recovered-a.png" "$WORK/reference.png" 640x200+0+0)
[ "$differ" = 0 ] || die "the first window's recovered work differs from its reference in $differ pixels"
echo "two windows in one folder, both killed: each window's work recovered"

# The display goes away under the program.
export XDG_STATE_HOME="$WORK/state-display"
start_in_window
wait_for_editing_screen "$window" "$shot" "$VORTAN_PID" >/dev/null || die "$(tail -3 "$WORK/stderr")"
type_keys "${keys[@]}"
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=
wait_for_end
[ "$status" -eq 1 ] || die "a lost display ended the program with status $status, not 1"
recover_into "$WORK/recovered-display.png"
differ=$(pixels_differing "$WORK/recovered-display.png" "$WORK/reference.png" 640x200+0+0)
[ "$differ" = 0 ] || die "the work kept at the lost display differs from the reference in $differ pixels"
echo "lost display: the work was kept and the program ended with status 1"
echo "window recovery test passed"
