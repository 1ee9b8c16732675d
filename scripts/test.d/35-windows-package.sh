#!/usr/bin/env bash
# The Windows zip as a user gets it, under Wine on a virtual X display with Wine's
# own window system (not the offscreen one of the window tests):
#  - scripts/package-windows.sh writes the zip;
#  - a fresh Wine prefix whose user has a Chinese name (C:\users\李四) gets the demo
#    game installed as on Windows (the game folder, its registry key, the saves in
#    the user's documents folder) and the zip unpacked into C:\宝物 编辑器;
#  - the zip holds the README, the licences and notices (every text UTF-8 with a
#    byte-order mark and CR LF line ends) and Qt's translations; neither program's
#    help offers a Linux-only option;
#  - the editor started from there shows the edition dialog, and with --edition the
#    main window on the game it found through the registry and the shell;
#  - the window's edit-and-save tests run on the real windows platform, Qt's own
#    texts follow the window's language with the zip's translations, and the
#    unpacked folder holds nothing but what the zip brought;
#  - a modify-and-save with the keyboard in the unzipped editor changes exactly the
#    expected byte of the demo game's file;
#  - start-up benchmark: process start to the first window, the editor's edition
#    dialog against a minimal Qt Widgets dialog built with the same Qt.
# Needs the default and windows builds (the demo maker, the window test programs).
set -euo pipefail
cd "$(dirname "$0")/../.."
# The Wine prefix's set-up; this step makes a prefix and a home of its own.
source scripts/wine-prefix.sh

