#!/usr/bin/env bash
# Cross-builds VORTAN for 64-bit Windows on Debian 12 and packs the zip and
# the installer into dist/.
#
# The libraries the program needs (SDL2, pixman, libpng, cairo, stb,
# libjpeg-turbo, the header-only CLI11 and, for the tests, googletest) come as Debian's own source
# packages, fetched with an apt configuration that lives in the build
# folder, and are built once into a cache there; a second run only rebuilds
# the program.
#
# Usage: scripts/packaging/windows/build.sh [deps|build|pack|all]   (default: all)
#   VORTAN_WIN_BUILD  the build folder (default: build-windows)
#   VORTAN_WIN_JOBS   parallel jobs (default: nproc, at most 8)
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/packages.sh
. "$root/scripts/lib/packages.sh"
build=${VORTAN_WIN_BUILD:-$root/build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${VORTAN_WIN_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
triple=x86_64-w64-mingw32
prefix=$build/deps/prefix
pkgdirs=$prefix/lib/pkgconfig:/usr/$triple/lib/pkgconfig
stage=${1:-all}

# The base bookworm versions: the registry keeps their source files, which it
# does not for every security update.
sources=(
  libsdl2=2.26.5+dfsg-1
  pixman=0.42.2-1
  libpng1.6=1.6.39-2+deb12u5
  cairo=1.16.0-7
  libstb=0.0~git20220908.8b5f1f3+ds-1
  libjpeg-turbo=1:2.1.5-2
  cli11=2.1.2+ds-1
  googletest=1.12.1-0.2
)
packages=(cmake ninja-build pkg-config make dpkg-dev meson mingw-w64 gcc-mingw-w64-x86-64-posix
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 nsis zip unzip console-data imagemagick)

tool=build-windows
recipe_helpers=(fold_private_libs autotools_dep cmake_dep cross_file build_stb_library)
# shellcheck source=scripts/lib/debian-sources.sh
. "$root/scripts/lib/debian-sources.sh"

cross_file() {
  cat >"$build/deps/meson-cross.txt" <<EOF
[binaries]
c = '$triple-gcc-posix'
cpp = '$triple-g++-posix'
ar = '$triple-gcc-ar-posix'
strip = '$triple-strip'
windres = '$triple-windres'
pkgconfig = 'pkg-config'
[properties]
pkg_config_libdir = '$pkgdirs'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF
}

cmake_dep() {
  local dir=$1
  shift
  # A changed recipe starts afresh: a cache keeps the old options.
  rm -rf "$dir/_build"
  cmake -S "$dir" -B "$dir/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DVORTAN_WIN_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
  cmake --build "$dir/_build" -j "$jobs" >/dev/null
  cmake --install "$dir/_build" >/dev/null
}

# A static library's .pc names only the library; the libraries it needs go
# into Libs so that a plain pkg-config link of the program is complete.
fold_private_libs() {
  local pc=$1 private requires
  private=$(sed -n 's/^Libs.private: *//p' "$pc" | tr '\n' ' ')
  requires=$(sed -n 's/^Requires.private: *//p' "$pc" | tr '\n' ' ')
  sed -i -e "/^Libs.private:/d" -e "/^Requires.private:/d" "$pc"
  [ -n "$private" ] && sed -i "s|^Libs: \\(.*\\)|Libs: \\1 $private|" "$pc"
  [ -n "$requires" ] && echo "Requires: $requires" >>"$pc"
  return 0
}

build_libsdl2() {
  cmake_dep "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_pixman() {
  local dir
  dir=$(source_dir pixman)
  cross_file
  rm -rf "$dir/_build"
  meson setup "$dir/_build" "$dir" --cross-file "$build/deps/meson-cross.txt" --prefix "$prefix" \
    --libdir lib --buildtype release -Ddefault_library=static -Dtests=disabled -Dgtk=disabled \
    -Dlibpng=disabled -Dopenmp=disabled >/dev/null
  ninja -C "$dir/_build" -j "$jobs" install >/dev/null
}

autotools_dep() {
  local dir=$1
  shift
  (
    cd "$dir"
    PKG_CONFIG_LIBDIR="$pkgdirs" PKG_CONFIG_PATH="" CC=$triple-gcc-posix CXX=$triple-g++-posix \
      AR=$triple-gcc-ar-posix RANLIB=$triple-gcc-ranlib-posix CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
      ./configure --host=$triple --prefix="$prefix" --enable-static --disable-shared "$@" >/dev/null
  )
}

build_libpng1_6() {
  local dir
  dir=$(source_dir libpng1.6)
  autotools_dep "$dir"
  make -C "$dir" -j "$jobs" install >/dev/null 2>&1
  fold_private_libs "$prefix/lib/pkgconfig/libpng16.pc"
}

build_cairo() {
  local dir
  dir=$(source_dir cairo)
  # Debian's changes touch configure.ac and Makefile.am only for its own
  # packaging; the shipped configure and Makefile.in stay in force, and
  # without this make would want automake 1.15 to remake them.
  find "$dir" -exec touch -h -d 2000-01-01 {} +
  find "$dir" \( -name aclocal.m4 -o -name configure -o -name Makefile.in -o -name config.h.in \) \
    -exec touch {} +
  # The fortified string functions of the mingw headers live in libssp.
  LIBS=-lssp autotools_dep "$dir" --enable-win32 --enable-win32-font --enable-png --enable-pdf \
    --enable-svg --enable-ps --disable-xlib --disable-xcb --disable-ft --disable-fc --disable-gobject \
    --disable-trace --disable-interpreter --disable-symbol-lookup --disable-valgrind --disable-gtk-doc
  make -C "$dir/src" -j "$jobs" install >/dev/null
  local pc
  for pc in "$prefix"/lib/pkgconfig/cairo*.pc; do
    fold_private_libs "$pc"
  done
  # A static cairo must be told so, or its header asks for DLL imports.
  sed -i 's|^Cflags: \(.*\)|Cflags: \1 -DCAIRO_WIN32_STATIC_BUILD|' "$prefix/lib/pkgconfig/cairo.pc"
  sed -i 's|^Libs: \(.*\)|Libs: \1 -lgdi32 -lmsimg32 -lssp|' "$prefix/lib/pkgconfig/cairo.pc"
}

build_libstb() {
  build_stb_library "$triple-gcc-posix" "$triple-gcc-ar-posix"
}

# The JPEG reader of Load; plain C, without the SIMD parts that need nasm.
build_libjpeg_turbo() {
  cmake_dep "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=OFF
}

build_googletest() {
  cmake_dep "$(source_dir googletest)" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

# The windows preset holds the options; only the folders may differ here.
build_program() {
  (cd "$root" && cmake --preset windows -B "$build/vortan" -DVORTAN_WIN_PREFIX="$prefix" >/dev/null)
  cmake --build "$build/vortan" -j "$jobs"
}

# The program may need only what every Windows has: a DLL of a library
# would be missing beside it (and Wine has some of its own, hiding that).
check_imports() {
  local dll bad=()
  for dll in $($triple-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    case ${dll,,} in
      advapi32.dll | gdi32.dll | imm32.dll | kernel32.dll | msvcrt.dll | ole32.dll | oleaut32.dll | \
        setupapi.dll | shell32.dll | user32.dll | version.dll | winmm.dll | winspool.drv | msimg32.dll | \
        comdlg32.dll | shlwapi.dll | uuid.dll | comctl32.dll) ;;
      *) bad+=("$dll") ;;
    esac
  done
  if [ ${#bad[@]} -gt 0 ]; then
    log "$(basename "$1") needs DLLs that Windows does not have: ${bad[*]}"
    exit 1
  fi
}

# The uninstaller's lines for what the installer puts in place: each file,
# then each folder, the deepest first (RMDir removes only an empty one).
uninstall_list() {
  local stage_dir=$1 path
  (cd "$stage_dir" && find . -mindepth 1 -type f | sort) | while read -r path; do
    path=${path#./}
    echo "  Delete \"\$INSTDIR\\${path//\//\\}\""
  done
  (cd "$stage_dir" && find . -mindepth 1 -type d | sort -r) | while read -r path; do
    path=${path#./}
    echo "  RMDir \"\$INSTDIR\\${path//\//\\}\""
  done
}

# The zip unpacks to one folder with the program and what lies beside it;
# the installer puts the same files into the user's own programs folder.
pack() {
  local v name stage_dir
  v=$(version)
  name=vortan-$v-windows-x86_64
  stage_dir=$build/stage/$name
  rm -rf "$build/stage"
  mkdir -p "$stage_dir" "$root/dist"
  DESTDIR= cmake --install "$build/vortan" --prefix "$stage_dir" >/dev/null
  $triple-strip "$stage_dir/vortan.exe"
  check_imports "$stage_dir/vortan.exe"
  cp "$root/packaging/windows/README.txt" "$stage_dir/README.txt"
  # Only what Windows uses: the Linux desktop files stay out.
  if [ -e "$stage_dir/share" ]; then
    log "the Windows stage holds a Linux share/ tree"
    exit 1
  fi
  uninstall_list "$stage_dir" >"$build/stage/files.nsh"
  rm -f "$root/dist/$name.zip"
  (cd "$build/stage" && zip -q -9 -r "$root/dist/$name.zip" "$name")
  makensis -V2 -DVERSION="$v" -DSTAGE="$stage_dir" -DFILES="$build/stage/files.nsh" \
    -DICON="$root/packaging/windows/vortan.ico" -DOUTFILE="$root/dist/vortan-$v-setup.exe" \
    "$root/packaging/windows/vortan.nsi"
  log "$(du -k "$root/dist/$name.zip" | cut -f1) KiB dist/$name.zip"
  log "$(du -k "$root/dist/vortan-$v-setup.exe" | cut -f1) KiB dist/vortan-$v-setup.exe"
}

ensure_packages "${packages[@]}"
case $stage in
  deps) build_deps ;;
  build)
    build_deps
    build_program
    ;;
  pack) pack ;;
  all)
    build_deps
    build_program
    pack
    ;;
  *)
    echo "usage: $0 [deps|build|pack|all]" >&2
    exit 2
    ;;
esac
