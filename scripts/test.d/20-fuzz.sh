#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one for a bounded time from its seed
# corpus. The corpus is copied to a scratch folder first: what the fuzzer finds on
# its way stays out of the repository. Fails on the first crash, leak or timeout.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset fuzz
cmake --build --preset fuzz

# The archive reader faces the largest untrusted input, so it gets the longest run.
seconds_for() {
  case "$1" in
    fuzz_archive) echo 60 ;;
    *) echo 30 ;;
  esac
}

# Where each target's seeds live: fuzz/<subject>/corpus beside the target's source.
corpus_for() {
  local target="$1" dir
  for dir in fuzz/*/; do
    if [ -f "$dir/CMakeLists.txt" ] && grep -qw "$target" "$dir/CMakeLists.txt" &&
      [ -d "$dir/corpus" ]; then
      echo "$dir/corpus"
      return
    fi
  done
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

shopt -s nullglob
targets=(build-fuzz/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets were built" >&2
  exit 1
fi

# run_target TARGET: one target's run, its report kept in its scratch folder.
run_target() {
  local target=$1 name work seeds seconds
  name="$(basename "$target")"
  work="$scratch/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  seeds="$(corpus_for "$name")"
  if [ -n "$seeds" ]; then
    cp -R "$seeds/." "$work/corpus/"
  fi
  seconds="$(seconds_for "$name")"
  echo "-- $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" \
    >"$work/log" 2>&1
}

# report_target TARGET STATUS: its figures, or the failure with the crashing input.
report_target() {
  local name work
  name="$(basename "$1")"
  work="$scratch/$name"
  if [ "$2" -ne 0 ]; then
    tail -n 60 "$work/log" >&2
    for artifact in "$work/artifacts"/*; do
      [ -e "$artifact" ] || continue
      echo "crashing input ($(basename "$artifact")):" >&2
      od -A d -t x1 "$artifact" | head -n 20 >&2
    done
    echo "$name failed" >&2
    return 1
  fi
  echo "-- $name:" $(grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true)
}

# One target per core at a time: each fuzzer is a single process, and
# their times are wall-clock times.
pids=()
names=()
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  pids+=("$!")
  names+=("$target")
  running=$((running + 1))
done
failed=0
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  report_target "${names[$i]}" "$status" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "-- all fuzz targets ran clean"
