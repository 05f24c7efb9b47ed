#!/usr/bin/env bash
# --report on two trees of one chain of DEPTH folders (default 10,000; names "d", so the paths
# pass PATH_MAX about a tenth of the way down), against `find` over the same two trees:
#   bench/folders/deep_report.sh build/duovex [DEPTH]
# Prints both times, their ratio and the size of the report and of its standard error.
set -euo pipefail
exe=$(realpath "${1:?usage: bench/folders/deep_report.sh DUOVEX [DEPTH]}")
depth=${2:-10000}
work=${WORK:-${TMPDIR:-/tmp}/duovex-deep-$depth}
if [ ! -f "$work/made" ]; then
  rm -rf "$work"
  mkdir -p "$work"
  python3 - "$work" "$depth" <<'PY'
import os, sys
work, depth = sys.argv[1], int(sys.argv[2])
for side in ("L", "R"):
    os.mkdir(os.path.join(work, side))
    fd = os.open(os.path.join(work, side), os.O_RDONLY)
    for level in range(depth):
        os.mkdir("d", dir_fd=fd)
        with open(os.open("f", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd), "w") as f:
            f.write(side if level == depth - 1 else "same")
        next_fd = os.open("d", os.O_RDONLY, dir_fd=fd)
        os.close(fd)
        fd = next_fd
    os.close(fd)
open(os.path.join(work, "made"), "w").close()
PY
fi
now() { date +%s.%N; }
start=$(now)
find "$work/L" "$work/R" >/dev/null 2>&1 || true
mid=$(now)
status=0
"$exe" --report "$work/L" "$work/R" >"$work/out" 2>"$work/err" || status=$?
end=$(now)
python3 - "$start" "$mid" "$end" "$status" "$work" <<'PY'
import os, sys
start, mid, end = map(float, sys.argv[1:4])
work = sys.argv[5]
find, report = mid - start, end - mid
print(f"find {find:.3f} s, --report {report:.3f} s (exit {sys.argv[4]}): {report / find:.1f} times find")
print(f"report {os.path.getsize(work + '/out')} bytes, standard error "
      f"{sum(1 for _ in open(work + '/err'))} lines")
PY
