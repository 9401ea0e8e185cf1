#!/usr/bin/env bash
# Writes the browser build's THIRD-PARTY-NOTICES.txt: for each library built
# into vortan.wasm, what the program takes of it and its licence as the
# Debian copyright file of its package gives it.
# Usage: scripts/packaging/web/third-party-notices.sh OUT
#   VORTAN_DOC_DIR  where the copyright files are (default /usr/share/doc)
set -euo pipefail
out=$1
docs=${VORTAN_DOC_DIR:-/usr/share/doc}
# Debian package whose copyright file applies|what the program takes of it
table=(
  "libsdl2-2.0-0|SDL2, the window, keyboard, mouse and sound (zlib licence)"
  "libcairo2|cairo, printed pages as PDF and PNG, used under the GNU LGPL version 2.1"
  "libpixman-1-0|pixman, cairo's pixel work (MIT licence)"
  "libpng16-16|libpng, PNG pictures (libpng licence)"
  "zlib1g|zlib, compression (zlib licence)"
  "libjpeg62-turbo|libjpeg-turbo, JPEG pictures (IJG and BSD licences)"
  "libstb0|stb, the picture reader (public domain or MIT licence)"
  "console-data|the console fonts cp850-8x8 and cp865-8x8 (GPL version 2 or later)"
  "emscripten|emscripten's C and C++ runtime: musl, libc++, libc++abi (MIT, Apache 2.0 with LLVM exception)"
)
{
  echo "THIRD-PARTY NOTICES OF VORTAN IN THE BROWSER"
  echo
  echo "vortan.wasm carries code of the libraries below, each built from its"
  echo "Debian 12 source package. This software is based in part on the work of"
  echo "the Independent JPEG Group."
  for entry in "${table[@]}"; do
    package=${entry%%|*}
    echo
    printf '%*s\n' 78 '' | tr ' ' '='
    echo "${entry#*|}"
    echo "(Debian package $package)"
    printf '%*s\n' 78 '' | tr ' ' '='
    echo
    if [ -f "$docs/$package/copyright" ]; then
      cat "$docs/$package/copyright"
    else
      echo "The copyright file of $package is not installed on the building machine." >&2
      exit 1
    fi
  done
} >"$out.new"
mv "$out.new" "$out"