bash scripts/package-windows.sh
use_wine_of build-windows
zip_file=$(ls build-windows/packages/*-win64.zip)
package=$(basename "$zip_file" .zip)

work="$(mktemp -d)"
# Wine links the profile's folders to the home's Documents, Desktop ...: a home of
# its own keeps the user's away. Wine names the profile folder after $USER.
export HOME="$work/home" USER=李四 LOGNAME=李四 LC_ALL=C.UTF-8
mkdir -p "$HOME"
xvfb_pid=""
cleanup() {
  remove_wine_prefix
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

new_wine_prefix "$work/prefix"
profile="$WINEPREFIX/drive_c/users/$USER"
if [ ! -d "$profile" ]; then
  echo "the Wine profile folder is not C:\\users\\$USER:" "$WINEPREFIX"/drive_c/users/* >&2
  exit 1
fi

# The demo game, installed as the Chinese edition is on Windows.
build/bin/treasure-make-demo "$work/demo" >/dev/null
game='C:\Program Files (x86)\KOEI\Nobunaga12PK Tc'
cp -r "$work/demo/drive_c/Program Files (x86)" "$WINEPREFIX/drive_c/"
mkdir -p "$profile/Documents"
cp -r "$work/demo/drive_c/users/demo/Documents/KOEI" "$profile/Documents/"
save="$profile/Documents/KOEI/Nobunaga12 Tc/EDIT/SETDATA/KDATA000.12T"
wine_fixed reg add 'HKCU\Software\KOEI\Nobunaga12PK Tc\Install' /v InstallInfo /t REG_SZ \
  /d "$game" /f >/dev/null
"$wineserver" -w

# The zip, unpacked where a user might: a folder with a space and Chinese characters.
folder="$WINEPREFIX/drive_c/宝物 编辑器"
mkdir -p "$folder"
unzip -q "$zip_file" -d "$folder"
app="$folder/$package"
(cd "$app" && find . | sort) >"$work/unpacked.txt"
# What the zip must hold besides the programs' DLLs: the README, the licences and
# notices of what it ships, Qt's translations.
for file in treasure-editor.exe treasure-cli.exe README.txt NOTICE.txt \
  translations/qtbase_{zh_CN,zh_TW,ja,en}.qm \
  licenses/{treasure-editor,qt6-base,qt6-translations,gcc-mingw-w64,mingw-w64}.txt \
  licenses/{opencc,nlohmann-json,dtl,cli11,stb}.txt \
  licenses/common/{GPL-2,GPL-3,LGPL-2.1,LGPL-3,Apache-2.0}.txt; do
  [ -f "$app/$file" ] || { echo "the zip has no $package/$file" >&2; exit 1; }
done
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$app/licenses/common/LGPL-3.txt" &&
  grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$app/licenses/gcc-mingw-w64.txt" &&
  grep -q 'snapshot.debian.org/package/qt6-base/6\.' "$app/NOTICE.txt" || {
  echo "the zip's licences lack the LGPL, the GCC runtime exception or Qt's source" >&2
  exit 1
}
# Its texts as Notepad wants them: a UTF-8 byte-order mark, every line ending in CR LF.
while IFS= read -r -d '' text; do
  if [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" != efbbbf ] ||
    tr -d '\r' <"$text" | cmp -s - "$text" ||
    [ "$(tr -cd '\n' <"$text" | wc -c)" != "$(grep -c $'\r$' "$text")" ] ||
    grep -q $'\r\r' "$text"; then
    echo "${text#"$app"/} is not UTF-8 with a byte-order mark and CR LF line ends" >&2
    exit 1
  fi
done < <(find "$app" -name '*.txt' -print0)
# The help of both programs offers no Linux-only option.
for program in treasure-cli treasure-editor; do
  help=$(wine_fixed "$app/$program.exe" --help 2>&1 </dev/null) || {
    echo "$program.exe --help failed: $help" >&2
    exit 1
  }
  if grep -Eq -- '--prefix|--choose-prefix|Wine' <<<"$help"; then
    echo "$program.exe --help offers what only Linux has:" >&2
    printf '%s\n' "$help" >&2
    exit 1
  fi
done

# A virtual display for Wine's window system.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
keep_wine_server

# Milliseconds from the start of PROGRAM ARGS... until a window of that process whose
# title holds TITLE is mapped; fails after 60 s. Wine marks each X window with the
# Unix process that made it (_NET_WM_PID), which is the one started here: a window
# left over from the run before can never be taken for this one. The program is
# ended afterwards.
time_to_window() {
  local title=$1
  shift
  local start now pid
  start=$(date +%s%N)
  # Started directly, not through wine_fixed: a function in the background runs in a
  # subshell of its own, whose number is not the program's.
  "${wine_command[@]}" "$@" >/dev/null 2>&1 </dev/null &
  pid=$!
  while [ -z "$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null)" ]; do
    now=$(date +%s%N)
    if [ $(((now - start) / 1000000)) -gt 60000 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "no window \"$title\" from $*" >&2
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.01
  done
  now=$(date +%s%N)
  echo $(((now - start) / 1000000))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

editor="$app/treasure-editor.exe"
# Wine's C locale is an English system, where the editor speaks English: the titles
# looked for are the Simplified Chinese ones.
echo "-- the edition dialog"
time_to_window '选择游戏语言版本' "$editor" --language zh_CN >/dev/null
echo "-- the main window on the game found through the registry and the documents folder"
time_to_window 'KDATA000.12T' "$editor" --language zh_CN --edition zh >/dev/null

# The edit-and-save tests of the window, on the real windows platform.
for test_program in build-windows/bin/ui_edit_commands_test.exe build-windows/bin/ui_save_commands_test.exe; do
  [ -f "$test_program" ] || continue
  echo "-- $(basename "$test_program") on the windows platform"
  # Wine passes QT_ variables only under the name WINEQT_. Only QtTest's own totals
  # count: a program Wine could not start may still exit with 0.
  report=$(WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1 \
    wine_fixed "$test_program" -silent 2>&1 | tr -d '\r') || true
  if ! grep -Eq 'Totals: [0-9]+ passed, 0 failed' <<<"$report"; then
    printf '%s\n' "$report" | grep -v '^QDEBUG' | tail -n 30 >&2
    exit 1
  fi
  grep -E '^Totals' <<<"$report"
done

# Qt's own texts in the window's language from the zip's translations: the window's
# language test, run from a copy of the unzipped folder on the real windows platform.
echo "-- Qt's own texts in Japanese, from the zip's translations"
copy="$WINEPREFIX/drive_c/zip-copy"
cp -r "$app" "$copy"
cp build-windows/bin/ui_language_test.exe build-windows/bin/Qt6Test.dll "$copy/"
report=$(WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1 \
  wine_fixed "$copy/ui_language_test.exe" qtTextsFollowWhereInstalled 2>&1 | tr -d '\r') || true
if ! grep -Eq 'Totals: [0-9]+ passed, 0 failed, 0 skipped' <<<"$report"; then
  printf '%s\n' "$report" | grep -v '^QDEBUG' | tail -n 30 >&2
  echo "Qt's translations from the zip are not used" >&2
  exit 1
fi
rm -rf "$copy"

# Nothing written into the program's folder by running it.
(cd "$app" && find . | sort) | diff -u "$work/unpacked.txt" - || {
  echo "running the editor changed its folder" >&2
  exit 1
}
cmp -s "$save" "$work/demo/drive_c/users/demo/Documents/KOEI/Nobunaga12 Tc/EDIT/SETDATA/KDATA000.12T" || {
  echo "starting and closing the editor changed the game's file" >&2
  exit 1
}

# An edit as a player makes it, with the keyboard, in the unzipped editor on the demo
# game: Ctrl+F, Down to the first treasure, Tab to its category and Right to the next
# one, Ctrl+Enter to apply it, Ctrl+S, Enter on the message. Exactly one
# byte of the file changes, and the native tool reads the change as made.
echo "-- a modify-and-save with the keyboard in the unzipped editor"
original="$work/demo/drive_c/users/demo/Documents/KOEI/Nobunaga12 Tc/EDIT/SETDATA/KDATA000.12T"
"${wine_command[@]}" "$editor" --language zh_CN --edition zh >/dev/null 2>&1 </dev/null &
editor_pid=$!
window=""
for _ in $(seq 600); do
  window=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name KDATA000 2>/dev/null | head -n 1 || true)
  [ -z "$window" ] || break
  sleep 0.1
done
[ -n "$window" ] || { echo "the editor's main window did not come up" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1
xdotool key ctrl+f Down Tab Right ctrl+Return ctrl+s
for _ in $(seq 200); do
  cmp -s "$save" "$original" || break
  sleep 0.1
done
sleep 0.5
xdotool key Return
kill "$editor_pid" 2>/dev/null || true
wait "$editor_pid" 2>/dev/null || true
changed=$(cmp -l "$original" "$save" | wc -l || true)
build/bin/treasure-cli list --edition zh "$original" >"$work/list-before.txt"
build/bin/treasure-cli list --edition zh "$save" >"$work/list-after.txt"
sed '1s/\t茶入\t/\t茶壺\t/' "$work/list-before.txt" >"$work/list-expected.txt"
if [ "$changed" != 1 ] || ! diff -u "$work/list-expected.txt" "$work/list-after.txt" >&2; then
  echo "the keyboard edit changed $changed bytes of the file, not the one of the first" \
    "treasure's category" >&2
  exit 1
fi
echo "-- one byte changed: the first treasure's category, 茶入 to 茶壺"

echo "-- start-up: process start to the first window (ms), 5 runs each"
# Beside the editor on the same drive, so that both load from alike places.
reference="$WINEPREFIX/drive_c/startup-reference"
mkdir -p "$reference"
# Stripped as the editor is, so that both load alike.
x86_64-w64-mingw32-strip -o "$reference/startup_reference.exe" build-windows/bin/startup_reference.exe
cp "$app"/*.dll "$reference/"
cp -r "$app/platforms" "$app/styles" "$reference/"
editor_times=()
reference_times=()
for _ in 1 2 3 4 5; do
  editor_times+=("$(time_to_window '选择游戏语言版本' "$editor" --language zh_CN)")
  reference_times+=("$(time_to_window 'startup-reference' "$reference/startup_reference.exe")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
editor_median=$(median "${editor_times[@]}")
reference_median=$(median "${reference_times[@]}")
echo "-- start-up: editor ${editor_times[*]} (median $editor_median), reference" \
  "${reference_times[*]} (median $reference_median), ratio" \
  "$(awk -v a="$editor_median" -v b="$reference_median" 'BEGIN { printf "%.2f", a / b }')"
echo "-- package: $(stat -c %s "$zip_file") bytes zipped, $(du -sb "$app" | cut -f1) bytes unpacked"
