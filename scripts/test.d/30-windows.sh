#!/usr/bin/env bash
# Cross-compiles the core, treasure-cli, the editor and their tests for Windows
# (mingw-w64) and runs them under Wine in a throw-away prefix, with the registry
# values the Windows location tests read; the window's tests run there on the
# offscreen window system. Qt for Windows is built from Debian's source when it is
# not cached (scripts/build-qt-windows.sh): a failed Qt build fails this step.
# Needs the native default build first: the cross build takes its generated code
# tables and the icon from there.
set -euo pipefail
cd "$(dirname "$0")/../.."

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
# Wine programs start without address-space randomisation, as the tests do (see
# cmake/toolchain-mingw64.cmake): a randomly placed heap can take the address Wine
# needs for Windows' shared user data, and the program then dies before it starts.
wine_fixed() { setarch "$(uname -m)" -R "$wine" "$@"; }
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver="$(command -v wineserver64 || command -v wineserver)"

started=$(date +%s)
TREASURE_QT_WINDOWS="$(bash scripts/build-qt-windows.sh | tail -n 1)"
export TREASURE_QT_WINDOWS
qt_ready=$(date +%s)
echo "-- windows: Qt for Windows ready after $((qt_ready - started))s"
cmake --preset windows
cmake --build --preset windows
built=$(date +%s)

# A prefix of our own, so that nothing of the user's ~/.wine is touched; no window.
# Wine stays quiet while the prefix is made: a failing step there stops the script.
# Its user has a Chinese name, which Wine takes from USER for the profile folder:
# every test then works with files below C:\users\李四 (temporary folders included).
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export USER=李四 LOGNAME=李四 TREASURE_WINDOWS_USER=李四
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

wine_fixed wineboot -i >/dev/null 2>&1
"$wineserver" -w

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

# One Wine server for all the test programs, kept until cleanup: letting each program
# start its own costs seconds per test. Its background services start here, with
# their output away from ctest's pipes, which they would otherwise hold open.
"$wineserver" -p
wine_fixed wineboot >/dev/null 2>&1 </dev/null
# Wine's own errors stay on for the tests: a program that Wine could not start shows
# them instead of nothing, and fails (the registration wants GoogleTest's verdict).
# The preset runs the programs one at a time: they share this prefix and its server.
WINEDEBUG=fixme-all TREASURE_WINDOWS_REGISTRY=1 ctest --preset windows

finished=$(date +%s)
echo "-- windows: build $((built - started))s, prefix and tests $((finished - built))s"
