#!/usr/bin/env bash
# The Windows spooler path under Wine against a CUPS raw queue: a printout of
# vortan.exe with VORTAN_PRINTER=lp:QUEUE goes OpenPrinterW, StartDocPrinterW
# ("RAW"), WritePrinter through Wine's spooler to CUPS, and must arrive byte
# for byte as the Linux program's printout through lp. Not part of CI: it
# installs CUPS, adds a backend to it and runs cupsd for a minute (as root).
# Usage: spooler_wine.sh VORTAN_EXE LINUX_VORTAN
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
die() {
  echo "FAIL: $*" >&2
  exit 1
}
[ $# -eq 2 ] || die "usage: spooler_wine.sh VORTAN_EXE LINUX_VORTAN"
[ "$(id -u)" -eq 0 ] || die "run as root: it sets up a CUPS queue"
exe=$(readlink -f "$1")
linux=$(readlink -f "$2")
for p in cups-daemon cups-client; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" >/dev/null
done
work=$(mktemp -d)
chmod 755 "$work"
backend=/usr/lib/cups/backend/vortantest
queue=vortantest
cupsd_pid=
cleanup() {
  lpadmin -x "$queue" 2>/dev/null
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null
  rm -f "$backend"
  rm -rf "$work"
}
trap cleanup EXIT
# A backend that keeps each job's bytes in a file of the test's folder.
cat >"$backend" <<EOS
#!/bin/sh
if [ \$# -eq 0 ]; then echo 'direct vortantest "Unknown" "VORTAN raw test"'; exit 0; fi
if [ -n "\$6" ]; then cat "\$6"; else cat; fi >> "$work/received.prn"
exit 0
EOS
chmod 0700 "$backend"
if ! pgrep -x cupsd >/dev/null; then
  cupsd -f >"$work/cupsd.log" 2>&1 &
  cupsd_pid=$!
  sleep 2
fi
lpadmin -p "$queue" -E -v vortantest:/ -m raw 2>/dev/null || die "cannot add the raw queue"

# Waits until the received file holds a whole job, which ends in the chart's last bytes.
received() {
  local size=-1
  for _ in $(seq 60); do
    if [ -s "$work/received.prn" ] && [ "$(stat -c %s "$work/received.prn")" = "$size" ]; then break; fi
    size=$(stat -c %s "$work/received.prn" 2>/dev/null || echo -1)
    sleep 0.5
  done
  mv "$work/received.prn" "$1" 2>/dev/null || die "no job arrived at the queue"
}

(cd "$work" && VORTAN_PRINTER=lp:$queue timeout 120 "$root/scripts/packaging/windows/wine.sh" "$exe" --headless --keys PDM >/dev/null 2>&1) ||
  die "the Windows program failed"
received "$work/wine.prn"
(cd "$work" && VORTAN_PRINTER=lp:$queue "$linux" --headless --keys PDM >/dev/null 2>&1) || die "the Linux program failed"
received "$work/linux.prn"
cmp "$work/wine.prn" "$work/linux.prn" || die "the spooler's bytes differ from lp's"
echo "spooler under Wine: $(stat -c %s "$work/wine.prn") bytes to the CUPS raw queue, the same as through lp"
