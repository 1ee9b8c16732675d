#!/usr/bin/env bash
# Writes the Windows zip, build-windows-gui/packages/treasure-editor-<version>-win64.zip:
# one folder with treasure-editor.exe, treasure-cli.exe, the code tables, Qt's DLLs
# and plugins, the mingw runtime and a short README, everything stripped. Builds Qt
# for Windows first when it is not cached (scripts/build-qt-windows.sh), and takes
# the code tables and the icon from the native build, which it builds when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

TREASURE_QT_WINDOWS="$(bash scripts/build-qt-windows.sh | tail -n 1)"
export TREASURE_QT_WINDOWS

if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset default
fi
cmake --build build --target treasure_tables treasure_icons

cmake --preset windows-gui
cmake --build --preset windows-gui
rm -rf build-windows-gui/packages
cpack --config build-windows-gui/CPackConfig.cmake
zip_file=$(ls build-windows-gui/packages/*-win64.zip)
unpacked=$(unzip -l "$zip_file" | tail -n 1 | awk '{print $1}')
echo "-- package: $zip_file, $(stat -c %s "$zip_file") bytes, unpacked $unpacked bytes"
