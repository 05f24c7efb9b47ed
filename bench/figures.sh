#!/usr/bin/env bash
# Every speed figure of the headless modes in one run and one table: for each row the peer
# command's time, ours, the ratio (ours / peer, below 1 is faster than the peer), the aim and
# whether it is met. Everything runs pinned to two cores (`taskset -c`), as on the 2-core machines
# CI and users run on: CORES names them (default the first two this shell may use).
# The inputs are made once under WORK (default $TMPDIR/duovex-figures, about 2.2 GB): the
# 30,000-line pairs of bench/text/make_pairs.cpp, the 100,000-file trees of
# bench/folders/make_trees.sh, and, as bench/content/compare.sh makes them, two 4 KB files and an
# identical 1 GiB pair. When bench/text/heavy.sh exists, its rows (blank-line-heavy pairs under
# each built-in rules set, against diff) are added with the aim 10. The rows marked "peak MB" are
# peak resident memory (/usr/bin/time), in megabytes, of the same pinned runs.
# Usage: bench/figures.sh [BUILD]   (default build-bench: Release with -DDUOVEX_BENCH=ON, made
# here when missing). Takes several minutes; the exit status is 0 whatever the verdicts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build-bench}
work=${WORK:-${TMPDIR:-/tmp}/duovex-figures}
. bench/common.sh
cores=$(bench_cores)
for tool in hyperfine taskset cmp diff find python3; do
  command -v "$tool" >/dev/null || { echo "figures.sh needs $tool" >&2; exit 2; }
done

echo "building duovex in $build" >&2
bench_build "$build" duovex bench_make_pairs
exe=$(realpath "$build/duovex")

# The inputs, each made once.
mkdir -p "$work/pairs"
if [ ! -f "$work/pairs/moved.right" ]; then
  echo "making the text pairs" >&2
  "$build/bench/bench_make_pairs" "$work/pairs"
fi
if [ ! -d "$work/trees/right" ]; then
  echo "making the 100,000-file trees" >&2
  bench/folders/make_trees.sh "$work/trees/left" "$work/trees/right"
fi
content=$work/content
mkdir -p "$content"
if [ ! -f "$content/big1" ] || [ "$(stat -c %s "$content/big1")" -ne 1073741824 ]; then
  echo "making the 1 GiB pair" >&2
  head -c 1073741824 /dev/urandom >"$content/big1"
  rm -f "$content/big2"
fi
[ -f "$content/big2" ] || cp "$content/big1" "$content/big2"
[ -f "$content/small2" ] || { head -c 4096 "$content/big1" >"$content/small1" && cp "$content/small1" "$content/small2"; }

# Settings folders: the built-in rules sets (written by the first run), and a contents rules set.
home_default=$work/home-default
home_contents=$work/home-contents
mkdir -p "$home_default" "$home_contents"
printf '[Rules]\nContents=f430;t8;s1F40A00;mE\n' >"$home_contents/DUOVEX16.INI"
DUOVEX_HOME=$home_default "$exe" --compare "$content/small1" "$content/small2" >/dev/null || true

rows=$work/rows.tsv
: >"$rows"
: >"$work/hyperfine.log"
# measure LABEL PEER_NAME AIM WARMUP RUNS HOME PEER_COMMAND OUR_COMMAND: both commands timed by
# hyperfine in one run on the two cores; the medians go to the rows file. Exit statuses 0 and 1
# (same, different) are the commands' results; a failure (2 or more) stops the run.
measure() {
  local label=$1 peer=$2 aim=$3 warmup=$4 runs=$5 home=$6 json=$work/last.json command status
  echo "timing: $label" >&2
  for command in "$7" "$8"; do
    status=0
    DUOVEX_HOME=$home eval "$command" >/dev/null || status=$?
    [ "$status" -lt 2 ] || { echo "failed with exit status $status: $command" >&2; exit 1; }
  done
  if ! DUOVEX_HOME=$home taskset -c "$cores" hyperfine -N -i --style basic --warmup "$warmup" \
    --runs "$runs" --export-json "$json" "$7" "$8" >>"$work/hyperfine.log" 2>&1; then
    tail -n 20 "$work/hyperfine.log" >&2
    exit 1
  fi
  python3 - "$json" "$label" "$peer" "$aim" >>"$rows" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
print("\t".join(sys.argv[2:4] + [f"{r[0]['median'] * 1000:.3f}", f"{r[1]['median'] * 1000:.3f}",
                                 sys.argv[4]]))
PY
}

# measure_memory LABEL PEER_NAME AIM HOME PEER_COMMAND OUR_COMMAND: the peak resident memory of
# each command, the largest of three interleaved runs on the two cores, in MB.
measure_memory() {
  local label=$1 peer=$2 aim=$3 home=$4 round command kb peak_peer=0 peak_ours=0
  echo "measuring memory: $label" >&2
  if [ ! -x /usr/bin/time ]; then
    printf '%s\t%s\t\t\t%s\n' "$label" "$peer" "$aim" >>"$rows"
    return
  fi
  for round in 1 2 3; do
    for command in "$5" "$6"; do
      # The commands exit 1 for a difference: only time's last line is wanted.
      kb=$({ DUOVEX_HOME=$home taskset -c "$cores" /usr/bin/time -f %M sh -c "exec $command" \
        2>&1 >/dev/null || true; } | tail -n 1)
      if [ "$command" = "$5" ]; then
        if [ "$kb" -gt "$peak_peer" ]; then peak_peer=$kb; fi
      elif [ "$kb" -gt "$peak_ours" ]; then
        peak_ours=$kb
      fi
    done
  done
  awk -v l="$label" -v p="$peer" -v a="$peak_peer" -v o="$peak_ours" -v aim="$aim" \
    'BEGIN { printf "%s\t%s\t%.3f\t%.3f\t%s\n", l, p, a / 1024, o / 1024, aim }' >>"$rows"
}

