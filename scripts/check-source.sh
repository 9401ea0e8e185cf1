#!/usr/bin/env bash
# Checks the include rules and the formatting of every source file.
set -euo pipefail
cd "$(dirname "$0")/.."
# The rooms from the top; a file includes only its own room and those below it.
rooms=(program menus print files autos prompts frame core display)
# The sanctioned exceptions: a playing auto takes the keyboard's place, so the key
# reader calls the auto's next key and the status line redraw; the console fails
# with the machine's own error numbers.
allowed='^src/core/key_reader\.cpp:[0-9]+:#include "(autos/playback|frame/status_line)\.hpp"|^src/display/console\.cpp:[0-9]+:#include "core/error_numbers\.hpp"'
posix='SDL|unistd\.h|sys/|fcntl\.h|dirent\.h|pwd\.h|grp\.h|signal\.h|termios\.h|poll\.h|spawn\.h|glob\.h|fnmatch\.h|dlfcn\.h|pthread\.h|sched\.h|libgen\.h|strings\.h|windows\.h'
declare -A rank
for i in "${!rooms[@]}"; do rank[${rooms[$i]}]=$i; done
bad=$({
  grep -rnE "^#include <($posix)" src --include='*.[ch]pp' | grep -v '^src/host/' || true
  grep -rnE '^#include "[a-z]+/' src --include='*.[ch]pp' | while IFS=: read -r file line inc; do
    from=${file#src/}
    from=${from%%/*}
    to=${inc#\#include \"}
    to=${to%%/*}
    [ -n "${rank[$from]:-}" ] && [ -n "${rank[$to]:-}" ] || continue
    if [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
      echo "$file:$line:$inc" | grep -vE "$allowed" || true
    fi
  done
  # host/ realises the services; only main.cpp and host/ reach into it.
  grep -rnE '^#include "host/' src --include='*.[ch]pp' | grep -vE '^src/(host/|main\.cpp)' || true
})
if [ -n "$bad" ]; then
  echo "includes against the room order (${rooms[*]}):" >&2
  echo "$bad" >&2
  exit 1
fi
if ! git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run -Werror 2>/tmp/format.$$; then
  echo "files not formatted with .clang-format:" >&2
  grep -oE '^[^:]+\.(c|h)pp' /tmp/format.$$ | sort -u >&2
  rm -f /tmp/format.$$
  exit 1
fi
rm -f /tmp/format.$$
echo "source checks: rooms and formatting as they should be"
