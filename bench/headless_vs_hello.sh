#!/usr/bin/env bash
# A headless start (`vortan --headless --keys QY`: the editing screen, then
# quit) against its floor, a C++ hello built as the program is, each as a
# whole process, in pairs (program, hello, program, hello, ...) so that a
# machine whose speed drifts under other work drifts for both: the median
# wall time of each and the median of the pairs' ratios.
# Usage: bench/headless_vs_hello.sh path/to/vortan path/to/hello [PAIRS]
set -euo pipefail
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
vortan=$(realpath "$1")
hello=$(realpath "$2")
pairs=${3:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$vortan" --headless --keys QY >/dev/null 2>&1
: >pairs
for _ in $(seq "$pairs"); do
  echo "$(wall "$vortan" --headless --keys QY) $(wall "$hello")" >>pairs
done
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
printf 'headless start: vortan %s us, hello %s us, ratio %s (median of %s pairs)\n' \
  "$(awk '{print $1}' pairs | median)" "$(awk '{print $2}' pairs | median)" \
  "$(awk '{printf "%.3f\n", $1 / $2}' pairs | median)" "$pairs"
