#!/usr/bin/env bash
# The checks beside the tests: formatting, the engine's layers, short runs of every fuzz target
# and clang-tidy over the engine. Any finding fails. scripts/setup.sh installs what they need.
# Usage: scripts/ci_checks.sh [FUZZ_RUNS]   (inputs per fuzz target, default 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
runs=${1:-100000}
jobs=$(nproc)
pick() { for tool in "$@"; do command -v "$tool" >/dev/null && { echo "$tool"; return; }; done; echo "$1"; }
format=$(pick clang-format-14 clang-format)
tidy=$(pick clang-tidy-14 clang-tidy)
cxx=$(pick clang++-14 clang++)
cc=$(pick clang-14 clang)

started=$SECONDS
step() { printf '== [%ss] %s\n' "$((SECONDS - started))" "$*"; }

step "format: $format --dry-run -Werror over every tracked .cpp, .h and .c"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 "$format" --dry-run -Werror

step "layers: scripts/check_layers.sh"
scripts/check_layers.sh

# The tests that start the real program once more, on the program as users build it
# (scripts/run.sh's build type, no sanitizers): only there does the program carry its own C++
# runtime and export just the engine, which those tests (label "program": install, difftool,
# mergetool, window symbols) check. Only what they need is built: the program, the window library
# and their test programs (target duovex_program_tests).
step "program and slow tests: build-user (RelWithDebInfo, as scripts/run.sh builds it)"
cmake -S . -B build-user -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-user --target duovex_program_tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-user -L 'program|slow' --output-on-failure -j "$jobs"

# The benchmarks are built, not run, so that a change breaking one fails here. They go into a tree
# that is already built with the window library (the tests' build-check, else build), switched to
# -DDUOVEX_BENCH=ON for this build and back afterwards: only the bench_* programs are compiled.
bench_tree=""
for tree in build-check build; do
  if grep -qs '^DUOVEX_WINDOWS:BOOL=ON' "$tree/CMakeCache.txt"; then bench_tree=$tree && break; fi
done
if [ -z "$bench_tree" ]; then
  bench_tree=build-check
  cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUOVEX_SANITIZE=ON -DDUOVEX_WERROR=ON \
    >/dev/null
fi
bench_was=$(sed -n 's/^DUOVEX_BENCH:BOOL=//p' "$bench_tree/CMakeCache.txt")
step "benchmarks: every bench target in $bench_tree, built only"
cmake -S . -B "$bench_tree" -DDUOVEX_BENCH=ON >/dev/null
bench_built=0
cmake --build "$bench_tree" --target duovex_bench || bench_built=$?
[ "${bench_was:-OFF}" = ON ] || cmake -S . -B "$bench_tree" -DDUOVEX_BENCH=OFF >/dev/null
[ "$bench_built" -eq 0 ] || { echo "a benchmark does not build" >&2; exit 1; }

# The fuzz tree: the engine and the targets only, built with clang. Its compilation database
# also serves clang-tidy, which understands clang's flags.
step "fuzz targets: build-fuzz ($cxx)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_C_COMPILER="$cc" -DDUOVEX_FUZZ=ON -DDUOVEX_TESTS=OFF -DDUOVEX_WINDOWS=OFF \
  -DDUOVEX_WERROR=ON >/dev/null
cmake --build build-fuzz --target duovex_fuzz

# A fixed seed and count of inputs: the same inputs on every run, a few seconds each. Longer
# searches are for a person with time (README); a failure they find is fixed, not left to chance.
# They run one after another beside clang-tidy, which takes the cores meanwhile.
step "fuzz smoke runs: $runs inputs each from the seeds (-seed=1), beside clang-tidy"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fuzz_targets=(settings_reader:corpus/settings session_string:corpus/session szdd_decoder:
  rules_parsers:corpus/rules line_store_sync:text/corpus/line_store_sync
  compare_lines:text/corpus/compare_lines form_converter:text/corpus/form_converter
  text_save:text/corpus/text_save text_encoding:text/corpus/text_encoding)
# Each target TARGET:SEEDS (a folder under fuzz/, or nothing) leaves $scratch/TARGET.log and its
# exit status in $scratch/TARGET.status.
(
  for target in "${fuzz_targets[@]}"; do
    name=${target%%:*}
    seeds=${target#*:}
    # New inputs go to a scratch folder; the seeds are only read.
    mkdir -p "$scratch/$name"
    dirs=("$scratch/$name")
    [ -n "$seeds" ] && dirs+=("fuzz/$seeds")
    status=0
    build-fuzz/fuzz/"$name" -seed=1 -runs="$runs" -artifact_prefix="$scratch/$name-" "${dirs[@]}" \
      >"$scratch/$name.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$name.status"
  done
) &
fuzz_runs=$!

step "clang-tidy ($tidy) over the engine, $jobs at a time"
# The engine: src/ without the window code (ui/, <folder>/ui/, platform/qt/). Findings are errors
# (.clang-tidy); the compiler's count of the warnings it left out ("N warnings generated.") is
# dropped from the output.
tidy_status=0
git ls-files -z 'src/*.cpp' | grep -zv -e '/ui/' -e '^src/platform/qt/' |
  xargs -0 -n 4 -P "$jobs" "$tidy" -p build-fuzz --quiet >"$scratch/tidy.log" 2>&1 || tidy_status=$?
grep -vE '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$' "$scratch/tidy.log" || true
[ "$tidy_status" -eq 0 ] && echo "clang-tidy: no finding"

step "fuzz smoke runs: the results"
wait "$fuzz_runs"
fuzz_failed=""
for target in "${fuzz_targets[@]}"; do
  name=${target%%:*}
  if [ "$(cat "$scratch/$name.status")" = 0 ]; then
    echo "$name: $(grep -oE '^#[0-9]+' "$scratch/$name.log" | tail -n 1 | tr -d '#') runs, no failure"
  else
    tail -n 40 "$scratch/$name.log"
    echo "fuzz target $name failed; the input is in the log above" >&2
    fuzz_failed+=" $name"
  fi
done
[ "$tidy_status" -eq 0 ] || { echo "clang-tidy: findings above" >&2; exit 1; }
[ -z "$fuzz_failed" ] || exit 1
echo "all checks passed in $((SECONDS - started))s"
