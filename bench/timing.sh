# shellcheck shell=bash
# Shell helpers of the whole-process benchmarks; sourced.

# Prints the microseconds one run of the command takes, its output dropped.
wall() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
