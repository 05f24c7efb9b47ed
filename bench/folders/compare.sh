#!/bin/sh
# Times the headless folder report over two trees of 100,000 files in 1,000 folders against the
# peers: `find` listing both trees (the floor: listing and reading attributes) under the default
# rules, and `diff -rq` under a rules set that compares contents. Prints the ratios and the peak
# memory per listed entry.
# Usage: bench/folders/compare.sh [path/to/duovex] [work folder]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=${1:-$root/build/duovex}
work=${2:-${TMPDIR:-/tmp}/duovex-bench-folders}
left=$work/left
right=$work/right

"$root/bench/folders/make_trees.sh" "$left" "$right"
entries=$(find "$left" "$right" | wc -l)

home_default=$work/home-default
home_contents=$work/home-contents
mkdir -p "$home_default" "$home_contents"
printf '[Rules]\nContents=f430;t8;s1F40A00;mE\n' > "$home_contents/DUOVEX16.INI"

json=$work/hyperfine.json
hyperfine -N -i --warmup 1 --runs 5 --export-json "$json" \
  -n find "find $left $right -printf '%p %s %T@\n'" \
  -n report "env DUOVEX_HOME=$home_default $exe --report $left $right" \
  -n diff "diff -rq $left $right" \
  -n report-contents "env DUOVEX_HOME=$home_contents $exe --rules Contents --report $left $right"

peak() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ {print $6}'
}
kb_default=$(DUOVEX_HOME=$home_default peak "$exe" --report "$left" "$right")
kb_contents=$(DUOVEX_HOME=$home_contents peak "$exe" --rules Contents --report "$left" "$right")

python3 - "$json" "$entries" "$kb_default" "$kb_contents" <<'PY'
import json, sys
runs = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
entries, kb1, kb2 = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
print(f"entries listed (both sides): {entries}")
print(f"report / find            : {runs['report'] / runs['find']:.2f}x  (aim 0.8x or better)")
print(f"report-contents / diff -rq: {runs['report-contents'] / runs['diff']:.2f}x  (aim 0.7x or better)")
print(f"peak memory per entry    : {kb1 * 1024 / entries:.0f} bytes (default rules), "
      f"{kb2 * 1024 / entries:.0f} bytes (contents)")
PY
