#!/usr/bin/env bash
# Every speed figure of the headless modes in one run and one table: for each row the peer
# command's time, ours, the ratio (ours / peer, below 1 is faster than the peer) and its aim, the
# same for CPU time (user and system, all threads), and for the text pairs the changed lines
# against GNU diff's. The two commands of a row run in turn, run by run (bench/interleave.py), so
# a load drifting on a shared machine weighs on both alike. Everything runs pinned to two cores
# (`taskset -c`), as on the 2-core machines CI and users run on: CORES names them (default the
# first two this shell may use).
# The inputs are made once under WORK (default $TMPDIR/duovex-figures, about 2.3 GB): the
# 30,000-line pairs of bench/text/make_pairs.cpp and those of bench/text/make_hard_pairs.py
# (repeated lines; 4 kinds of line), the 100,000-file trees of bench/folders/make_trees.sh, the
# source-shaped trees of bench/folders/make_shaped_trees.py (few files a folder), two trees
# 10,000 folders deep, a 1 GB tree of mixed sizes to copy (bench/fileops/make_copy_tree.py), a
# copy of the 100,000-file tree to synchronise (1% of its files changed before each run, by
# bench/fileops/change_files.py), and, as bench/content/compare.sh makes them, two 4 KB files
# and an identical 1 GiB pair. The copy and synchronise rows run bench/fileops/copy_sync.cpp,
# which drives the folder window's commands without a window. When bench/text/heavy.sh exists,
# its rows (blank-line-heavy pairs under each built-in rules set, against diff) are added with
# the aim 10. The rows marked "peak MB" are
# peak resident memory (/usr/bin/time), in megabytes, of pinned runs; those of the memory scaling
# set (bench/text/make_scaling.py: 10 k to 10 M lines, and 2^26 blank lines) use inputs made in a
# temporary folder, one size at a time, and removed after.
# Usage: bench/figures.sh [BUILD]   (default build-bench: Release with -DDUOVEX_BENCH=ON, made
# here when missing). Takes several minutes; the exit status is 0 whatever the verdicts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build-bench}
work=${WORK:-${TMPDIR:-/tmp}/duovex-figures}
. bench/common.sh
cores=$(bench_cores)
for tool in taskset cmp diff find python3 cp rsync; do
  command -v "$tool" >/dev/null || { echo "figures.sh needs $tool" >&2; exit 2; }
done

echo "building duovex in $build" >&2
bench_build "$build" duovex bench_make_pairs bench_copy_sync
exe=$(realpath "$build/duovex")
copier=$(realpath "$build/bench/bench_copy_sync")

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
if [ ! -f "$work/pairs/kinds4.right" ]; then
  echo "making the pairs of repeated lines and of 4 kinds of line" >&2
  python3 bench/text/make_hard_pairs.py "$work/pairs"
fi
if [ ! -d "$work/shaped/right" ]; then
  echo "making the source-shaped trees" >&2
  python3 bench/folders/make_shaped_trees.py "$work/shaped/left" "$work/shaped/right"
fi
if [ ! -d "$work/copy/src/tree" ]; then
  echo "making the 1 GB tree to copy" >&2
  mkdir -p "$work/copy/src" "$work/copy/dst"
  python3 bench/fileops/make_copy_tree.py "$work/copy/src"
fi
if [ ! -d "$work/sync/right" ]; then
  echo "making the 100,000-file pair to synchronise" >&2
  mkdir -p "$work/sync"
  cp -a "$work/trees/left" "$work/sync/left"
  cp -a "$work/sync/left" "$work/sync/right"
