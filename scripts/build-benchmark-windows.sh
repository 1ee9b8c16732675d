#!/usr/bin/env bash
# Builds the Google Benchmark the Windows benchmarks link against: Debian's own
# source, cross-compiled for 64-bit Windows with the posix-thread mingw-w64
# compilers as a static library (Debian ships it only for the build machine).
#
# Like scripts/build-qt-windows.sh, it installs into a cache folder outside the
# checkout named after the version and a hash of this configuration, reuses a
# complete one as it is, and prints the folder on the last line of standard output.
#
#   scripts/build-benchmark-windows.sh            build when needed, print the folder
#   scripts/build-benchmark-windows.sh --print    print the folder the build would use
set -euo pipefail
source "$(dirname "$0")/cross-build-lib.sh"

benchmark_version=1.7.1

# Every input of the build that changes what is installed.
configure_args=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  # The version Debian gives it: its source has no Git tags to read one from.
  -DGIT_VERSION=$benchmark_version
  -DBENCHMARK_ENABLE_TESTING=OFF
  -DBENCHMARK_ENABLE_GTEST_TESTS=OFF
  -DBENCHMARK_ENABLE_INSTALL=ON
  -DBENCHMARK_INSTALL_DOCS=OFF
  -DBENCHMARK_ENABLE_WERROR=OFF
  -DBENCHMARK_ENABLE_LTO=OFF
  -DBENCHMARK_ENABLE_LIBPFM=OFF
  -DBENCHMARK_DOWNLOAD_DEPENDENCIES=OFF
)
prefix=$(cache_prefix benchmark "$benchmark_version" "${configure_args[@]}")
reuse_cache "Google Benchmark for Windows" "$prefix" "${1:-}"

started=$(date +%s)
work="$cache_root/benchmark-$benchmark_version-mingw64.work"
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd -P)

debian_source benchmark "$benchmark_version" "$work/src"
cross_build_install "$work/src" "$work" "$prefix" "${configure_args[@]}"
rm -rf "$work"
mark_complete "Google Benchmark for Windows" "$prefix" "$started"