p=$work/pairs
t=$work/trees
c=$content
measure "--diff, 30,000 lines, identical" diff 1.0 5 100 "$home_default" \
  "diff $p/identical.left $p/identical.right" "$exe --diff $p/identical.left $p/identical.right"
measure "--diff, 30,000 lines, 1% changed" diff 0.8 5 100 "$home_default" \
  "diff $p/changed.left $p/changed.right" "$exe --diff $p/changed.left $p/changed.right"
measure "--diff, 30,000 lines, 500-line block moved" diff 1.0 5 100 "$home_default" \
  "diff $p/moved.left $p/moved.right" "$exe --diff $p/moved.left $p/moved.right"
if [ ! -f "$work/blank.right" ]; then
  echo "making the pair of 2^24 blank lines" >&2
  head -c 16777216 /dev/zero | tr '\0' '\n' >"$work/blank.left"
  cp "$work/blank.left" "$work/blank.right"
fi
measure_memory "--diff, 30,000 lines, 1% changed (peak MB)" diff 1.0 "$home_default" \
  "diff $p/changed.left $p/changed.right" "$exe --diff $p/changed.left $p/changed.right"
measure_memory "--diff, 2^24 blank lines, identical (peak MB)" diff 1.0 "$home_default" \
  "diff $work/blank.left $work/blank.right" "$exe --diff $work/blank.left $work/blank.right"
measure "--rules Contents --report, 100,000 files" "diff -rq" 0.7 2 8 "$home_contents" \
  "diff -rq $t/left $t/right" "$exe --rules Contents --report $t/left $t/right"
measure "--compare, two 4 KB files" cmp 1.0 50 1000 "$home_default" \
  "cmp $c/small1 $c/small2" "$exe --compare $c/small1 $c/small2"
cat "$c/big1" "$c/big2" >/dev/null # into the page cache
measure "--compare, identical 1 GiB pair, cached" cmp 0.35 2 15 "$home_default" \
  "cmp $c/big1 $c/big2" "$exe --compare $c/big1 $c/big2"
measure "--report, 100,000 files, default rules" "find -printf" 0.8 2 8 "$home_default" \
  "find $t/left $t/right -printf '%p %s %T@\n'" "$exe --report $t/left $t/right"

# bench/text/heavy.sh DUOVEX prints its own table (CORES and WORK passed on); its rows are read
# by the names of its header's columns: the one holding "ratio", the peer's ("diff" or "peer"),
# ours ("duovex" or "ours", else the first other number); the leading columns that are not
# numbers name the row. Times in columns named "seconds" or ending in _s are seconds, others ms.
if [ -f bench/text/heavy.sh ]; then
  echo "timing: bench/text/heavy.sh" >&2
  if CORES=$cores WORK=$work/heavy taskset -c "$cores" bash bench/text/heavy.sh "$exe" \
    >"$work/heavy.out" 2>"$work/heavy.err"; then
    python3 - "$work/heavy.out" >>"$rows" <<'PY'
import re, sys
lines = [l.split() for l in open(sys.argv[1]) if l.strip()]
def number(text):
    try:
        return float(text.rstrip("x"))
    except ValueError:
        return None
found = False
header = None
for tokens in lines:
    names = [t.lower() for t in tokens]
    if any("ratio" in n for n in names) and not any(number(t) is not None for t in tokens):
        header = names
        continue
    if not header or len(tokens) != len(header):
        continue
    ratio = next(i for i, n in enumerate(header) if "ratio" in n)
    peer = next((i for i, n in enumerate(header)
                 if "duovex" not in n and ("diff" in n or "peer" in n or "theirs" in n)), None)
    ours = next((i for i, n in enumerate(header) if "duovex" in n or "ours" in n),
                next((i for i, t in enumerate(tokens)
                      if i not in (peer, ratio) and number(t) is not None), None))
    if number(tokens[ratio]) is None or ours is None or peer is None:
        continue
    scale = lambda i: 1000.0 if re.search(r"(_s|seconds)$", header[i]) else 1.0
    label = " ".join(t for t in tokens[:min(ratio, ours, peer)] if number(t) is None)
    print("\t".join([f"heavy.sh: {label}", "diff", f"{number(tokens[peer]) * scale(peer):.3f}",
                     f"{number(tokens[ours]) * scale(ours):.3f}", "10"]))
    found = True
if not found:
    print("\t".join([f"heavy.sh: table not understood, see {sys.argv[1]}", "diff", "", "", "10"]))
PY
  else
    printf 'heavy.sh: failed, see %s\tdiff\t\t\t10\n' "$work/heavy.err" >>"$rows"
  fi
fi

echo
echo "Duovex $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), on cores $cores;" \
  "median times in ms, peak memory in MB; ratio = ours / peer"
python3 - "$rows" <<'PY'
import sys
rows = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if l.strip()]
width = max(len(r[0]) for r in rows)
print(f"{'figure':<{width}}  {'peer':<12} {'peer':>9} {'ours':>9} {'ratio':>7} {'aim':>7}  verdict")
for label, peer, theirs, ours, aim in rows:
    if not theirs or not ours:
        print(f"{label:<{width}}  {peer:<12} {'':>9} {'':>9} {'':>7} {'<=' + aim:>7}  not measured")
        continue
    ratio = float(ours) / float(theirs)
    verdict = "met" if ratio <= float(aim) else "not met"
    print(f"{label:<{width}}  {peer:<12} {float(theirs):9.2f} {float(ours):9.2f} {ratio:7.2f} "
          f"{'<=' + aim:>7}  {verdict}")
PY
