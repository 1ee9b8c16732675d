#!/usr/bin/env bash
# deb_package_test.sh CPACK BUILD_DIR [LINTIAN [only-qt]]
#
# Makes the Debian package from BUILD_DIR into a folder of the test's own and checks
# that it holds what an installation needs and depends on the libraries the
# programs link, as dpkg-shlibdeps found them: Qt, the C++ runtime and yaml-cpp (for
# the launchers' files), nothing else (ICU and OpenCC are inputs of the build only). With only-qt, anything else fails
# the test; sanitizer builds, which are never shipped, depend on their run-time
# libraries too. Then that lintian, when given, finds nothing to say of it, neither
# an error nor a warning.
set -euo pipefail

cpack_program=$1 build_dir=$2 lintian=${3:-} only_qt=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack_program" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work" -maxdepth 1 -name 'treasure-editor_*.deb')
[ -n "$deb" ] || fail "no treasure-editor_*.deb in $(ls "$work")"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents.txt"
id=org.treasureeditor.TreasureEditor
for path in ./usr/bin/treasure-editor ./usr/bin/treasure-cli \
  ./usr/share/treasure-editor/{GBKN.dat,JISN.dat,GB.DAT,BIG5.DAT} \
  ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  ./usr/share/doc/treasure-editor/{copyright,changelog.Debian.gz} \
  ./usr/share/man/man1/treasure-{editor,cli}.1.gz; do
  grep -qxF "$path" "$work/contents.txt" || fail "$path is not in the package"
done
# Nothing of the build's own: no tests, benchmarks or tools.
if grep -vE '^\./usr/(bin/treasure-(editor|cli)|share/(treasure-editor|applications|metainfo|icons|doc/treasure-editor|lintian/overrides/treasure-editor|man/man1/treasure-(editor|cli)\.1\.gz)(/|$))|/$' \
  "$work/contents.txt"; then
  fail "the package holds more than the programs and their files"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
if [ "$only_qt" = only-qt ]; then
  for dependency in ${depends//,/ }; do
    case $dependency in
    libc6 | libgcc-s1 | libstdc++6 | libqt6core6 | libqt6gui6 | libqt6widgets6 | qt6-qpa-plugins) ;;
    libyaml-cpp*) ;; # the launchers' YAML files, read where the game is looked for
    libpng16-16 | libturbojpeg0) ;; # the images `picture set` reads
    \(* | *\)) ;; # the versions
    *) fail "Depends holds $dependency besides Qt and the C++ runtime: $depends" ;;
    esac
  done
  # The libraries the programs name themselves: the command-line tool needs the C++
  # runtime and the image readers alone, the editor Qt besides.
  command -v readelf >/dev/null || fail "readelf (binutils) is missing"
  dpkg-deb -x "$deb" "$work/unpacked"
  needed() { readelf -d "$work/unpacked/usr/bin/$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | xargs; }
  for program in treasure-cli treasure-editor; do
    for library in $(needed $program); do
      case $program:$library in
      *:libstdc++.so.* | *:libm.so.* | *:libgcc_s.so.* | *:libc.so.* | *:libyaml-cpp.so.*) ;;
      treasure-cli:libpng16.so.* | treasure-cli:libturbojpeg.so.*) ;;
      treasure-editor:libQt6Core.so.* | treasure-editor:libQt6Gui.so.* | treasure-editor:libQt6Widgets.so.*) ;;
      *) fail "$program needs $library besides Qt and the C++ runtime: $(needed $program)" ;;
      esac
    done
  done
fi
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"

if [ -n "$lintian" ]; then
  # Everything lintian reports at its default level (errors and warnings) fails.
  if ! "$lintian" --fail-on error,warning "$deb" >"$work/lintian.txt" 2>"$work/lintian-err.txt" ||
    [ -s "$work/lintian.txt" ]; then
    cat "$work/lintian.txt" "$work/lintian-err.txt" >&2
    fail "lintian has something to say of $(basename "$deb")"
  fi
  echo "lintian: nothing to say of $(basename "$deb")"
fi
echo "package $(basename "$deb"): Depends: $depends"
