#!/usr/bin/env bash
# The notices a statically linked build ships: each library named gets its
# Debian copyright file, its acknowledgement where its licence asks for one,
# and the common licence texts those files point to; a name the table does
# not know, or a package that is not installed, fails the build.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/scripts/packaging/third-party-notices.sh
die() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$script" "$work/notices.txt" cairo libjpeg-turbo fonts || die "the notices were not written"
text=$(tr -d '\r' <"$work/notices.txt")
for part in "cairo, printed pages as PDF and PNG, used under the GNU LGPL version 2.1" \
  "From the Debian package libcairo2 (/usr/share/doc/libcairo2/copyright)" \
  "libjpeg-turbo, JPEG pictures" "This software is based in part on the work of the Independent JPEG Group." \
  "From the Debian package console-data" \
  "The text of /usr/share/common-licenses/LGPL-2.1, as the files above refer to it" \
  "GNU LESSER GENERAL PUBLIC LICENSE"; do
  grep -qF -- "$part" <<<"$text" || die "the notices lack: $part"
done
grep -qF "$(sed -n 2p /usr/share/doc/libcairo2/copyright)" <<<"$text" || die "cairo's copyright file is not in whole"
[ "$(grep -c 'The text of /usr/share/common-licenses/LGPL-2.1' <<<"$text")" = 1 ] ||
  die "a licence text that two files point to is given more than once"
grep -q 'SDL2' <<<"$text" && die "a library not asked for is in the notices"
[ "$(grep -c $'\r$' "$work/notices.txt")" = "$(wc -l <"$work/notices.txt")" ] || die "not every line ends in CR LF"

"$script" "$work/bad.txt" cairo nosuchlib 2>"$work/err"
[ $? = 2 ] || die "an unknown library name did not fail with status 2"
grep -qF "no library named nosuchlib" "$work/err" || die "the refusal does not name the library: $(cat "$work/err")"
mkdir -p "$work/doc"
VORTAN_DOC_DIR=$work/doc "$script" "$work/bad.txt" cairo 2>"$work/err" && die "a missing copyright file did not fail"
grep -qF "install the package libcairo2" "$work/err" || die "the refusal does not name the package: $(cat "$work/err")"
echo "third-party notices: passed"