fi
if [ ! -f "$work/deep/right.done" ]; then
  echo "making the trees 10,000 folders deep" >&2
  rm -rf "$work/deep"
  mkdir -p "$work/deep/left" "$work/deep/right"
  python3 bench/folders/make_deep_tree.py "$work/deep/left" 10000
  python3 bench/folders/make_deep_tree.py "$work/deep/right" 10000
  : >"$work/deep/right.done"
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
# A row of the rows file: label, peer, peer ms, ours ms, aim, peer CPU ms, ours CPU ms, CPU aim,
# peer's changed lines, ours, lines aim; empty fields are not measured, an aim "-" is none.
# measure LABEL PEER_NAME AIM CPU_AIM RUNS HOME PEER_COMMAND OUR_COMMAND: both commands timed run
# by run in turn (bench/interleave.py) on the two cores; the medians of wall and CPU time go to
# the rows file. Exit statuses 0 and 1 (same, different) are the commands' results; a failure (2
# or more, unless ACCEPT lists it) leaves the row not measured, with the failure in its label.
# PREPARE, when set, is a shell command run before every run, untimed; WARMUP (default 1) is the
# number of untimed runs of each first.
measure() {
  local label=$1 peer=$2 aim=$3 cpuAim=$4 runs=$5 home=$6 json
  echo "timing: $label" >&2
  if ! json=$(DUOVEX_HOME=$home taskset -c "$cores" python3 bench/interleave.py \
    --warmup "${WARMUP:-1}" --runs "$runs" ${PREPARE:+--prepare "$PREPARE"} \
    ${ACCEPT:+--accept "$ACCEPT"} "$7" "$8" 2>"$work/failed.log"); then
    printf '%s (failed: %s)\t%s\t\t\t%s\t\t\t%s\t\t\t\n' "$label" \
      "$(head -n 1 "$work/failed.log" | cut -d: -f1)" "$peer" "$aim" "$cpuAim" >>"$rows"
    return
  fi
  python3 -c '
import json, sys
r = json.loads(sys.argv[1])
label, peer, aim, cpu_aim = sys.argv[2:6]
print("\t".join([label, peer, "%.3f" % r["wall"][0], "%.3f" % r["wall"][1], aim,
                 "%.3f" % r["cpu"][0], "%.3f" % r["cpu"][1], cpu_aim, "", "", ""]))' \
    "$json" "$label" "$peer" "$aim" "$cpuAim" >>"$rows"
}

# quality LABEL LEFT RIGHT: the lines GNU diff marks as changed against those --diff marks (the
# lines of its blocks), with the aim 1.1.
quality() {
  local theirs ours
  theirs=$(diff "$2" "$3" | grep -c '^[<>]' || true)
  ours=$(DUOVEX_HOME=$home_default "$exe" --diff "$2" "$3" | tail -n +4 |
    grep -c $'^\\(L[0-9]*\t\\|R[0-9]*\t\\|\t\\)' || true)
  printf '%s\tdiff\t\t\t-\t\t\t-\t%s\t%s\t1.1\n' "$1" "$theirs" "$ours" >>"$rows"
}

# measure_memory LABEL PEER_NAME AIM HOME PEER_COMMAND OUR_COMMAND: the peak resident memory of
# each command, the largest of three interleaved runs on the two cores, in MB.
measure_memory() {
  local label=$1 peer=$2 aim=$3 home=$4 round command kb peak_peer=0 peak_ours=0
  echo "measuring memory: $label" >&2
  if [ ! -x /usr/bin/time ]; then
    printf '%s\t%s\t\t\t%s\t\t\t-\t\t\t\n' "$label" "$peer" "$aim" >>"$rows"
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
    'BEGIN { printf "%s\t%s\t%.3f\t%.3f\t%s\t\t\t-\t\t\t\n", l, p, a / 1024, o / 1024, aim }' \
    >>"$rows"
}

p=$work/pairs
t=$work/trees
s=$work/shaped
c=$content
printf_args="-printf '%p %s %T@\n'"
measure "--diff, 30,000 lines, identical" diff 1.0 - 60 "$home_default" \
  "diff $p/identical.left $p/identical.right" "$exe --diff $p/identical.left $p/identical.right"
measure "--diff, 30,000 lines, 1% changed" diff 0.8 - 60 "$home_default" \
  "diff $p/changed.left $p/changed.right" "$exe --diff $p/changed.left $p/changed.right"
