#!/usr/bin/env bash
# Writes the Windows zip, build-windows/packages/treasure-editor-<version>-win64.zip:
# one folder with treasure-editor.exe, treasure-cli.exe, the code tables, Qt's DLLs
# and plugins, the mingw runtime and a short README, everything stripped.
#
# The zip is made from the windows preset's release build, the one whose programs
# scripts/test.d/30-windows.sh tests under Wine: what is shipped is what was tested.
# Builds Qt for Windows and the image libraries first when they are not cached
# (scripts/build-qt-windows.sh, scripts/build-image-libraries-windows.sh), and takes
# the code tables, the generated sources and the icon from the native build (build/),
# which it configures and builds as far as those when they are missing: on a fresh
# clone it makes the zip as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

TREASURE_QT_WINDOWS="$(bash scripts/build-qt-windows.sh | tail -n 1)"
export TREASURE_QT_WINDOWS
TREASURE_IMAGE_LIBRARIES_WINDOWS="$(bash scripts/build-image-libraries-windows.sh | tail -n 1)"
export TREASURE_IMAGE_LIBRARIES_WINDOWS
# The benchmarks stay in the build when Google Benchmark for Windows is there, so
# that packaging after the tests does not configure them away.
benchmark="$(bash scripts/build-benchmark-windows.sh --print)"
if [ -f "$benchmark/.complete" ]; then
  export TREASURE_BENCHMARK_WINDOWS="$benchmark"
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset default
fi
cmake --build build --target treasure_cross_inputs

cmake --preset windows
# CPack builds everything before it stages the install: the tests and benchmarks too.
cmake --build --preset windows
rm -rf build-windows/packages
cpack --config build-windows/CPackConfig.cmake
zip_file=$(ls build-windows/packages/*-win64.zip)
unpacked=$(unzip -l "$zip_file" | tail -n 1 | awk '{print $1}')
echo "-- package: $zip_file, $(stat -c %s "$zip_file") bytes, unpacked $unpacked bytes"
