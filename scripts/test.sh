#!/usr/bin/env bash
# Sets everything up and runs every test: the default build and a short run of every
# benchmark, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the steps in scripts/test.d
# (the code's layout and names, fuzzing, the Windows build under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/benchmarks-once.sh

run_started=$(date +%s)
step_started=$run_started
# Ends the step that is running: prints its time, for the figures of the run.
step_done() {
  local now
  now=$(date +%s)
  echo "-- step time: $1 $((now - step_started))s"
  step_started=$now
}

bash scripts/install-deps.sh
step_done "dependencies"
export QT_QPA_PLATFORM=offscreen
# The tests run side by side, one per core: each has folders of its own.
jobs=$(nproc)

echo "== default build"
cmake --preset default
cmake --build --preset default
step_done "default build"
ctest --preset default -j "$jobs"
step_done "default tests"

# Every benchmark once, briefly: no figure is judged here, but a benchmark that no
# longer starts or aborts on the way fails the run.
echo "== benchmarks, once each"
run_benchmarks_once build/bin
step_done "benchmarks"

echo "== sanitizer build"
cmake --preset asan
cmake --build --preset asan
step_done "sanitizer build"
ctest --preset asan -j "$jobs"
step_done "sanitizer tests"

for step in scripts/test.d/*.sh; do
  [ -e "$step" ] || continue
  echo "== $step"
  bash "$step"
  step_done "$(basename "$step" .sh)"
done
echo "== all tests passed in $(($(date +%s) - run_started))s"
