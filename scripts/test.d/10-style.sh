#!/usr/bin/env bash
# The code's form: every C++ file as clang-format lays it out (.clang-format), and
# every name by the naming rule (.clang-tidy, readability-identifier-naming), checked
# on the default build's compile commands. Needs the default build first.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "-- style: layout"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "-- style: names"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Checks the translation units of a build tree whose files lie under `pattern`, and the
# headers they include from the tree.
check_names() {
  local tree="$1" pattern="$2"
  if ! run-clang-tidy -p "$tree" -quiet -j "$(nproc)" "$PWD/$pattern/" >"$log" 2>&1 ||
    grep -q 'readability-identifier-naming' "$log"; then
    grep -E 'error:' "$log" | sort -u | head -50 >&2 || true
    echo "names that break the naming rule (see .clang-tidy), or code clang cannot read" >&2
    exit 1
  fi
}
check_names build "(src|tests|bench|tools)"
# The fuzz targets are only in the fuzz build; its configuration is all clang-tidy needs.
cmake --preset fuzz >/dev/null
check_names build-fuzz fuzz
