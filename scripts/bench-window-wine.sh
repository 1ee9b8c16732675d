#!/usr/bin/env bash
# The window's benchmarks on Linux (build/) and under Wine (build-windows/) in one
# run, the two alternating program by program so that a change in the machine's load
# falls on both, and a table of the medians: benchmark, Linux, Wine, Wine/Linux.
# Each program runs every benchmark with a fixed minimum time, three repetitions a
# run; a figure is the median over the rounds of each run's median, in wall-clock
# milliseconds. Builds the programs first (and Qt for Windows and Google Benchmark for
# it when they are not cached).
#
#   scripts/bench-window-wine.sh [ROUNDS] [MIN_TIME] [WINDOWS_BUILD]
#
# 2 rounds, 0.5 s and build-windows/ by default. WINDOWS_BUILD names another folder
# configured with the windows preset. Both sides are optimised: build/ is
# RelWithDebInfo, the preset's build Release.
#
# A quiet machine gives figures worth comparing: the load average is printed with
# the table.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-prefix.sh

rounds=${1:-2}
min_time=${2:-0.5}
windows_build=${3:-build-windows}
benches=(bench_main_window bench_editing_session)
args=(--benchmark_min_time="$min_time" --benchmark_repetitions=3
  --benchmark_report_aggregates_only=true --benchmark_format=console --benchmark_color=false)

TREASURE_QT_WINDOWS="$(bash scripts/build-qt-windows.sh | tail -n 1)"
TREASURE_BENCHMARK_WINDOWS="$(bash scripts/build-benchmark-windows.sh | tail -n 1)"
export TREASURE_QT_WINDOWS TREASURE_BENCHMARK_WINDOWS
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
[ -f "$windows_build/CMakeCache.txt" ] || cmake --preset windows -B "$windows_build" >/dev/null
use_wine_of "$windows_build"
cmake --build build --target treasure_tables "${benches[@]}" >/dev/null
cmake --build "$windows_build" --target "${benches[@]}" >/dev/null

results="$(mktemp -d)"
trap 'remove_wine_prefix; rm -rf "$results"' EXIT
trap 'exit 1' INT TERM
new_wine_prefix
keep_wine_server
export LC_ALL=C.UTF-8

# run SIDE PROGRAM...: appends the program's table to SIDE.txt; its messages go to a
# log shown when it fails. Windows programs end their lines with CR LF; a program with
# a console reporter of its own may colour its table on Linux all the same.
run() {
  local side=$1
  shift
  if ! "$@" "${args[@]}" 2>"$results/log" </dev/null | sed 's/\r$//; s/\x1b\[[0-9;]*m//g' >>"$results/$side.txt"; then
    tail -n 20 "$results/log" >&2
    echo "$side: $* failed" >&2
    exit 1
  fi
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for round in $(seq "$rounds"); do
  for bench in "${benches[@]}"; do
    echo "-- round $round/$rounds: $bench" >&2
    QT_QPA_PLATFORM=offscreen run linux "build/bin/$bench"
    WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=/usr/share/fonts/opentype/noto \
      run wine wine_fixed "$windows_build/bin/$bench.exe"
  done
done

build_type() { sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$1/CMakeCache.txt"; }
echo "Linux: build/ ($(build_type build)); Wine: $windows_build/ ($(build_type "$windows_build"))," \
  "$("$wine" --version); min time ${min_time} s, 3 repetitions, $rounds rounds;" \
  "load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
# Google Benchmark's table (its CSV refuses counters that only some benchmarks have):
# name, wall-clock time and unit, CPU time and unit, iterations, counters.
awk '
  function ms(value, unit) {
    return unit == "ns" ? value / 1e6 : unit == "us" ? value / 1e3 : unit == "s" ? value * 1e3 : value
  }
  function median(list, count,   i, j, v, sorted) {
    for (i = 1; i <= count; i++) sorted[i] = list[i]
    for (i = 2; i <= count; i++) {
      v = sorted[i]
      for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
      sorted[j + 1] = v
    }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
  }
  FNR == 1 { side = FILENAME ~ /wine\.txt$/ ? "wine" : "linux" }
  $1 ~ /_median$/ {
    name = $1
    sub(/_median$/, "", name)
    if (!(name in seen)) { seen[name] = 1; order[++names] = name }
    key = side SUBSEP name
    values[key, ++count[key]] = ms($2, $3)
  }
  END {
    printf "%-36s %12s %12s %8s\n", "benchmark", "Linux ms", "Wine ms", "ratio"
    for (n = 1; n <= names; n++) {
      name = order[n]
      for (s = 1; s <= 2; s++) {
        side = s == 1 ? "linux" : "wine"
        key = side SUBSEP name
        delete list
        for (i = 1; i <= count[key]; i++) list[i] = values[key, i]
        figure[side] = count[key] ? median(list, count[key]) : -1
      }
      ratio = figure["linux"] > 0 && figure["wine"] >= 0 ? sprintf("%.2f", figure["wine"] / figure["linux"]) : "-"
      printf "%-36s %12.3f %12.3f %8s\n", name, figure["linux"], figure["wine"], ratio
    }
  }' "$results/linux.txt" "$results/wine.txt"
