#!/usr/bin/env bash
# Measures the real window under Xvfb: the time from the process's start to
# its first frame (best of three starts), the processor time the program uses
# while it waits at the editing screen, and its peak memory.
# Usage: bench/window_startup.sh path/to/vortan
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/../tests/smoke/xvfb.sh"

prepare_window_run window_startup.sh "$@"

start_program() {
  VORTAN_REPORT_FIRST_FRAME=1 VORTAN_PRINTER="$WORK/printer.prn" "$BIN" >"$WORK/stdout" 2>"$WORK/stderr" &
  VORTAN_PID=$!
}

# The seconds the program reported for its first frame.
first_frame() {
  local line
  for _ in $(seq 100); do
    line=$(grep -m1 'first frame' "$WORK/stderr")
    [ -n "$line" ] && break
    kill -0 "$VORTAN_PID" 2>/dev/null || die "the program ended early: $(tail -3 "$WORK/stderr")"
    sleep 0.1
  done
  [ -n "$line" ] || die "no first frame within 10 s"
  awk '{ print $4 }' <<<"$line"
}

stop_program() {
  kill "$VORTAN_PID" 2>/dev/null
  wait "$VORTAN_PID" 2>/dev/null
  VORTAN_PID=
}

# Processor seconds a process has used: the scheduler's nanoseconds summed
# over its threads, else utime + stime in clock ticks.
cpu_seconds() {
  if [ -r "/proc/$1/schedstat" ]; then
    cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }'
  else
    awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.6f", ($12 + $13) / hz }' "/proc/$1/stat"
  fi
}

starts=()
for _ in 1 2 3; do
  start_program
  starts+=("$(first_frame)")
  stop_program
done
best=$(printf '%s\n' "${starts[@]}" | sort -n | head -1)

start_program
window=$(wait_for_window)
blue=$(wait_for_editing_screen "$window" "$WORK/shot.png" "$VORTAN_PID") || exit 1
[ "$blue" -ge 40 ] || die "the editing screen did not appear"
sleep 1
before=$(cpu_seconds "$VORTAN_PID")
sleep 3
after=$(cpu_seconds "$VORTAN_PID")
idle=$(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.2f", (b - a) / 3 * 100 }')
peak=$(awk '/^VmHWM:/ { print $2, $3 }' "/proc/$VORTAN_PID/status")
stop_program

echo "first frame: ${best} s after process start (starts: ${starts[*]})"
echo "idle CPU at the editing screen: ${idle} % of one core over 3 s"
echo "peak memory (VmHWM): ${peak}"
