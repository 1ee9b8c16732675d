#!/usr/bin/env bash
# Sets everything up and runs every test: the default build, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the steps in scripts/test.d
# (fuzzing, the Windows build under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== default build"
cmake --preset default
cmake --build --preset default
ctest --preset default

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