measure "--diff, 30,000 lines, 500-line block moved" diff 1.0 - 60 "$home_default" \
  "diff $p/moved.left $p/moved.right" "$exe --diff $p/moved.left $p/moved.right"
measure "--diff, 30,000 lines, repeated lines" diff 1.0 - 60 "$home_default" \
  "diff $p/repeated.left $p/repeated.right" "$exe --diff $p/repeated.left $p/repeated.right"
measure "--diff, 100,000 lines of 4 kinds" diff 10 - 5 "$home_default" \
  "diff $p/kinds4.left $p/kinds4.right" "$exe --diff $p/kinds4.left $p/kinds4.right"
if [ ! -f "$work/blank.right" ]; then
  echo "making the pair of 2^24 blank lines" >&2
  head -c 16777216 /dev/zero | tr '\0' '\n' >"$work/blank.left"
  cp "$work/blank.left" "$work/blank.right"
fi
measure_memory "--diff, 30,000 lines, 1% changed (peak MB)" diff 1.0 "$home_default" \
  "diff $p/changed.left $p/changed.right" "$exe --diff $p/changed.left $p/changed.right"
measure_memory "--diff, 2^24 blank lines, identical (peak MB)" diff 1.0 "$home_default" \
  "diff $work/blank.left $work/blank.right" "$exe --diff $work/blank.left $work/blank.right"
# The fixed cost every run pays (loading, relocating, starting up), for scale beside the rows
# below; no aim of its own.
measure_memory "--version, start-up alone (peak MB)" diff - "$home_default" \
  "diff --version" "$exe --version"
# The memory scaling set (bench/text/make_scaling.py): 10 k to 10 M source-shaped lines, identical
# and with 1% of them changed, and 2^26 blank lines, identical, one changed and one added. Made in
# a temporary folder one size at a time (the largest takes about 1 GB) and removed after.
scale=$(mktemp -d "${TMPDIR:-/tmp}/duovex-scaling.XXXXXX")
trap 'rm -rf "$scale"' EXIT
for n in 10000 100000 1000000 10000000; do
  echo "making the scaling pair of $n lines" >&2
  python3 bench/text/make_scaling.py "$scale" "$n"
  name="$((n / 1000)) k"
  [ "$n" -ge 1000000 ] && name="$((n / 1000000)) M"
  measure_memory "--diff, $name lines, identical (peak MB)" diff 1.0 "$home_default" \
    "diff $scale/lines$n.left $scale/lines$n.same" "$exe --diff $scale/lines$n.left $scale/lines$n.same"
  measure_memory "--diff, $name lines, 1% changed (peak MB)" diff 1.0 "$home_default" \
    "diff $scale/lines$n.left $scale/lines$n.right" \
    "$exe --diff $scale/lines$n.left $scale/lines$n.right"
  rm -f "$scale/lines$n".*
done
echo "making the scaling pairs of 2^26 blank lines" >&2
python3 bench/text/make_scaling.py "$scale" --blank 26
for other in same changed added; do
  case $other in
    same) what="identical" ;;
    *) what="one line $other" ;;
  esac
  measure_memory "--diff, 2^26 blank lines, $what (peak MB)" diff 1.0 "$home_default" \
    "diff $scale/blank26.left $scale/blank26.$other" \
    "$exe --diff $scale/blank26.left $scale/blank26.$other"
done
rm -rf "$scale"
measure "--rules Contents --report, 100,000 files" "diff -rq" 0.7 1.0 8 "$home_contents" \
  "diff -rq $t/left $t/right" "$exe --rules Contents --report $t/left $t/right"
measure "--rules Contents --report, source-shaped" "diff -rq" 0.7 1.0 20 "$home_contents" \
  "diff -rq $s/left $s/right" "$exe --rules Contents --report $s/left $s/right"
measure "--compare, two 4 KB files" cmp 1.0 - 400 "$home_default" \
  "cmp $c/small1 $c/small2" "$exe --compare $c/small1 $c/small2"
cat "$c/big1" "$c/big2" >/dev/null # into the page cache
measure "--compare, identical 1 GiB pair, cached" cmp 0.35 - 10 "$home_default" \
  "cmp $c/big1 $c/big2" "$exe --compare $c/big1 $c/big2"
