# Sourced by the timing scripts, run from the source folder.

# The two cores a run is pinned to (the machine CI and users run on has two): CORES, or the first
# two this shell may use.
bench_cores() {
  echo "${CORES:-$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')}"
}

# Makes BUILD a Release tree with the benchmarks (configured once; ccache when there is one) and
# builds the targets named after it, JOBS at a time when JOBS is set.
bench_build() {
  local build=$1
  shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON -DDUOVEX_TESTS=OFF \
      "${launcher[@]}" >/dev/null
  else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON >/dev/null
  fi
  cmake --build "$build" ${JOBS:+-j "$JOBS"} --target "$@" >/dev/null
}

# The mean times in milliseconds of the first two commands of a hyperfine --export-json file,
# on one line: `read -r first second < <(bench_means "$json")`.
bench_means() {
  python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["results"]
print(r[0]["mean"] * 1000, r[1]["mean"] * 1000)' "$1"
}
