#!/usr/bin/env bash
# callgrind_start.sh [BUILD_DIR] [SECONDS]
#
# The instructions (valgrind --tool=callgrind) from process start until the window is
# painted and the program idle: the editor on the demo game (treasure-editor --edition
# ja --prefix DEMO) and the plain table window (plain_table_window), each started once
# on the offscreen platform with a home of its own, as bench_window_start starts them,
# and ended after SECONDS (20 by default: long enough under valgrind for the first
# paint and more). Prints both counts and the editor's as a multiple of the plain
# window's. The goal: at most 1.5 times.
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/treasure-make-demo" "$work/prefix" >/dev/null

# Runs the program under callgrind until the time is up; callgrind gives its count when
# the program ends on SIGTERM.
instructions() {
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  HOME=$home XDG_CONFIG_HOME=$home/.config LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" >"$home/log" 2>&1 </dev/null &
  local pid=$!
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$home/log" | tail -n 1
}

plain=$(instructions "$build/bin/plain_table_window")
editor=$(instructions "$build/bin/treasure-editor" --edition ja --prefix "$work/prefix")
printf '%-22s %12d\n' plain_table_window "$plain"
printf '%-22s %12d  %.2fx\n' treasure-editor "$editor" "$(echo "$editor / $plain" | bc -l)"
