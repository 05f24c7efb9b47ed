#!/usr/bin/env bash
# Times `duovex --diff` against GNU diff on the generated 30,000-line pairs with hyperfine, prints
# the ratios, and measures the peak memory of each comparison with /usr/bin/time -v.
# Usage: [CORES=2,3] bench/text/diff.sh [BUILD_FOLDER]   (default build-bench, configured with
# -DDUOVEX_BENCH=ON); CORES pins both commands to those cores, as on a two-core machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
. bench/common.sh
build=${1:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON -DDUOVEX_TESTS=OFF >/dev/null
cmake --build "$build" --target duovex bench_make_pairs >/dev/null
pairs=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$pairs" "$home"' EXIT
"$build/bench/bench_make_pairs" "$pairs"
export DUOVEX_HOME=$home
"$build/duovex" --diff "$pairs/identical.left" "$pairs/identical.right" >/dev/null || true  # writes the settings file

printf '%-10s %-10s %12s %12s %8s %12s\n' pair rules duovex_ms diff_ms ratio peak_kB
for pair in identical changed moved empty; do
  for rules in "<default>" Pascal; do
    json=$(mktemp)
    ${CORES:+taskset -c "$CORES"} hyperfine -N --warmup 2 --min-runs 10 -i --export-json "$json" \
      "$build/duovex --rules $rules --diff $pairs/$pair.left $pairs/$pair.right" \
      "diff $pairs/$pair.left $pairs/$pair.right" >/dev/null 2>&1
    read -r ours theirs < <(bench_means "$json")
    rm -f "$json"
    peak=$( { /usr/bin/time -v "$build/duovex" --rules "$rules" --diff "$pairs/$pair.left" "$pairs/$pair.right" >/dev/null || true; } 2>&1 |
      awk -F: '/Maximum resident/ {gsub(/ /, "", $2); print $2}')
    printf '%-10s %-10s %12.2f %12.2f %8.2f %12s\n' "$pair" "$rules" "$ours" "$theirs" \
      "$(python3 -c "print($ours / $theirs)")" "$peak"
  done
done
