#!/bin/sh
# Times the folder window's quick compare of the selection over two trees of 100,000 files in
# 1,000 folders (the trees of bench/folders/compare.sh, made here when missing) against the
# headless contents report on the same trees, and prints the ratio (aim 1.5x or better).
# Usage: bench/ui/selection_compare.sh [build folder] [work folder]
# The build folder needs -DDUOVEX_BENCH=ON; the window runs under xvfb-run when it is installed.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
work=${2:-${TMPDIR:-/tmp}/duovex-bench-folders}
left=$work/left
right=$work/right

"$root/bench/folders/make_trees.sh" "$left" "$right"

home=$work/home-selection
mkdir -p "$home"
printf '[Rules]\nContents=f430;t8;s1F40A00;mE\n' > "$home/DUOVEX16.INI"
ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Warm the page cache, then time each once.
DUOVEX_HOME=$home "$build/duovex" --rules Contents --report "$left" "$right" >/dev/null || true
start=$(ms)
DUOVEX_HOME=$home "$build/duovex" --rules Contents --report "$left" "$right" >/dev/null || true
headless=$(( $(ms) - start ))

run=""
if command -v xvfb-run >/dev/null 2>&1; then run="xvfb-run -a"; else export QT_QPA_PLATFORM=offscreen; fi
line=$(DUOVEX_HOME=$home $run "$build/bench/bench_selection_compare" "$left" "$right" | grep '^selection compare:')
window=$(echo "$line" | sed 's/^selection compare: \([0-9]*\) ms.*/\1/')

echo "headless contents report: $headless ms"
echo "$line"
python3 -c "print(f'window / headless: {$window / max($headless, 1):.2f}x  (aim 1.5x or better)')"
