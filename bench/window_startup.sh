#!/usr/bin/env bash
# Measures the real window under Xvfb as a user meets it, three starts in a
# row: the first frame (from a monotonic clock read just before exec to the
# first picture that is not black), the processor time and wake-ups while it
# waits at the editing screen, the time from a key press to the frame that
# shows it (30 keys alternating 6 and 4, 200 ms apart and in quick
# succession), the processor time while a mouse button is held still, and the
# peak memory. The server runs with -noreset, so that no start pays for the
# last one's server reset.
# Usage: bench/window_startup.sh path/to/vortan path/to/window_probe
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/../tests/smoke/xvfb.sh"

[ $# -eq 2 ] || die "usage: window_startup.sh path/to/vortan path/to/window_probe"
probe=$(readlink -f "$2")
[ -x "$probe" ] || die "$2 is not a program"
prepare_window_run window_startup.sh "$1"
for start in 1 2 3; do
  echo "start $start:"
  VORTAN_PRINTER="$WORK/printer.prn" timeout 60 "$probe" "$BIN" | sed 's/^/  /'
  [ "${PIPESTATUS[0]}" -eq 0 ] || die "the probe failed"
done
