#!/usr/bin/env bash
# Each libFuzzer target for at least RUNS executions (default 1,000,000), at
# most JOBS targets at a time (default 4), then a table of the executions,
# the time and the findings of each. Logs and findings go to build-fuzz/long/.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-1000000}
JOBS=${JOBS:-4}
TARGETS=${TARGETS:-"keys_fuzz roundtrip_fuzz auto_fuzz design_fuzz pcx_fuzz"}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVORTAN_FUZZ=ON -DVORTAN_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$JOBS" --target $TARGETS
out=build-fuzz/long
mkdir -p "$out"

run() {
  local target=$1 name=${1%_fuzz} max_len=33000
  # Each key may run a command that redraws the screen: short streams keep
  # the run in minutes.
  [ "$name" = keys ] && max_len=256
  mkdir -p "$out/corpus-$name" "$out/findings-$name"
  local seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  # A finding stops the run; the log keeps its report.
  "build-fuzz/fuzz/$target" -runs="$RUNS" -timeout=10 -max_len=$max_len -len_control=0 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/findings-$name/" "$out/corpus-$name" "${seeds[@]}" \
    >"$out/$name.log" 2>&1 || true
}
export -f run
export RUNS out
# shellcheck disable=SC2086
printf '%s\n' $TARGETS | xargs -P "$JOBS" -I{} bash -c 'run {}'

printf '%-18s %12s %10s %9s\n' target executions seconds findings
for target in $TARGETS; do
  name=${target%_fuzz}
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -1)
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$out/$name.log" | tail -1)
  findings=$(find "$out/findings-$name" -type f | wc -l)
  printf '%-18s %12s %10s %9s\n' "$target" "${runs:-?}" "${seconds:-?}" "$findings"
done
