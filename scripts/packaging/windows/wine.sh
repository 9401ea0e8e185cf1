#!/usr/bin/env bash
# Runs a Windows program under wine64 with a Wine prefix of the build's own
# (WINEPREFIX, default build-windows/wine), quietly.
# Usage: scripts/packaging/windows/wine.sh PROGRAM [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-${VORTAN_WIN_BUILD:-$root/build-windows}/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or browser engine to install into a new prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver64 -w 2>/dev/null || wineserver -w 2>/dev/null || true
fi
exec "$wine" "$@"
