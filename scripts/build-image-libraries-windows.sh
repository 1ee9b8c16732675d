#!/usr/bin/env bash
# Builds the image readers treasure-cli links for Windows, libpng and libjpeg-turbo:
# Debian's own sources, cross-compiled for 64-bit Windows with the posix-thread
# mingw-w64 compilers as static libraries (Debian ships them only for the build
# machine), against Debian's zlib for mingw-w64 (libz-mingw-w64-dev).
#
# Like scripts/build-benchmark-windows.sh, it installs into a cache folder outside the
# checkout named after the versions and a hash of this configuration, reuses a
# complete one as it is, and prints the folder on the last line of standard output.
#
#   scripts/build-image-libraries-windows.sh            build when needed, print the folder
#   scripts/build-image-libraries-windows.sh --print    print the folder the build would use
set -euo pipefail
source "$(dirname "$0")/cross-build-lib.sh"

png_version=1.6.39
jpeg_version=2.1.5

# Every input of the builds that changes what is installed.
png_args=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DPNG_SHARED=OFF
  -DPNG_STATIC=ON
  -DPNG_TESTS=OFF
  -DPNG_EXECUTABLES=OFF
  -DSKIP_INSTALL_PROGRAMS=ON
  -DSKIP_INSTALL_FILES=ON
)
jpeg_args=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DENABLE_SHARED=OFF
  -DENABLE_STATIC=ON
  -DWITH_TURBOJPEG=ON
  -DWITH_JAVA=OFF
  # The SIMD code needs nasm; pictures are small, plain C is fast enough.
  -DWITH_SIMD=OFF
)
prefix=$(cache_prefix image-libraries "png-$png_version-jpeg-$jpeg_version" \
  "${png_args[@]}" "${jpeg_args[@]}")
reuse_cache "libpng and libjpeg-turbo for Windows" "$prefix" "${1:-}"

started=$(date +%s)
work="$cache_root/image-libraries-mingw64.work"
rm -rf "$work"
mkdir -p "$work/png" "$work/jpeg"
work=$(cd "$work" && pwd -P)

debian_source libpng1.6 "$png_version" "$work/png/src"
debian_source libjpeg-turbo "$jpeg_version" "$work/jpeg/src"
cross_build_install "$work/png/src" "$work/png" "$prefix" "${png_args[@]}"
# The second library goes into the same folder: cross_build_install empties it first.
mv "$prefix" "$work/png/installed"
cross_build_install "$work/jpeg/src" "$work/jpeg" "$prefix" "${jpeg_args[@]}"
cp -R "$work/png/installed/." "$prefix/"
rm -rf "$work"
mark_complete "libpng and libjpeg-turbo for Windows" "$prefix" "$started"
