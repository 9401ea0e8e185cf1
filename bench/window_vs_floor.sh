#!/usr/bin/env bash
# The real window against its floor (bench/window/sdl_floor.cpp, a bare SDL2
# program doing the same window work), both watched by window_probe under one
# Xvfb, in pairs (program, floor, program, floor, ...) so that a machine whose
# speed drifts under other work drifts for both: the median first frame (exec
# to the first picture) and peak memory of each, and the median of the pairs'
# ratios.
# Usage: bench/window_vs_floor.sh path/to/vortan path/to/window_probe path/to/sdl_floor [PAIRS]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/../tests/smoke/xvfb.sh"

[ $# -ge 3 ] || die "usage: window_vs_floor.sh path/to/vortan path/to/window_probe path/to/sdl_floor [PAIRS]"
probe=$(readlink -f "$2")
floor=$(readlink -f "$3")
pairs=${4:-7}
[ -x "$probe" ] && [ -x "$floor" ] || die "the probe or the floor is not a program"
prepare_window_run window_vs_floor.sh "$1"

# Prints "first-frame-ms peak-kB" of one watched start.
one() {
  VORTAN_PRINTER="$WORK/printer.prn" timeout 60 "$probe" "$1" >"$WORK/probe.out" || die "the probe failed on $1"
  awk '/^first frame:/ {f = $3} /^peak memory:/ {p = $3} END {print f, p}' "$WORK/probe.out"
}
: >"$WORK/pairs"
for _ in $(seq "$pairs"); do
  echo "$(one "$BIN") $(one "$floor")" >>"$WORK/pairs"
done
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
col() { awk -v k="$1" '{print $k}' "$WORK/pairs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{printf "%.3f\n", $a / $b}' "$WORK/pairs" | median; }
printf 'first frame: vortan %s ms, floor %s ms, ratio %s (median of %s pairs)\n' "$(col 1)" "$(col 3)" \
  "$(ratio 1 3)" "$pairs"
printf 'peak memory: vortan %s kB, floor %s kB, ratio %s\n' "$(col 2)" "$(col 4)" "$(ratio 2 4)"
