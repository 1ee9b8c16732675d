#!/usr/bin/env bash
# Builds the Qt the Windows editor links against: Debian's own qtbase source,
# cross-compiled for 64-bit Windows with the posix-thread mingw-w64 compilers and
# the host tools (moc, rcc, uic) of Debian's Qt of the same version. Only what the
# editor and its QtTest tests use is built: Core, Gui, Widgets, Test and the
# windows, offscreen and style plugins.
#
# The result is installed into a cache folder outside the checkout whose name
# carries the Qt version and a hash of this configuration; a complete cache is
# reused as it is, so the build runs once per machine and configuration. The
# folder is printed on the last line of standard output, for the callers.
#
#   scripts/build-qt-windows.sh            build when needed, print the folder
#   scripts/build-qt-windows.sh --print    print the folder the build would use
set -euo pipefail

qt_version=6.4.2
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/treasure-editor"
triple=x86_64-w64-mingw32

# Every input of the build that changes what is installed: a change here gives
# another cache folder, so a stale Qt is never taken for a current one.
configure_args=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_direct2d=OFF
  # Qt 6.4 compiles its DirectWrite 3 font database into Gui only with Direct2D, yet
  # the windows plugin asks for it whenever DirectWrite 3 is on: the plugin would not
  # link. The GDI font database draws the game's Chinese and Japanese texts.
  -DFEATURE_directwrite3=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  # Debian's source leaves out the Wacom tablet header the windows plugin needs
  # for tablet events.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
)
config_hash=$(printf '%s\n' "$qt_version" "$triple" "${configure_args[@]}" | sha256sum | cut -c1-10)
prefix="$cache_root/qt-$qt_version-mingw64-$config_hash"

if [ "${1:-}" = --print ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "-- Qt for Windows: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
# One work folder per Qt version: after a change of the configuration, an unfinished
# or kept build is configured anew in place and ninja redoes only what changed. Its
# real path, as CMake's cache remembers the folder it was made in.
work="$cache_root/qt-$qt_version-mingw64.work"
mkdir -p "$work"
work=$(cd "$work" && pwd -P)

# The source through apt: a deb-src entry for bookworm, written once (as root, or
# through sudo).
sources=/etc/apt/sources.list.d/treasure-editor-src.sources
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ! -d "$work/src" ]; then
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $qt_version"; then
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
  rm -rf "$work/fetch"
  mkdir -p "$work/fetch"
  # The version Debian serves for bookworm, patched as Debian builds it.
  version=$(apt-cache showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)$/\1/p" | head -1)
  (cd "$work/fetch" && apt-get source -qq "qt6-base=$version" >/dev/null)
  mv "$work/fetch"/qt6-base-"$qt_version"*/ "$work/src.tmp"
  rm -rf "$work/fetch"
  mv "$work/src.tmp" "$work/src"
fi

# The cross compilers; ccache keeps a rebuild after a configuration change short.
cat >"$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

rm -rf "$prefix"
cmake -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${launcher[@]}" "${configure_args[@]}" >&2
cmake --build "$work/build" -j "$(nproc)" >&2
cmake --install "$work/build" >&2

# The mingw runtime the Qt DLLs were linked against, beside them, so that the
# programs and the package take it from one place.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$("$triple-g++-posix" -print-file-name="$dll")
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$triple /usr/$triple/lib -name "$dll" -path '*posix*' 2>/dev/null | head -1)
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$triple /usr/$triple/lib -name "$dll" 2>/dev/null | head -1)
  [ -f "$found" ] || { echo "mingw runtime $dll not found" >&2; exit 1; }
  cp "$found" "$prefix/bin/"
done

rm -rf "$work"
finished=$(date +%s)
echo "built in $((finished - started)) s" >"$prefix/.complete"
echo "-- Qt for Windows: built in $((finished - started)) s into $prefix" >&2
echo "$prefix"
