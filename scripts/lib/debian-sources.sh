# What the cross-builds share (sourced by scripts/packaging/windows/build.sh and
# scripts/packaging/web/build.sh):
# Debian's source packages fetched with an apt configuration of the build
# folder's own and built once each into a cache there.
#
# The caller sets: tool (its name in messages), build (the build folder),
# prefix (where the libraries go),
# sources (NAME=VERSION pins), recipe_helpers (the functions its recipes
# share), and a build_NAME function for each source.

log() { echo "$tool: $*" >&2; }

# apt-get with lists, cache and sources of its own, so that the machine's apt
# configuration stays as it is.
own_apt() {
  local dir=$build/apt
  mkdir -p "$dir/etc/sources.list.d" "$dir/state/lists/partial" "$dir/cache/archives/partial"
  cat >"$dir/etc/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
EOF
  apt-get -o Dir::Etc::SourceList="$dir/etc/sources.list" -o Dir::Etc::SourceParts="$dir/etc/sources.list.d" \
    -o Dir::State="$dir/state" -o Dir::State::status=/var/lib/dpkg/status -o Dir::Cache="$dir/cache" \
    -o Debug::NoLocking=1 "$@"
}

fetch_sources() {
  local src=$build/deps/src pin name
  mkdir -p "$src"
  [ -f "$build/apt/state/lists/.fetched" ] || {
    own_apt -qq update
    touch "$build/apt/state/lists/.fetched"
  }
  for pin in "${sources[@]}"; do
    name=${pin%%=*}
    [ -f "$src/.$name.fetched" ] && continue
    log "fetching the source of $pin"
    if ! (cd "$src" && own_apt -qq source "$pin" >/dev/null 2>"$src/.$name.log"); then
      # The registry may lack the Debian changes of a version (pixman's
      # diff.gz) while it has the upstream source, which is all we build.
      local version=${pin#*=} orig
      version=${version#*:}
      orig=$(ls "$src/${name}_${version%-*}".orig.tar.* 2>/dev/null | head -n 1 || true)
      if [ -z "$orig" ]; then
        # A security update can take the pinned version's place in the
        # registry: the version it serves now is built instead, and said.
        log "$pin is not served; fetching the version the registry has"
        if ! (cd "$src" && own_apt -qq source "$name" >/dev/null 2>>"$src/.$name.log"); then
          cat "$src/.$name.log" >&2
          exit 1
        fi
        touch "$src/.$name.fetched"
        continue
      fi
      log "only the upstream source of $name is served; building that"
      rm -rf "$src/$name-${version%-*}"
      mkdir -p "$src/$name-${version%-*}"
      tar -xf "$orig" -C "$src/$name-${version%-*}" --strip-components=1
    fi
    touch "$src/.$name.fetched"
  done
}

# The one unpacked source folder of a source package.
source_dir() {
  local d
  for d in "$build/deps/src/$1"-*/; do
    [ -d "$d" ] && {
      echo "${d%/}"
      return
    }
  done
  log "no source of $1"
  exit 1
}

# A library's build talks a lot; its words go to a log in the build folder,
# whose end is shown when the build fails.
build_logged() {
  local log=$build/deps/log-$1.txt
  # The trap runs where the build's output goes; fd 3 is the real error output.
  exec 3>&2
  # shellcheck disable=SC2064 # the names are those of this call
  trap "{ log 'building $1 failed; the end of $log:'; tail -n 40 '$log'; } >&3 2>&3" ERR
  "build_$1" >"$log" 2>&1
  trap - ERR
  exec 3>&-
}

# Each library is built once; its stamp names the source version and this
# script's recipe for it, so a changed recipe rebuilds only that library.
build_deps() {
  fetch_sources
  local pin name stamp recipe
  for pin in "${sources[@]}"; do
    name=${pin%%=*}
    recipe=$(declare -f "build_${name//[.-]/_}" "${recipe_helpers[@]}" | sha1sum | cut -c1-12)
    stamp=$prefix/.stamp-$name
    if [ "$(cat "$stamp" 2>/dev/null)" = "$pin $recipe" ]; then continue; fi
    log "building $pin"
    local t0=$SECONDS
    build_logged "${name//[.-]/_}"
    echo "$pin $recipe" >"$stamp"
    log "built $name in $((SECONDS - t0)) s"
  done
}

# stb's headers, and a library of the reader the program uses and the writer
# its tests make pictures with, built with the compiler and archiver given.
build_stb_library() {
  local cc=$1 ar=$2
  local dir
  dir=$(source_dir libstb)
  mkdir -p "$prefix/include/stb" "$prefix/lib/pkgconfig" "$dir/_build"
  cp "$dir"/stb_*.h "$prefix/include/stb/"
  local part
  rm -f "$prefix/lib/libstb.a"
  for part in image image_write; do
    printf '#define STB_%s_IMPLEMENTATION\n#include "stb_%s.h"\n' "${part^^}" "$part" >"$dir/_build/stb_$part.c"
    "$cc" -O2 -I"$dir" -c "$dir/_build/stb_$part.c" -o "$dir/_build/stb_$part.o"
    "$ar" rcs "$prefix/lib/libstb.a" "$dir/_build/stb_$part.o"
  done
  cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
Name: stb
Description: stb image reader
Version: 0.0
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include/stb
EOF
}

# The option parser is headers only: they are copied, nothing is built.
build_cli11() {
  local dir
  dir=$(source_dir cli11)
  rm -rf "$prefix/include/CLI"
  cp -r "$dir/include/CLI" "$prefix/include/CLI"
}

# The program's version, from the project.
version() {
  sed -n 's/^project(vortan VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
}
