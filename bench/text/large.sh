#!/usr/bin/env bash
# Large pairs against GNU diff: two identical 200 MB texts (2.8 million lines) and two 1-million-
# line texts with 1% of the lines changed. Prints the time of `duovex --diff` and of what opening
# the pair in the viewer does besides painting (bench_viewer_load: loading, alignment, display
# list), of diff, the ratios, and the peak memory against the two files' size. Aims: the viewer
# on the identical pair within 3x diff and at most 1.5x the files' size in memory; --diff on the
# changed pair within 1.5x diff.
# Usage: bench/text/large.sh [BUILD_FOLDER]   (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON -DDUOVEX_TESTS=OFF >/dev/null
cmake --build "$build" --target duovex bench_viewer_load >/dev/null
pairs=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$pairs" "$home"' EXIT
python3 - "$pairs" <<'PY'
import random, sys
out = sys.argv[1]
random.seed(5)
def line(i):
    return f"{'  ' * (i % 4)}value{i} := compute({(i * 7919) % 1000}, item{i % 97}); // {i * 31:027d}\n"
with open(f"{out}/identical.left", "w") as left:
    for start in range(0, 2_800_000, 100_000):
        left.write("".join(line(i) for i in range(start, start + 100_000)))
lines = [line(i) for i in range(1_000_000)]
open(f"{out}/changed.left", "w").write("".join(lines))
for at in random.sample(range(len(lines)), len(lines) // 100):
    lines[at] = f"changed line {at}\n"
open(f"{out}/changed.right", "w").write("".join(lines))
PY
cp "$pairs/identical.left" "$pairs/identical.right"
export DUOVEX_HOME=$home
"$build/duovex" --diff "$pairs/changed.left" "$pairs/changed.left" >/dev/null || true  # settings

# Elapsed seconds and peak resident kB of one run.
seconds() {
  local f
  f=$(mktemp)
  /usr/bin/time -o "$f" -f '%e %M' "$@" >/dev/null 2>&1 || true
  tail -n 1 "$f"
  rm -f "$f"
}
printf '%-10s %-7s %10s %10s %7s %12s %12s\n' pair run seconds diff_s ratio peak_kB files_kB
for pair in identical changed; do
  read -r theirs _ < <(seconds diff "$pairs/$pair.left" "$pairs/$pair.right")
  files=$(( ($(stat -c %s "$pairs/$pair.left") + $(stat -c %s "$pairs/$pair.right")) / 1024 ))
  for run in diff viewer; do
    if [ "$run" = diff ]; then
      read -r ours peak < <(seconds "$build/duovex" --diff "$pairs/$pair.left" "$pairs/$pair.right")
    else
      read -r ours peak < <(seconds "$build/bench/bench_viewer_load" "$pairs/$pair.left" "$pairs/$pair.right")
    fi
    printf '%-10s %-7s %10s %10s %7s %12s %12s\n' "$pair" "$run" "$ours" "$theirs" \
      "$(python3 -c "print(round($ours / max($theirs, 0.01), 2))")" "$peak" "$files"
  done
done
