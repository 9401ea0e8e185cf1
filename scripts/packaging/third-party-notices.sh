#!/usr/bin/env bash
# Writes THIRD-PARTY-NOTICES.txt for a build that carries other people's
# code inside the program (the Windows zip and installer link everything
# statically): for each library named, its licence as the Debian copyright
# file of the package it was built from gives it, then the full texts of
# the common licences those files point to.
#
# Usage: scripts/packaging/third-party-notices.sh OUT NAME...
#   NAME: one of the names in the table below (sdl2 cairo pixman libpng
#   zlib-mingw libjpeg-turbo stb cli11 winpthreads fonts).
#   VORTAN_DOC_DIR  where the copyright files are (default /usr/share/doc)
set -euo pipefail
[ $# -ge 2 ] || {
  echo "usage: $0 OUT NAME..." >&2
  exit 2
}
out=$1
shift
docs=${VORTAN_DOC_DIR:-/usr/share/doc}
licences=/usr/share/common-licenses

# name|Debian package whose copyright file applies|what the program takes of it
table=(
  "sdl2|libsdl2-2.0-0|SDL2, the window, keyboard, mouse and sound (zlib licence)"
  "cairo|libcairo2|cairo, printed pages as PDF and PNG, used under the GNU LGPL version 2.1"
  "pixman|libpixman-1-0|pixman, cairo's pixel work (MIT licence)"
  "libpng|libpng16-16|libpng, PNG pictures (libpng licence)"
  "zlib-mingw|libz-mingw-w64-dev|zlib, compression (zlib licence)"
  "zlib|zlib1g|zlib, compression (zlib licence)"
  "libjpeg-turbo|libjpeg62-turbo|libjpeg-turbo, JPEG pictures (IJG and BSD licences)"
  "stb|libstb0|stb, the picture reader (public domain or MIT licence)"
  "cli11|libcli11-dev|CLI11, the command line options (BSD 3-clause licence)"
  "winpthreads|mingw-w64-common|the mingw-w64 runtime and its winpthreads threads library (MIT and BSD licences)"
  "emscripten|emscripten|emscripten's C and C++ runtime in the browser: musl, libc++ and libc++abi (MIT; Apache 2.0 with LLVM exception)"
  "fonts|console-data|the console fonts cp850-8x8 and cp865-8x8 from console-data (GPL version 2 or later)"
)

# Acknowledgements a library's licence asks a program that uses it to make.
acknowledgement() {
  case $1 in
    libjpeg-turbo)
      echo "This software is based in part on the work of the Independent JPEG Group."
      ;;
  esac
}

line() { printf '%*s\n' 78 '' | tr ' ' "$1"; }

entry_of() {
  local e
  for e in "${table[@]}"; do
    [ "${e%%|*}" = "$1" ] && {
      echo "$e"
      return
    }
  done
  echo "third-party-notices: no library named $1" >&2
  exit 2
}

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
referred=()
{
  echo "VORTAN: THIRD-PARTY NOTICES"
  echo
  echo "VORTAN itself is free software under the GNU General Public License,"
  echo "version 3 or (at your option) any later version (LICENSE.txt)."
  echo "This build of the program contains the following libraries and files,"
  echo "each under its own licence as given below."
  echo
  for name in "$@"; do
    entry=$(entry_of "$name")
    what=${entry##*|}
    echo "  - $what"
  done
  for name in "$@"; do
    entry=$(entry_of "$name")
    package=${entry#*|}
    package=${package%%|*}
    what=${entry##*|}
    copyright=$docs/$package/copyright
    [ -f "$copyright" ] || {
      echo "third-party-notices: $copyright is missing; install the package $package" >&2
      exit 1
    }
    echo
    line =
    echo "$what"
    echo "From the Debian package $package ($copyright)"
    ack=$(acknowledgement "$name")
    [ -n "$ack" ] && {
      echo
      echo "$ack"
    }
    line =
    echo
    cat "$copyright"
    while read -r ref; do
      referred+=("$ref")
    done < <(grep -o "$licences/[A-Za-z0-9.+-]*[A-Za-z0-9+]" "$copyright" | sed "s|$licences/||" || true)
  done
  if [ ${#referred[@]} -gt 0 ]; then
    for ref in $(printf '%s\n' "${referred[@]}" | sort -u); do
      [ -f "$licences/$ref" ] || continue
      echo
      line =
      echo "The text of $licences/$ref, as the files above refer to it"
      line =
      echo
      cat "$licences/$ref"
    done
  fi
} >"$tmp"
# Windows editors want CR LF.
sed 's/$/\r/' "$tmp" >"$out"
