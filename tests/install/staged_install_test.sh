#!/usr/bin/env bash
# staged_install_test.sh CMAKE BUILD_DIR MAKE_DEMO BINDIR DATADIR INSTALLED_DATADIR
#
# Installs BUILD_DIR into a staging folder, moves the installed tree to another name
# (so that no path of the build or of the install step can help it) and runs the
# installed treasure-cli on a demo prefix with the build folder out of its reach.
set -euo pipefail

cmake_program=$1 build_dir=$2 make_demo=$3 bindir=$4 datadir=$5 installed_datadir=$6
tables=(GBKN.dat JISN.dat GB.DAT BIG5.DAT)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake_program" --install "$build_dir" --prefix "$work/staging" >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
mv "$work/staging" "$work/moved"
root=$work/moved

[ -x "$root/$bindir/treasure-cli" ] || fail "no $bindir/treasure-cli in the installed tree"
for table in "${tables[@]}"; do
  [ -f "$root/$datadir/$table" ] || fail "no $datadir/$table in the installed tree"
  [ ! -e "$root/$bindir/$table" ] || fail "$table installed beside the programs"
done

"$make_demo" "$work/prefix" >/dev/null
cd "$work"
# An empty home, so that only the demo prefix can be found.
run_cli() { env -i PATH=/usr/bin:/bin HOME="$work/home" WINEPREFIX="$work/prefix" "$root/$bindir/treasure-cli" "$@"; }

for edition in ja zh; do
  run_cli list --edition "$edition" --locate >"$work/list.txt" 2>"$work/err.txt" ||
    { cat "$work/err.txt" >&2; fail "list --edition $edition failed"; }
  rows=$(wc -l <"$work/list.txt")
  [ "$rows" -ge 10 ] || fail "list --edition $edition gave $rows rows"
  # index, enabled, name, ... separated by tabs; the name decoded, not empty.
  awk -F'\t' 'NF < 8 || $3 == "" { bad = 1 } END { exit bad }' "$work/list.txt" ||
    fail "list --edition $edition has malformed rows: $(head -3 "$work/list.txt")"
done
run_cli --help >"$work/help.txt" || fail "--help failed"
grep -q "Usage: treasure-cli" "$work/help.txt" || fail "--help prints no usage"
# The editor's help needs no display (the environment has none): in a terminal over
# ssh, and for help2man, which makes the manual page from it.
env -i PATH=/usr/bin:/bin HOME="$work/home" "$root/$bindir/treasure-editor" --help \
  >"$work/editor-help.txt" 2>&1 || fail "treasure-editor --help failed: $(cat "$work/editor-help.txt")"
grep -q -- "--edition" "$work/editor-help.txt" || fail "treasure-editor --help names no --edition"

# Without share/, the message names every folder looked at. Skipped where this
# machine has an installation of its own in the configured folder, which would
# rightly be found.
if [ ! -e "$installed_datadir/GBKN.dat" ]; then
  mv "$root/$datadir" "$root/$datadir.away"
  if run_cli list --edition ja --locate >/dev/null 2>"$work/err.txt"; then
    fail "list succeeded without code tables"
  fi
  for folder in "$root/$bindir" "$root/$datadir" "$installed_datadir"; do
    grep -qF "\"$folder\"" "$work/err.txt" ||
      fail "the message does not name $folder: $(cat "$work/err.txt")"
  done
fi
echo "installed treasure-cli read its tables from $datadir"
