#!/usr/bin/env bash
# callgrind_cli.sh [BUILD_DIR]
#
# The instructions (valgrind --tool=callgrind) of treasure-cli's list and export of
# the full tables bench_cli measures, and of the plain read-and-print program, each
# started once the way bench_cli starts them, with the ratio to the plain program.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_cli" --write-fixture "$work"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null </dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p; s/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d , | tail -n 1
}

for edition in ja zh; do
  file=$work/full-$edition.12T
  plain=$(instructions "$build/bin/plain_list" "$file")
  printf '%-22s %12d\n' "plain/$edition" "$plain"
  for command in list export "export --format csv"; do
    # shellcheck disable=SC2086
    count=$(instructions "$build/bin/treasure-cli" $command --edition $edition "$file")
    printf '%-22s %12d  %.2fx\n' "${command/ --format /-}/$edition" "$count" \
      "$(echo "$count / $plain" | bc -l)"
  done
done
