#!/usr/bin/env bash
# Writes what the headless modes print on the benchmark inputs into a folder, one file per run
# (standard output, then the exit status), so that two builds can be compared with `diff -r`:
#   bench/outputs.sh build-old/duovex /tmp/old && bench/outputs.sh build/duovex /tmp/new
#   diff -r /tmp/old /tmp/new
# The inputs are made once under WORK (default $TMPDIR/duovex-outputs): the text pairs of the
# --diff benchmark and a 2,000-file version of the folder benchmark's trees.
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
# The built-in rules sets, written on the first run, and two sets of our own, alone in their homes.
rm -rf "$work/home" "$work/home-contents" "$work/home-text"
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
for pair in identical changed moved empty; do
  for rules in "<default>" Pascal C-C++ Quick; do
    tag=${rules//[<>]/}
    run "diff-$pair-$tag" --rules "$rules" --diff "$p/$pair.left" "$p/$pair.right"
    run "diff-sbs-$pair-$tag" --rules "$rules" --side-by-side --diff "$p/$pair.left" "$p/$pair.right"
    run "diff-nonum-$pair-$tag" --rules "$rules" --no-line-numbers --diff "$p/$pair.left" "$p/$pair.right"
    run "compare-$pair-$tag" --rules "$rules" --compare "$p/$pair.left" "$p/$pair.right"
  done
  home=$work/home-text run "compare-text-$pair" --rules Text --compare "$p/$pair.left" "$p/$pair.right"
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
run report-filter --filter '*1?.txt' --filter 'file00*' --report "$work/left" "$work/right"
run report-missing --report "$work/left" "$work/no-such-folder"
run usage --no-such-option
run unknown-rules --rules Nothing --compare "$p/identical.left" "$p/identical.right"
