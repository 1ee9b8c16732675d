# Shared by the scripts that cross-build a Debian source package for 64-bit Windows
# (build-qt-windows.sh, build-benchmark-windows.sh); sourced, not run. Each installs
# into a cache folder outside the checkout whose name carries the version and a hash
# of the configuration, so that a stale build is never taken for a current one; a
# complete folder (with its .complete marker) is reused as it is. The folder is
# printed on the last line of standard output, for the callers.

mingw_triple=x86_64-w64-mingw32
# The one toolchain file of every Windows build, the editor's own included.
mingw_toolchain="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/toolchain-mingw64.cmake"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/treasure-editor"

# cache_prefix NAME VERSION CONFIGURE_ARG...
# Prints the cache folder of NAME at VERSION built with these arguments.
cache_prefix() {
  local name=$1 version=$2
  shift 2
  local hash
  hash=$(printf '%s\n' "$version" "$mingw_triple" "$@" | sha256sum | cut -c1-10)
  echo "$cache_root/$name-$version-mingw64-$hash"
}

# reuse_cache LABEL PREFIX [--print]
# Ends the script with PREFIX printed when only the folder is asked for (--print) or
# when a complete build is there; returns otherwise.
reuse_cache() {
  local label=$1 prefix=$2
  if [ "${3:-}" = --print ]; then
    echo "$prefix"
    exit 0
  fi
  if [ -f "$prefix/.complete" ]; then
    echo "-- $label: cached in $prefix" >&2
    echo "$prefix"
    exit 0
  fi
}

# cross_build_install SOURCE WORK PREFIX CONFIGURE_ARG...
# Configures SOURCE for Windows in WORK/build, builds it and installs it into PREFIX
# (emptied first).
cross_build_install() {
  local source=$1 work=$2 prefix=$3
  shift 3
  rm -rf "$prefix"
  cmake -S "$source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${ccache_launcher[@]}" "$@" >&2
  cmake --build "$work/build" -j "$(nproc)" >&2
  cmake --install "$work/build" >&2
}

# mark_complete LABEL PREFIX STARTED
# Marks PREFIX complete with the build time since STARTED (seconds since the epoch)
# and prints it on the last line.
mark_complete() {
  local label=$1 prefix=$2 started=$3
  local seconds=$(($(date +%s) - started))
  echo "built in $seconds s" >"$prefix/.complete"
  echo "-- $label: built in $seconds s into $prefix" >&2
  echo "$prefix"
}

# debian_source PACKAGE VERSION DEST
# Unpacks Debian's bookworm source of PACKAGE at VERSION (an upstream version, or a
# Debian one with its revision), patched as Debian builds it, into the folder DEST
# (which must not exist yet). The deb-src entry is written once (as root, or through
# sudo) when apt does not know that version.
debian_source() {
  local package=$1 version=$2 dest=$3
  local sources=/etc/apt/sources.list.d/treasure-editor-src.sources
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  # A Debian version may carry an epoch before the upstream one ("1:2.1.5-2").
  if ! apt-cache showsrc "$package" 2>/dev/null | grep -q "^Version: \([0-9]*:\)\?$version"; then
    if [ ! -f "$sources" ]; then
      "${as_root[@]}" tee "$sources" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    fi
    "${as_root[@]}" apt-get update -qq
  fi
  local fetch="$dest.fetch"
  rm -rf "$fetch" "$dest.tmp"
  mkdir -p "$fetch"
  local debian_version
  debian_version=$(apt-cache showsrc "$package" |
    sed -n "s/^Version: \(\([0-9]*:\)\?$version[^ ]*\)$/\1/p" | head -1)
  [ -n "$debian_version" ] || { echo "$package $version: no such Debian source" >&2; return 1; }
  (cd "$fetch" && apt-get source -qq "$package=$debian_version" >/dev/null)
  mv "$fetch/$package-${version%-*}"*/ "$dest.tmp"
  rm -rf "$fetch"
  mv "$dest.tmp" "$dest"
}

# ccache keeps a rebuild after a configuration change short: the launcher arguments
# for CMake, empty without ccache.
ccache_launcher=()
if command -v ccache >/dev/null; then
  ccache_launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
