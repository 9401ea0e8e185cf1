#!/usr/bin/env bash
# Builds VORTAN for the browser (WebAssembly) on Debian 12 into
# dist/vortan-<version>-web/.
#
# Emscripten's own ports download their sources, which a frozen cache
# forbids; every library comes as Debian's source package instead, fetched
# with an apt configuration that lives in the build folder, and is built
# once into a cache there. A second run only rebuilds the program.
#
# Usage: scripts/packaging/web/build.sh [deps|build|tests|pack|all]   (default: all)
#   VORTAN_WEB_BUILD  the build folder (default: build-web)
#   VORTAN_WEB_JOBS   parallel jobs (default: nproc, at most 8)
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=${VORTAN_WEB_BUILD:-$root/build-web}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${VORTAN_WEB_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
prefix=$build/deps/prefix
stage=${1:-all}

sources=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  libjpeg-turbo=1:2.1.5-2
  pixman=0.42.2-1
  cairo=1.16.0-7
  libsdl2=2.26.5+dfsg-1
  libstb=0.0~git20220908.8b5f1f3+ds-1
  cli11=2.1.2+ds-1
  googletest=1.12.1-0.2
)
packages=(emscripten cmake ninja-build pkg-config make dpkg-dev meson autotools-dev console-data)

# shellcheck source=scripts/lib/packages.sh
. "$root/scripts/lib/packages.sh"
tool=build-web
recipe_helpers=(autotools_dep cmake_dep cross_file build_stb_library)
# shellcheck source=scripts/lib/debian-sources.sh
. "$root/scripts/lib/debian-sources.sh"

# The node on the machine may be another than Debian's: emcc's optimizer
# finds its acorn among Debian's node modules, and a .wasm loads by path
# only without node's own fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# Emscripten's system libraries are prebuilt and must stay as they are.
export EM_FROZEN_CACHE=1
node_emulator="$(command -v node);--no-experimental-fetch"

cmake_dep() {
  local dir=$1
  shift
  # A changed recipe starts afresh: a cache keeps the old options.
  rm -rf "$dir/_build"
  emcmake cmake -S "$dir" -B "$dir/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$node_emulator" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$dir/_build" -j "$jobs"
  cmake --install "$dir/_build"
}

autotools_dep() {
  local dir=$1
  shift
  (
    cd "$dir"
    # The shipped scripts predate the wasm32 triple.
    local at
    for at in $(find . -maxdepth 2 -name config.sub -printf '%h\n'); do
      cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$at/"
    done
    CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
      emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --enable-static \
      --disable-shared "$@"
  )
}

build_zlib() {
  local dir
  dir=$(source_dir zlib)
  (cd "$dir" && CHOST= emconfigure ./configure --static --prefix="$prefix")
  emmake make -C "$dir" -j "$jobs" libz.a
  emmake make -C "$dir" install
}

build_libpng1_6() {
  local dir
  dir=$(source_dir libpng1.6)
  autotools_dep "$dir"
  emmake make -C "$dir" -j "$jobs" install
}

build_libjpeg_turbo() {
  cmake_dep "$(source_dir libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_SIMD=OFF
}

cross_file() {
  cat >"$build/deps/meson-cross.txt" <<EOS
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'emstrip'
pkgconfig = 'pkg-config'
exe_wrapper = ['$(command -v node)', '--no-experimental-fetch']
[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOS
}

build_pixman() {
  local dir
  dir=$(source_dir pixman)
  cross_file
  # Its threads dependency would add -pthread, which makes the whole page a
  # threaded one; the program has one thread, and pixman then keeps its
  # per-thread cache as a plain static.
  sed -i "s/^dep_threads = dependency('threads')/dep_threads = dependency('', required : false)/" \
    "$dir/meson.build"
  rm -rf "$dir/_build"
  meson setup "$dir/_build" "$dir" --cross-file "$build/deps/meson-cross.txt" --prefix "$prefix" \
    --libdir lib --buildtype release -Ddefault_library=static -Dtests=disabled -Dgtk=disabled \
    -Dlibpng=disabled -Dopenmp=disabled -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled \
    -Dssse3=disabled -Dvmx=disabled -Darm-simd=disabled -Dneon=disabled -Diwmmxt=disabled \
    -Dmips-dspr2=disabled -Da64-neon=disabled
  ninja -C "$dir/_build" -j "$jobs" install
}

build_cairo() {
  local dir
  dir=$(source_dir cairo)
  # Debian's changes touch configure.ac and Makefile.am only for its own
  # packaging; the shipped configure and Makefile.in stay in force.
  # Its curves and its null surface call functions through pointers of
  # another signature, which WebAssembly traps on: each gets one of its own.
  # A build before leaves objects that look newer than the sources.
  if [ -f "$dir/src/Makefile" ]; then make -C "$dir/src" clean; fi
  if [ ! -f "$dir/.signatures-patched" ]; then
    patch -d "$dir" -p1 <"$root/scripts/packaging/web/cairo-function-signatures.patch"
    touch "$dir/.signatures-patched"
  fi
  find "$dir" -exec touch -h -d 2000-01-01 {} +
  find "$dir" \( -name aclocal.m4 -o -name configure -o -name Makefile.in -o -name config.h.in \) \
    -exec touch {} +
  # Without FreeType and fontconfig the text of a punch card is drawn in
  # cairo's own built-in font; one thread needs no mutexes.
  ax_cv_c_float_words_bigendian=no CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" autotools_dep "$dir" --enable-png \
    --enable-pdf --enable-svg --enable-ps --disable-xlib --disable-xcb --disable-ft --disable-fc \
    --disable-gobject --disable-trace --disable-interpreter --disable-symbol-lookup --disable-valgrind \
    --disable-gtk-doc --enable-pthread=no --disable-full-testing
  emmake make -C "$dir/src" -j "$jobs" install
}

build_libsdl2() {
  cmake_dep "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

build_libstb() {
  build_stb_library emcc emar
}

build_googletest() {
  cmake_dep "$(source_dir googletest)" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

# The web preset holds the options; only the folders may differ here.
configure_program() {
  (cd "$root" && emcmake cmake --preset web -B "$build/vortan" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$node_emulator" >/dev/null)
}

build_program() {
  configure_program
  cmake --build "$build/vortan" -j "$jobs" --target vortan_web
}

build_tests() {
  configure_program
  cmake --build "$build/vortan" -j "$jobs"
}

pack() {
  local v name out
  v=$(version)
  name=vortan-$v-web
  out=$root/dist/$name
  rm -rf "$out"
  mkdir -p "$out"
  cp -r "$build/vortan/web/." "$out/"
  log "$(du -sk "$out" | cut -f1) KiB in dist/$name ($(gzip -9 -c "$out"/vortan.wasm | wc -c) bytes of wasm gzipped)"
}

ensure_packages "${packages[@]}"
case $stage in
  deps) build_deps ;;
  build)
    build_deps
    build_program
    ;;
  tests)
    build_deps
    build_tests
    ;;
  pack) pack ;;
  all)
    build_deps
    build_program
    pack
    ;;
  *)
    echo "usage: $0 [deps|build|tests|pack|all]" >&2
    exit 2
    ;;
esac
