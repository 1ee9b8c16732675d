#!/usr/bin/env bash
# Cross-compiles the core, treasure-cli, the editor, their tests and the benchmarks
# for Windows (mingw-w64) and runs them under Wine in a throw-away prefix, with the
# registry values the Windows location tests read; the window's tests run there on
# the offscreen window system, then every benchmark once, briefly. Qt for Windows
# Google Benchmark, libpng and libjpeg-turbo are built from Debian's source when they
# are not cached (scripts/build-qt-windows.sh, scripts/build-benchmark-windows.sh,
# scripts/build-image-libraries-windows.sh): a failed build of any fails this step.
# Needs the native default build first: the cross build takes its generated code
# tables and the icon from there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/wine-prefix.sh
source scripts/benchmarks-once.sh

started=$(date +%s)
TREASURE_QT_WINDOWS="$(bash scripts/build-qt-windows.sh | tail -n 1)"
export TREASURE_QT_WINDOWS
TREASURE_BENCHMARK_WINDOWS="$(bash scripts/build-benchmark-windows.sh | tail -n 1)"
export TREASURE_BENCHMARK_WINDOWS
TREASURE_IMAGE_LIBRARIES_WINDOWS="$(bash scripts/build-image-libraries-windows.sh | tail -n 1)"
export TREASURE_IMAGE_LIBRARIES_WINDOWS
qt_ready=$(date +%s)
echo "-- windows: Qt for Windows, Google Benchmark, libpng and libjpeg-turbo ready after $((qt_ready - started))s"
cmake --preset windows
cmake --build --preset windows
built=$(date +%s)
use_wine_of build-windows

# A prefix of our own whose user has a Chinese name, which Wine takes from USER for
# the profile folder: every test then works with files below C:\users\李四
# (temporary folders included).
export USER=李四 LOGNAME=李四 TREASURE_WINDOWS_USER=李四
trap remove_wine_prefix EXIT
trap 'exit 1' INT TERM
new_wine_prefix

# Wine converts the arguments from the locale's encoding: make it UTF-8.
export LC_ALL=C.UTF-8
reg_add() { wine_fixed reg add "$@" /f >/dev/null; }

# The same texts as tests/location/windows_location_test.cpp builds.
long_text='D:\遊戲'
documents='C:\users\Public\寶物文件'
for i in $(seq -w 1 20); do long_text+="\\寶物 測試 フォルダー $i"; done
for i in $(seq -w 1 10); do documents+="\\資料夾 測試 長い名前 $i"; done

key='HKCU\Software\TreasureEditorTest'
reg_add "$key" /v LongText /t REG_SZ /d "$long_text"
reg_add "$key" /v Empty /t REG_SZ /d ''
reg_add "$key" /v Expand /t REG_EXPAND_SZ /d '%USERPROFILE%\Games\'
reg_add "$key" /v Number /t REG_DWORD /d 42
reg_add 'HKCU\Software\KOEI\Nobunaga12PK\Install' /v InstallInfo /t REG_SZ /d 'C:\Games\Nobunaga12PK\'
reg_add 'HKCU\Software\KOEI\Nobunaga12PK Tc\Install' /v InstallInfo /t REG_SZ /d 'D:\遊戲\寶物 測試'
# A documents folder far longer than 200 bytes in the ANSI code page.
documents_linux="$WINEPREFIX/drive_c/${documents#C:\\}"
mkdir -p "${documents_linux//\\//}"
reg_add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
  /v Personal /t REG_EXPAND_SZ /d "$documents"
"$wineserver" -w

keep_wine_server
# Wine's own errors stay on for the tests: a program that Wine could not start shows
# them instead of nothing, and fails (the registration wants GoogleTest's verdict).
# The programs run side by side, one per core, in this prefix and its server, as
# Windows programs run at once on one machine: each has folders of its own.
WINEDEBUG=fixme-all TREASURE_WINDOWS_REGISTRY=1 ctest --preset windows -j "$(nproc)"
tested=$(date +%s)

# Every benchmark once, briefly, as scripts/test.sh runs the native ones. The window's
# benchmarks must be there: the preset builds them.
for bench in bench_main_window bench_editing_session; do
  [ -f "build-windows/bin/$bench.exe" ] || { echo "build-windows/bin/$bench.exe was not built" >&2; exit 1; }
done
run_benchmarks_once build-windows/bin env WINEDEBUG=fixme-all WINEQT_QPA_PLATFORM=offscreen \
  WINEQT_QPA_FONTDIR=/usr/share/fonts/opentype/noto WINEQT_FORCE_STDERR_LOGGING=1 \
  "${wine_command[@]}"

finished=$(date +%s)
echo "-- windows: build $((built - started))s, prefix and tests $((tested - built))s, benchmarks $((finished - tested))s"
