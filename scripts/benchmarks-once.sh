# Shared by scripts/test.sh (the native benchmarks) and test.d/30-windows.sh (the
# Windows ones under Wine); sourced, not run.

# run_benchmarks_once FOLDER [RUNNER...]
# Runs every benchmark program in FOLDER (bench_*, bench_*.exe) once, briefly, through
# RUNNER when one is given (Wine, for Windows programs): no figure is judged here, but
# a benchmark that no longer starts or aborts on the way fails. Only Google
# Benchmark's table counts as a run, as a program Wine could not start may still exit
# with 0. Each program's output goes to <name>.log in FOLDER's parent, the build folder.
run_benchmarks_once() {
  local folder=$1
  shift
  local bench name log ran=0
  for bench in "$folder"/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    name=$(basename "$bench" .exe)
    log="$(dirname "$folder")/$name.log"
    if ! "$@" "$bench" --benchmark_min_time=0.001 >"$log" 2>&1 </dev/null ||
      ! grep -q '^Benchmark ' "$log"; then
      tail -n 20 "$log" >&2
      echo "$name failed" >&2
      return 1
    fi
    echo "-- $name ran"
    ran=$((ran + 1))
  done
  if [ "$ran" -eq 0 ]; then
    echo "no benchmark programs in $folder" >&2
    return 1
  fi
}
