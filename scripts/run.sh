#!/usr/bin/env bash
# Sets everything up and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
echo "The editor's window is not built yet; the build above made the core, the tables and the tests."
