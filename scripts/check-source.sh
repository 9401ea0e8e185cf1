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
# Each system's headers only in its own folder: the window library in host/sdl/
# (X11 in host/sdl/x11/), POSIX in host/posix/, the Windows API in a windows/ folder
# (fcntl.h is the Windows C library's too).
sdl='SDL|X11/'
posix='unistd\.h|sys/|fcntl\.h|dirent\.h|pwd\.h|grp\.h|signal\.h|termios\.h|poll\.h|spawn\.h|glob\.h|fnmatch\.h|dlfcn\.h|pthread\.h|sched\.h|libgen\.h|strings\.h'
windows='windows\.h|winspool\.h|shlobj\.h|shellapi\.h|io\.h|objbase\.h|knownfolders\.h'
system_includes() {
  grep -rnE "^#include <($1)" src --include='*.[ch]pp' | grep -vE "$2" || true
}
declare -A rank
for i in "${!rooms[@]}"; do rank[${rooms[$i]}]=$i; done
bad=$({
  system_includes "$sdl" '^src/host/sdl/'
  grep -rnE '^#include <X11/' src --include='*.[ch]pp' | grep -v '^src/host/sdl/x11/' || true
  system_includes "$posix" '^src/host/posix/|^src/host/windows/[a-z_]+\.cpp:[0-9]+:#include <fcntl\.h>'
  system_includes "$windows" '^src/host/(sdl/)?windows/'
  # The shared host reaches a system's part only through the shared headers.
  grep -rnE '^#include "host/(posix|windows)/' src --include='*.[ch]pp' |
    grep -vE '^src/host/posix/[^:]*:[0-9]+:#include "host/posix/|^src/host/windows/[^:]*:[0-9]+:#include "host/windows/' || true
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
