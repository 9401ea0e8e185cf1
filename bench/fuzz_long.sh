#!/usr/bin/env bash
# Each libFuzzer target for at least RUNS executions (default 1,000,000), at
# most JOBS fuzzing processes at a time (default 4), then a table of the
# executions, the time and the findings of each. The key-stream and printer
# targets are the slow ones (a key may redraw the screen, a page is drawn);
# WORKERS processes share the runs and the corpus of each of them. The
# targets are built in BUILD (build-fuzz); logs and findings go to OUT
# (BUILD/long).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-1000000}
JOBS=${JOBS:-4}
WORKERS=${WORKERS:-1}
# The longest runs first, so that the key-stream workers fill the gaps.
TARGETS=${TARGETS:-"auto_fuzz roundtrip_fuzz design_fuzz keys_fuzz picture_fuzz pcx_fuzz escp_fuzz"}
BUILD=${BUILD:-build-fuzz}
cmake --preset fuzz -B "$BUILD" >/dev/null
# shellcheck disable=SC2086
cmake --build "$BUILD" -j "$JOBS" --target $TARGETS
out=${OUT:-$BUILD/long}
mkdir -p "$out"

# One process of a target: worker w of n, with its share of the runs.
run() {
  local target=$1 worker=$2 workers=$3
  local name=${target%_fuzz} max_len=33000
  # Short inputs keep the slow targets' runs in minutes.
  [ "$name" = keys ] && max_len=256
  [ "$name" = escp ] && max_len=4096
  mkdir -p "$out/corpus-$name" "$out/findings-$name"
  local seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  # A finding stops the process; its log keeps the report.
  "$BUILD/fuzz/$target" -runs=$(((RUNS + workers - 1) / workers)) -timeout=10 -max_len=$max_len \
    -len_control=0 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/findings-$name/" \
    "$out/corpus-$name" "${seeds[@]}" >"$out/$name-$worker.log" 2>&1 || true
}
export -f run
export RUNS out BUILD

for target in $TARGETS; do
  workers=1
  case $target in keys_fuzz | escp_fuzz) workers=$WORKERS ;; esac
  rm -f "$out/${target%_fuzz}"-*.log
  for ((w = 1; w <= workers; w++)); do echo "$target $w $workers"; done
done | xargs -P "$JOBS" -L1 bash -c 'run "$@"' _

printf '%-16s %12s %9s %9s\n' target executions seconds findings
for target in $TARGETS; do
  name=${target%_fuzz}
  runs=$(cat "$out/$name"-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{n += $1} END {print n + 0}')
  seconds=$(cat "$out/$name"-*.log | sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' | sort -n | tail -1)
  findings=$(find "$out/findings-$name" -type f | wc -l)
  printf '%-16s %12s %9s %9s\n' "$target" "$runs" "${seconds:-?}" "$findings"
done
