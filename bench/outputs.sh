#!/usr/bin/env bash
# Writes what the headless modes print on the benchmark inputs into a folder, one file per run
# (standard output, then the exit status), so that two builds can be compared with `diff -r`:
#   bench/outputs.sh build-old/duovex /tmp/old && bench/outputs.sh build/duovex /tmp/new
#   diff -r /tmp/old /tmp/new
# The inputs are made once under WORK (default $TMPDIR/duovex-outputs): the text pairs of the
# --diff benchmark and a 2,000-file version of the folder benchmark's trees; and, each made when
# missing, two more pairs (blank-line-heavy; minor differences of case, spaces, comments, tabs and
# line ends), the two pairs of bench/text/make_hard_pairs.py (repeated short lines; unrelated files
# of 4 kinds of line) and two small trees of awkward names, hidden files, types and contents.
# Every pair is compared under each built-in rules set, the trees under the default and a contents
# rules set. New runs only add files to OUT.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:?usage: bench/outputs.sh DUOVEX OUT_FOLDER}")
out=${2:?usage: bench/outputs.sh DUOVEX OUT_FOLDER}
work=${WORK:-${TMPDIR:-/tmp}/duovex-outputs}

if [ ! -f "$work/pairs/identical.left" ]; then
  mkdir -p "$work/pairs" "$work/make"
  cmake -S "$root" -B "$work/make" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUOVEX_BENCH=ON \
    -DDUOVEX_TESTS=OFF -DDUOVEX_WINDOWS=OFF >/dev/null
  cmake --build "$work/make" --target bench_make_pairs >/dev/null
  "$work/make/bench/bench_make_pairs" "$work/pairs"
fi
if [ ! -d "$work/right" ]; then
  python3 - "$work/left" "$work/right" <<'PY'
import os, random, sys
left, right = sys.argv[1], sys.argv[2]
random.seed(7)
for d in range(20):
    for side in (left, right):
        os.makedirs(f"{side}/d{d // 5:02d}/f{d:04d}", exist_ok=True)
    for f in range(100):
        rel = f"d{d // 5:02d}/f{d:04d}/file{f:03d}.txt"
        body = (f"{rel} " * (1 + f % 40)).encode()
        with open(f"{left}/{rel}", "wb") as out:
            out.write(body)
        os.utime(f"{left}/{rel}", (1700000000 + f * 60, 1700000000 + f * 60))
        r = random.random()
        if r < 0.05:
            continue  # removed on the right
        if r < 0.15:
            body = body[:-1] + b"!"  # changed, same size
        with open(f"{right}/{rel}", "wb") as out:
            out.write(body)
        t = 1700000000 + f * 60 + (3600 if r > 0.95 else 0)
        os.utime(f"{right}/{rel}", (t, t))
    if d % 3 == 0:
        with open(f"{right}/d{d // 5:02d}/f{d:04d}/added.txt", "wb") as out:
            out.write(b"new\n")
PY
fi
if [ ! -f "$work/extra-pairs/minor.right" ]; then
  mkdir -p "$work/extra-pairs"
  python3 - "$work/extra-pairs" <<'PY'
import random, sys
out = sys.argv[1]
random.seed(11)
# Blank-line-heavy: runs of 1 to 20 blank (or only white) lines between short blocks; on the right
# 1% of the text lines changed, some runs longer or shorter, and a block moved.
left = []
for i in range(6000):
    left += [f"  statement{i} := value{i % 13};"] * random.randint(0, 2)
    left += [random.choice(["", "", "   ", "\t"])] * random.randint(1, 20)
