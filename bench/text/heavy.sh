#!/usr/bin/env bash
# The alignment's hard inputs: pairs where most lines compare equal to nothing on the other side
# (runs of blank lines, of CR-terminated empty lines, unrelated files searched with the widest skew
# tolerance). For each pair and each built-in rules set, times `duovex --diff` against GNU diff
# with hyperfine on two cores and prints both and the ratio.
#   bench/text/heavy.sh [DUOVEX]            the timings (default build-rel/duovex)
#   bench/text/heavy.sh outputs DUOVEX OUT  what --diff prints for every pair and rules set, one
#                                           file each, for `diff -r` between two builds
# CORES (default the first two this shell may use) picks the two cores; WORK (default
# $TMPDIR/duovex-heavy) holds the inputs;
# RUNS (default 5) is the least number of timed runs of each command (1: one run, no warm-up, for a
# slow build).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${WORK:-${TMPDIR:-/tmp}/duovex-heavy}
. "$root/bench/common.sh"
cores=$(bench_cores)
rules_sets=("<default>" Pascal C-C++ Quick)

make_inputs() {
  mkdir -p "$work/pairs"
  python3 - "$work/pairs" <<'PY'
import random, sys
out = sys.argv[1]
rnd = random.Random(11)
words = ["count", "index", "value", "total", "node", "item", "buffer", "result", "name", "size",
         "left", "right", "first", "last", "next", "prev", "start", "stop", "flag", "state"]

def code_line(r):
    w = r.choice(words) + str(r.randrange(100))
    v = r.choice(words) + str(r.randrange(100))
    return r.choice([
        f"  {w} := {v} + {r.randrange(1000)};", f"  if {w} > {v} then", "begin", "end;",
        f"procedure Do{w.capitalize()}({v}: Integer);", f"function Get{w.capitalize()}: Integer;",
        f"  {{ set {w} from {v} }}", f"  (* {w} *) {v} := 0;", f"  int {w} = {v} * 2;",
        f"  return {w};", "{", "}", f"  /* {w} and {v} */", f"  // {w}", f"  call(\"{w}\", {v});",
        f"  writeln('{w}', {v});", "",
    ])

def code(r, n):
    return [code_line(r) for _ in range(n)]

def write(name, lines, term="\n"):
    with open(f"{out}/{name}", "w", newline="") as f:
        f.write("".join(line + term for line in lines))

# 38,184 blank lines against 1,141 lines of code.
write("blank.left", [""] * 38184)
write("blank.right", code(rnd, 1141))
# 47,940 CR bytes (as many empty CR-ended lines) against 2,707 lines of code.
with open(f"{out}/cr.left", "wb") as f:
    f.write(b"\r" * 47940)
write("cr.right", code(rnd, 2707))
# Two unrelated 30,000-line files (searched with the widest skew tolerance, see below).
write("unrelated.left", code(random.Random(1), 30000))
write("unrelated.right", code(random.Random(2), 30000))
# The same code on both sides, each line on the right after a run of 30 blank lines.
base = code(rnd, 1000)
write("spread.left", base)
write("spread.right", [x for line in base for x in [""] * 30 + [line]])
# Blank runs on both sides of different lengths between different code.
def runs(r):
    lines = []
    while len(lines) < 30000:
        lines += [""] * r.randrange(1, 400) + code(r, r.randrange(1, 4))
    return lines
write("runs.left", runs(random.Random(3)))
write("runs.right", runs(random.Random(4)))
# Comment lines only, unrelated: every line is one the keys cannot tell apart.
def comments(r, n):
    return [r.choice([f"{{ {r.choice(words)} }}", f"/* {r.choice(words)} */",
                      f"(* {r.choice(words)} *)", f"// {r.choice(words)}"]) for _ in range(n)]
write("comments.left", comments(random.Random(5), 5000))
write("comments.right", comments(random.Random(6), 5000))
PY
  # The built-in rules sets with the widest skew tolerance, for the unrelated pair.
  mkdir -p "$work/home" "$work/home-wide"
  cat >"$work/home-wide/DUOVEX16.INI" <<'INI'
[Rules]
<default>=f30;t8;s7FFF0A00;mE
Pascal=f30;t4;s7FFF1400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;w14/object;w1/begin;w1/end
C-C++=f30;t4;s7FFF1400;m4A1E;w14/function
Quick=f30;t8;s7FFF0501;mE
INI
  touch "$work/made"
}

# pairs: name and settings folder of each input
pairs() {
  for pair in blank cr spread runs comments; do echo "$pair home"; done
  echo "unrelated home-wide"
}

[ -f "$work/made" ] || make_inputs
p=$work/pairs

if [ "${1:-}" = outputs ]; then
  exe=$(realpath "${2:?usage: heavy.sh outputs DUOVEX OUT}")
  out=${3:?usage: heavy.sh outputs DUOVEX OUT}
  mkdir -p "$out"
  while read -r pair home; do
    for rules in "${rules_sets[@]}"; do
      tag=${rules//[<>]/}
      status=0
      DUOVEX_HOME=$work/$home TZ=UTC "$exe" --rules "$rules" --side-by-side --diff \
        "$p/$pair.left" "$p/$pair.right" >"$out/$pair-$tag" 2>&1 || status=$?
      sed -i '2s/.*/(time of the report)/' "$out/$pair-$tag"
      echo "exit $status" >>"$out/$pair-$tag"
    done
  done < <(pairs)
  exit 0
fi

exe=$(realpath "${1:-$root/build-rel/duovex}")
runs=${RUNS:-5}
if [ "$runs" = 1 ]; then timing=(--runs 1); else timing=(--warmup 1 --min-runs "$runs"); fi
printf '%-10s %-10s %12s %12s %8s\n' pair rules duovex_ms diff_ms ratio
while read -r pair home; do
  for rules in "${rules_sets[@]}"; do
    json=$(mktemp)
    DUOVEX_HOME=$work/$home taskset -c "$cores" hyperfine -N "${timing[@]}" -i \
      --export-json "$json" \
      "$exe --rules $rules --diff $p/$pair.left $p/$pair.right" \
      "diff $p/$pair.left $p/$pair.right" >/dev/null 2>&1
    read -r ours theirs < <(bench_means "$json")
    rm -f "$json"
    printf '%-10s %-10s %12.2f %12.2f %8.1f\n' "$pair" "$rules" "$ours" "$theirs" \
      "$(python3 -c "print($ours / $theirs)")"
  done
done < <(pairs)
