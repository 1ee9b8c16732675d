#!/usr/bin/env bash
# Sets everything up and runs every test: the default build and a short run of every
# benchmark, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the steps in scripts/test.d
# (fuzzing, the Windows build under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== default build"
cmake --preset default
cmake --build --preset default
ctest --preset default

# Every benchmark once, briefly: no figure is judged here, but a benchmark that no
# longer starts or aborts on the way fails the run.
echo "== benchmarks, once each"
for bench in build/bin/bench_*; do
  [ -x "$bench" ] || continue
  if ! "$bench" --benchmark_min_time=0.001 >"build/$(basename "$bench").log" 2>&1; then
    tail -n 20 "build/$(basename "$bench").log" >&2
    echo "$(basename "$bench") failed" >&2
    exit 1
  fi
  echo "-- $(basename "$bench") ran"
done

echo "== sanitizer build"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

for step in scripts/test.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== $step"
  bash "$step"
done
echo "== all tests passed"