measure "--report, 100,000 files, default rules" "find -printf" 0.8 1.0 8 "$home_default" \
  "find $t/left $t/right $printf_args" "$exe --report $t/left $t/right"
measure "--report, source-shaped, default rules" "find -printf" 0.8 1.0 20 "$home_default" \
  "find $s/left $s/right $printf_args" "$exe --report $s/left $s/right"
# The deepest paths are too long to name: the report tells so and ends with status 2.
ACCEPT=2 WARMUP=0 measure "--report, depth 10,000" "find -printf" 5 - 3 "$home_default" \
  "find $work/deep/left $work/deep/right $printf_args" \
  "$exe --report $work/deep/left $work/deep/right"
cs=$work/copy
PREPARE="rm -rf $cs/dst/tree && sync" measure "folder copy, 1 GB of mixed sizes" "cp -a" 1.0 - 3 \
  "$home_default" "cp -a $cs/src/tree $cs/dst/" "$copier copy $cs/src $cs/dst tree"
sy=$work/sync
PREPARE="python3 bench/fileops/change_files.py $sy/left 1000" measure \
  "Synchronize, 100,000 files, 1% changed" "rsync -a" 1.0 - 3 "$home_default" \
  "rsync -a $sy/left/ $sy/right/" "$copier sync $sy/left $sy/right"
for pair in changed moved repeated kinds4; do
  quality "changed lines, $pair pair" "$p/$pair.left" "$p/$pair.right"
done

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
                     f"{number(tokens[ours]) * scale(ours):.3f}", "10", "", "", "-", "", "", ""]))
    found = True
if not found:
    print("\t".join([f"heavy.sh: table not understood, see {sys.argv[1]}", "diff", "", "", "10",
                     "", "", "-", "", "", ""]))
PY
  else
    printf 'heavy.sh: failed, see %s\tdiff\t\t\t10\t\t\t-\t\t\t\n' "$work/heavy.err" >>"$rows"
  fi
fi

echo
echo "Duovex $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), on cores $cores;" \
  "median times in ms, peak memory in MB; ratio = ours / peer"
python3 - "$rows" <<'PY'
import sys
rows = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if l.strip()]
width = max(len(r[0]) for r in rows)
def ratio(theirs, ours):
    return float(ours) / float(theirs) if theirs and ours and float(theirs) > 0 else None
def cell(value, aim):
    shown = f"{value:6.2f}" if value is not None else f"{'':>6}"
    return f"{shown} {'<=' + aim if aim not in ('-', '') else '':>6}"
ms = lambda v: f"{float(v):9.2f}" if v else f"{'':>9}"
print(f"{'figure':<{width}}  {'peer':<12} {'peer ms':>9} {'ours ms':>9} {'ratio':>6} {'aim':>6}"
      f" {'peer cpu':>9} {'ours cpu':>9} {'cpu':>6} {'aim':>6} {'lines':>6} {'aim':>6}  verdict")
for (label, peer, theirs, ours, aim, theirs_cpu, ours_cpu, cpu_aim, theirs_lines, ours_lines,
     lines_aim) in rows:
    checks = [(ratio(theirs, ours), aim), (ratio(theirs_cpu, ours_cpu), cpu_aim),
              (ratio(theirs_lines, ours_lines), lines_aim)]
    measured = [(r, a) for r, a in checks if r is not None and a not in ("-", "")]
    if not measured:
        verdict = "not measured"
    else:
        verdict = "met" if all(r <= float(a) for r, a in measured) else "not met"
    print(f"{label:<{width}}  {peer:<12} {ms(theirs)} {ms(ours)} {cell(ratio(theirs, ours), aim)}"
          f" {ms(theirs_cpu)} {ms(ours_cpu)} {cell(ratio(theirs_cpu, ours_cpu), cpu_aim)}"
          f" {cell(ratio(theirs_lines, ours_lines), lines_aim)}  {verdict}")
PY
