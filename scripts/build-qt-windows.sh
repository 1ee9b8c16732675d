#!/usr/bin/env bash
# Builds the Qt the Windows editor links against: Debian's own qtbase source,
# cross-compiled for 64-bit Windows with the posix-thread mingw-w64 compilers and
# the host tools (moc, rcc, uic) of Debian's Qt of the same version. Only what the
# editor and its QtTest tests use is built: Core, Gui, Widgets, Test and the
# windows, offscreen and style plugins.
#
# The result is installed into a cache folder outside the checkout whose name
# carries the Debian version of the Qt source and a hash of this configuration; a
# complete cache is reused as it is, so the build runs once per machine and
# configuration. The folder is printed on the last line of standard output, for the
# callers.
#
#   scripts/build-qt-windows.sh            build when needed, print the folder
#   scripts/build-qt-windows.sh --print    print the folder the build would use
set -euo pipefail
source "$(dirname "$0")/cross-build-lib.sh"

qt_version=6.4.2
# The Debian source of exactly the build machine's Qt, whose tools (moc, rcc, uic)
# the cross build runs: the zip names it as the source of its Qt DLLs.
qt_debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null || true)
if [[ $qt_debian_version != "$qt_version"+* ]]; then
  echo "build-qt-windows: the build machine's Qt is \"$qt_debian_version\", not $qt_version" \
    "(scripts/install-deps.sh installs qt6-base-dev-tools)" >&2
  exit 1
fi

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
  # JPEG, for an image that replaces a picture, from Qt's own copy of libjpeg.
  -DFEATURE_jpeg=ON
  -DFEATURE_system_jpeg=OFF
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
prefix=$(cache_prefix qt "$qt_debian_version" "${configure_args[@]}")
reuse_cache "Qt for Windows" "$prefix" "${1:-}"

started=$(date +%s)
# One work folder per Qt source: after a change of the configuration, an unfinished
# or kept build is configured anew in place and ninja redoes only what changed. Its
# real path, as CMake's cache remembers the folder it was made in.
work="$cache_root/qt-$qt_debian_version-mingw64.work"
mkdir -p "$work"
work=$(cd "$work" && pwd -P)

# The source through apt, patched as Debian builds it.
if [ ! -d "$work/src" ]; then
  debian_source qt6-base "$qt_debian_version" "$work/src"
fi
cross_build_install "$work/src" "$work" "$prefix" "${configure_args[@]}"

# The mingw runtime the Qt DLLs were linked against, beside them, so that the
# programs and the package take it from one place.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$("$mingw_triple-g++-posix" -print-file-name="$dll")
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$mingw_triple /usr/$mingw_triple/lib -name "$dll" -path '*posix*' 2>/dev/null | head -1)
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$mingw_triple /usr/$mingw_triple/lib -name "$dll" 2>/dev/null | head -1)
  [ -f "$found" ] || { echo "mingw runtime $dll not found" >&2; exit 1; }
  cp "$found" "$prefix/bin/"
done

# Where the DLLs come from, for the zip's notice (packaging/windows).
echo "qt6-base $qt_debian_version" >"$prefix/debian-source.txt"
rm -rf "$work"
mark_complete "Qt for Windows" "$prefix" "$started"
