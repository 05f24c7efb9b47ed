#!/usr/bin/env bash
# Times Duovex's windows against the graphical comparison programs of the desktop that are
# installed (meld, kdiff3, xxdiff, diffuse, kompare; a missing one is skipped; scripts/setup.sh
# --bench installs them): from starting the program to its first painted result (for the trees
# every folder compared and open), on three inputs: two 30,000-line files with 1% of the lines
# changed (bench/text/make_pairs.cpp), two 20,000-file trees (bench/folders/make_trees.sh with
# 200 folders) and two identical 200 MB text files. Prints a table of medians and each
# program's time against Duovex's.
#
# Each program runs alone under an Xvfb display of the script's own, pinned with Xvfb to two cores
# (CORES, default the first two this shell may use), with a settings folder of its own that an
# untimed first run fills.
# bench/ui/first_paint.py does the timing: it waits for a viewable window of the program's
# WM_CLASS, then reads the screen back until the picture has stopped changing and the program is
# idle; the result was painted when the last picture (or pictures, for a blinking cursor) was
# first seen. The resolution is the time of one screen read (about 20 ms). A program that has not
# settled after TIMEOUT seconds (default 90) is shown as such, and not run again on that input;
# one that took over 10 seconds is timed once more only.
# Usage: bench/ui/peers.sh [BUILD]   (default build-bench, built here; RUNS timed runs, default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=${1:-build-bench}
work=${WORK:-${TMPDIR:-/tmp}/duovex-peers}
. bench/common.sh
cores=$(bench_cores)
runs=${RUNS:-3}
timeout=${TIMEOUT:-90}
settle=${SETTLE:-2}
for tool in Xvfb xdotool xwd taskset python3; do
  command -v "$tool" >/dev/null || { echo "peers.sh needs $tool (Xvfb, xdotool, x11-apps)" >&2; exit 2; }
done

bench_build "$build" duovex bench_make_pairs
exe=$(realpath "$build/duovex")

mkdir -p "$work/pairs"
[ -f "$work/pairs/changed.right" ] || "$build/bench/bench_make_pairs" "$work/pairs"
FOLDERS=200 bench/folders/make_trees.sh "$work/trees/left" "$work/trees/right"
if [ ! -f "$work/big/right" ]; then
  mkdir -p "$work/big"
  python3 - "$work/big/left" <<'PY'
import sys
def line(i):
    return f"{'  ' * (i % 4)}value{i} := compute({(i * 7919) % 1000}, item{i % 97}); // {i * 31:027d}\n"
with open(sys.argv[1], "w") as out:
    for start in range(0, 2_800_000, 100_000):
        out.write("".join(line(i) for i in range(start, start + 100_000)))
PY
  cp "$work/big/left" "$work/big/right"
fi
cat "$work/big/left" "$work/big/right" >/dev/null # into the page cache

# The programs: name, WM_CLASS pattern, and the arguments for the text pair, the trees and the
# big pair ("-": the program has no such comparison, ".": none), the two operands following, and
# the keys typed into its window once it shows (".": none). Like for like with the others, which
# show their differences laid out at once and compare folders recursively: Duovex opens both
# file pairs straight in the viewer (--view), and its folder window runs Expand All from the View
# menu, so that its result is every folder compared and open.
programs=(
  "duovex|^[Dd]uovex$|--view|.|--view|alt+v e"
  "meld|^[Mm]eld$|.|.|."
  "kdiff3|^kdiff3$|.|.|."
  "xxdiff|^[Xx]xdiff$|.|-r|."
  "diffuse|^[Dd]iffuse$|.|-|."
  "kompare|^kompare$|.|.|."
)
inputs=(
  "30,000 lines, 1% changed|$work/pairs/changed.left|$work/pairs/changed.right"
  "20,000-file trees|$work/trees/left|$work/trees/right"
  "identical 200 MB files|$work/big/left|$work/big/right"
)

# A display of its own: the first number from one drawn from the process id on that no server
# holds (no lock file, no socket); should another server take it first, the next is tried.
xvfb=
for display in $(seq $((100 + $$ % 400)) 999); do
  [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
  taskset -c "$cores" Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] || ! kill -0 "$xvfb" 2>/dev/null && break
    sleep 0.05
  done
  kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$display" ] && break
  xvfb=
done
[ -n "$xvfb" ] || { echo "Xvfb did not start" >&2; exit 2; }
trap 'kill "$xvfb" 2>/dev/null' EXIT
DISPLAY=:$display
export DISPLAY
export NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS

results=$work/results.tsv
: >"$results"
for input in "${inputs[@]}"; do
  IFS='|' read -r label left right <<<"$input"
  for program in "${programs[@]}"; do
    IFS='|' read -r name pattern text trees big keys <<<"$program"
    typed=.
    case $label in
      30,000*) args=$text ;;
      20,000*) args=$trees typed=${keys:-.} ;;
      *) args=$big ;;
    esac
    [ "$args" = - ] && continue
    if [ "$name" = duovex ]; then command=("$exe"); else
      command -v "$name" >/dev/null || continue
      command=("$(command -v "$name")")
    fi
    [ "$args" = . ] || command+=("$args")
    command+=("$left" "$right")
    home=$work/home-$name
    mkdir -p "$home"
    echo "timing: $name on $label" >&2
    times=()
    last=$runs
    for run in $(seq 0 "$runs"); do
      [ "$run" -le "$last" ] || break
      keyArgs=()
      [ "$typed" = . ] || keyArgs=("$typed")
      out=$(HOME=$home DUOVEX_HOME=$home/duovex python3 bench/ui/first_paint.py "$cores" "$pattern" \
        "$timeout" "$settle" "${keyArgs[@]}" -- "${command[@]}")
      case $out in timeout | exited) times=("$out") && break ;; esac
      [ "$run" -eq 0 ] || times+=("$out")
      # Past 10 seconds one timed run says enough.
      [ "$run" -gt 0 ] || [ "${out#* }" -le 10000 ] || last=1
    done
    printf '%s\t%s\t%s\n' "$label" "$name" "${times[*]}" >>"$results"
  done
done

echo
echo "Duovex $(git rev-parse --short HEAD 2>/dev/null || echo '?'): start to first painted result," \
  "on cores $cores, median of $runs runs after a first one (1 run past 10 s)"
python3 - "$results" "$timeout" <<'PY'
import statistics, sys
rows = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if l.strip()]
ours = {}
table = []
for label, name, times in rows:
    words = times.split()
    if not words or words[0] in ("timeout", "exited"):
        table.append((label, name, "", words[0] if words else "none", None))
        continue
    pairs = [(int(words[i]), int(words[i + 1])) for i in range(0, len(words), 2)]
    window = statistics.median(p[0] for p in pairs)
    painted = statistics.median(p[1] for p in pairs)
    if name == "duovex":
        ours[label] = painted
    table.append((label, name, f"{window:.0f}", f"{painted:.0f}", painted))
width = max(len(r[0]) for r in table)
print(f"{'input':<{width}}  {'program':<9} {'window ms':>9} {'painted ms':>10}  program / duovex")
for label, name, window, painted, value in table:
    if painted == "timeout":
        painted = f">{float(sys.argv[2]) * 1000:.0f}"
    ratio = f"{value / ours[label]:.2f}" if value is not None and ours.get(label) else ""
    print(f"{label:<{width}}  {name:<9} {window:>9} {painted:>10}  {ratio}")
PY
