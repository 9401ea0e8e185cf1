#!/usr/bin/env bash
# Builds the Debian package dist/vortan_VERSION_ARCH.deb from a build of its
# own (build-package/), then checks it with lintian and the desktop entry and
# AppStream validators. Prints the warnings that remain.
set -euo pipefail
cd "$(dirname "$0")/../../.."
scripts/deps.sh run
scripts/deps.sh package
version=$(sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
build=build-package
stage=$build/stage
deb=dist/vortan_${version}_${arch}.deb

# Debian's hardening flags on top of the package preset.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS=$(dpkg-buildflags --get CFLAGS) CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) \
  CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS) LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
  cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$build" --prefix /usr --strip >/dev/null
# As dh_strip leaves them: no compiler notes either.
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/vortan" "$stage"/usr/lib/vortan/*.so
gzip -9n "$stage/usr/share/man/man1/vortan.1"
gzip -9nc packaging/changelog >"$stage/usr/share/doc/vortan/changelog.gz"

# The libraries the program and its modules link, as Debian packages, and the font.
mkdir -p "$build/shlibs/debian" "$stage/DEBIAN"
echo "Source: vortan" >"$build/shlibs/debian/control"
stage_abs=$PWD/$stage
shlibs=$(cd "$build/shlibs" && dpkg-shlibdeps -O "$stage_abs/usr/bin/vortan" "$stage_abs"/usr/lib/vortan/*.so |
  sed -n 's/^shlibs:Depends=//p')
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: vortan
Version: $version
Architecture: $arch
Maintainer: VORTAN maintainers <maintainers@users.noreply.c-seed-5047ccae.example>
Installed-Size: $size
Depends: $shlibs, console-data
Section: graphics
Priority: optional
Description: colour-pattern designer for punch card and mylar knitting machines
 VORTAN draws stitch patterns for domestic knitting machines that read
 punch cards or mylar sheets: a design of 180 stitches by 180 rows in 16
 colours, edited through a zoomed frame with the numeric pad or the mouse,
 or over the whole design at once.
 .
 It keeps designs in files, turns pictures into designs, prints colour
 letter, punch card, mylar sheet and drawing charts for an ESC/P dot-matrix
 printer or as PDF at true size, and plays keystroke macros from the
 function keys.
CONTROL
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
mkdir -p dist
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "built $deb"

# The checks: errors fail the build, warnings are shown.
desktop-file-validate "$stage/usr/share/applications/vortan.desktop"
appstream=$(appstreamcli validate --no-net "$stage/usr/share/metainfo/vortan.metainfo.xml" 2>&1 || true)
echo "$appstream"
if echo "$appstream" | grep -q '^E:'; then
  echo "appstreamcli found errors" >&2
  exit 1
fi
lintian --fail-on error --info --pedantic "$deb"
