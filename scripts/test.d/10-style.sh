#!/usr/bin/env bash
# The code's form: every C++ file as clang-format lays it out (.clang-format), and
# every name by the naming rule (.clang-tidy, readability-identifier-naming), checked
# on the default build's compile commands. Needs the default build first.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "-- style: layout"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "-- style: names"
# Every translation unit of the build, and the headers they include from the tree.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p build -quiet -j "$(nproc)" "$PWD/(src|tests|bench|fuzz|tools)/" >"$log" 2>&1 ||
  grep -q 'readability-identifier-naming' "$log"; then
  grep -E 'error:' "$log" | sort -u | head -50 >&2 || true
  echo "names that break the naming rule (see .clang-tidy), or code clang cannot read" >&2
  exit 1
fi