right = list(left)
for at in random.sample(range(len(right)), len(right) // 100):
    if right[at].strip():
        right[at] = f"  changed{at} := 0;"
for at in sorted(random.sample(range(len(right)), 200), reverse=True):
    if random.random() < 0.5:
        right[at:at] = [""] * random.randint(1, 5)
    else:
        del right[at:at + random.randint(1, 3)]
block = right[3000:3400]
del right[3000:3400]
right[len(right) // 2:len(right) // 2] = block
open(f"{out}/blank.left", "w").write("\n".join(left) + "\n")
open(f"{out}/blank.right", "w").write("\n".join(right) + "\n")
# Minor differences: each rules set ignores some of them and not others.
base = []
for i in range(1500):
    base += [f"procedure Step{i}(var x: Integer);", "begin", f"  x := x + {i}; {{ brace {i} }}",
             f"  y := 'text {i}'; (* paren {i} *)", f"  call(\"literal {i}\"); /* slash {i} */",
             f"  z = {i}; // token {i}", "end;", f"function f{i}() {{ return {i}; }}", ""]
variants = [
    lambda l: l.upper(),
    lambda l: "    " + l.lstrip(),
    lambda l: l + "   ",
    lambda l: l.replace(" ", "  "),
    lambda l: l.replace("  ", "\t"),
    lambda l: l.replace("brace", "BRACE").replace("paren", "other"),
    lambda l: l.replace("slash", "changed").replace("token", "note"),
    lambda l: l.replace("text", "TEXT").replace("literal", "other"),
    lambda l: l.replace(":=", "="),
]
minor = [random.choice(variants)(l) if random.random() < 0.3 else l for l in base]
open(f"{out}/minor.left", "w", newline="").write("\n".join(base) + "\n")
# The right side with CR LF line ends and no line end after its last line.
open(f"{out}/minor.right", "w", newline="").write("\r\n".join(minor))
PY
fi
if [ ! -f "$work/hard-pairs/kinds4.right" ]; then
  mkdir -p "$work/hard-pairs"
  python3 "$root/bench/text/make_hard_pairs.py" "$work/hard-pairs"
fi
if [ ! -d "$work/odd-right" ]; then
  python3 - "$work/odd-left" "$work/odd-right" <<'PY'
import os, random, sys
left, right = sys.argv[1], sys.argv[2]
random.seed(13)
def write(path, body, when):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(body)
    os.utime(path, (when, when))
names = ["a", "B", "b", "file2", "file10", "File1", "with space", "dot.", ".hidden", "~tilde",
         "\u00e9t\u00e9", "\u65e5\u672c", "z" * 120, "x.tar.gz", "UPPER.TXT", "upper.txt", "-dash"]
for n, name in enumerate(names):
    for sub in ("", "deep/er/still/", ".hidden-folder/", "only-left/" if n % 2 else "only-right/"):
        side_sets = ([left] if sub == "only-left/" else [right] if sub == "only-right/" else [left, right])
        for side in side_sets:
            body = (name * (1 + n)).encode()
            if side == right and n % 3 == 1:
                body = body[:-1] + b"#"  # same size, other contents
            write(f"{side}/{sub}{name}", body, 1700000000 + n * 100)
# Larger files differing only far in, after the first blocks; empty files; a file on one side
# that is a folder on the other; a file differing only in time; links.
big = bytes(random.getrandbits(8) for _ in range(3 << 20))
write(f"{left}/big/same.bin", big, 1700000000)
write(f"{right}/big/same.bin", big, 1700000000)
write(f"{left}/big/late.bin", big, 1700000000)
write(f"{right}/big/late.bin", big[:-10] + b"0123456789", 1700000000)
write(f"{left}/big/size.bin", big, 1700000000)
write(f"{right}/big/size.bin", big + b"!", 1700000000)
for side in (left, right):
    write(f"{side}/empty", b"", 1700000000)
    write(f"{side}/touched", b"same body\n", 1700000000 if side == left else 1700003600)
write(f"{left}/kind", b"a file here\n", 1700000000)
write(f"{right}/kind/inside", b"a folder here\n", 1700000000)
for side in (left, right):
    os.symlink("a", f"{side}/link-to-a")
    os.symlink("no-such-target", f"{side}/dangling")
PY
fi
# The built-in rules sets, written on the first run, and two sets of our own, alone in their homes.
rm -rf "${work:?}/home" "$work/home-contents" "$work/home-text"
mkdir -p "$work/home" "$work/home-contents" "$work/home-text"
printf '[Rules]\nContents=f430;t8;s1F40A00;mE\nTextContents=f8430;t8;s1F40A00;mE\n' \
  >"$work/home-contents/DUOVEX16.INI"
printf '[Rules]\nText=f4E0;t8;s1F40A00;mE\n' >"$work/home-text/DUOVEX16.INI"

mkdir -p "$out"
export TZ=UTC
# run NAME ARGS...: the output and the exit status of one run. The time a report was made
# (its second line) is left out.
run() {
  local name=$1
  shift
  local status=0
  DUOVEX_HOME=${home:-$work/home} "$exe" "$@" >"$out/$name" 2>"$out/$name.err" || status=$?
  echo "exit $status" >>"$out/$name.err"
  case $name in report-* | diff-*) sed -i '2s/.*/(time of the report)/' "$out/$name" ;; esac
}

p=$work/pairs
for pair in identical changed moved empty "$work"/extra-pairs/blank "$work"/extra-pairs/minor \
  "$work"/hard-pairs/repeated "$work"/hard-pairs/kinds4; do
  case $pair in /*) name=${pair##*/} ;; *) name=$pair && pair=$p/$pair ;; esac
  for rules in "<default>" Pascal C-C++ Quick; do
    tag=${rules//[<>]/}
    run "diff-$name-$tag" --rules "$rules" --diff "$pair.left" "$pair.right"
    run "diff-sbs-$name-$tag" --rules "$rules" --side-by-side --diff "$pair.left" "$pair.right"
    run "diff-nonum-$name-$tag" --rules "$rules" --no-line-numbers --diff "$pair.left" "$pair.right"
    run "compare-$name-$tag" --rules "$rules" --compare "$pair.left" "$pair.right"
  done
  home=$work/home-text run "compare-text-$name" --rules Text --compare "$pair.left" "$pair.right"
  home=$work/home-contents run "compare-contents-$name" --rules Contents --compare "$pair.left" "$pair.right"
done
run diff-missing --diff "$p/identical.left" "$work/no-such-file"
run compare-missing --compare "$p/identical.left" "$work/no-such-file"
for show in any mismatched matching both mismatched-both single left-older left-newer; do
  run "report-$show" --show "$show" --report "$work/left" "$work/right"
  home=$work/home-contents run "report-contents-$show" --rules Contents --show "$show" --report "$work/left" "$work/right"
done
for show in any mismatched; do
  home=$work/home-contents run "report-text-contents-$show" --rules TextContents --show "$show" --report "$work/left" "$work/right"
done
for show in any mismatched single; do
  for hidden in "" --hidden; do
    run "report-odd-$show$hidden" $hidden --show "$show" --report "$work/odd-left" "$work/odd-right"
    home=$work/home-contents run "report-odd-contents-$show$hidden" --rules Contents $hidden \
      --show "$show" --report "$work/odd-left" "$work/odd-right"
  done
done
home=$work/home-contents run report-contents-filter --rules Contents --filter '*1?.txt' \
  --filter 'file00*' --report "$work/left" "$work/right"
run report-filter --filter '*1?.txt' --filter 'file00*' --report "$work/left" "$work/right"
run report-missing --report "$work/left" "$work/no-such-folder"
run usage --no-such-option
run unknown-rules --rules Nothing --compare "$p/identical.left" "$p/identical.right"
