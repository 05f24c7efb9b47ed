#!/bin/sh
# Makes the benchmark trees LEFT and RIGHT once: 100,000 files in 1,000 folders on the left; on
# the right 1% of them removed, 3% changed with the same size and time, and about 1,000 added.
# FOLDERS (default 1000) sets the number of folders, of 100 files each.
# Usage: bench/folders/make_trees.sh LEFT RIGHT   (does nothing when RIGHT exists)
set -e
left=$1
right=$2
[ -d "$right" ] && exit 0
mkdir -p "$(dirname "$left")" "$(dirname "$right")"
python3 - "$left" "$right" "${FOLDERS:-1000}" <<'PY'
import os, random, sys
left, right, folders = sys.argv[1], sys.argv[2], int(sys.argv[3])
random.seed(7)
for d in range(folders):
    for side in (left, right):
        os.makedirs(f"{side}/d{d // 100:02d}/f{d:04d}", exist_ok=True)
    for f in range(100):
        rel = f"d{d // 100:02d}/f{d:04d}/file{f:03d}.txt"
        body = (f"{rel} " * (1 + f % 40)).encode()
        with open(f"{left}/{rel}", "wb") as out:
            out.write(body)
        r = random.random()
        if r < 0.01:
            continue  # removed on the right
        if r < 0.04:
            body = body[:-1] + b"!"  # changed, same size
        with open(f"{right}/{rel}", "wb") as out:
            out.write(body)
        st = os.stat(f"{left}/{rel}")
        os.utime(f"{right}/{rel}", ns=(st.st_atime_ns, st.st_mtime_ns))
    for f in range(100, 102):
        if random.random() < 0.5:
            with open(f"{right}/d{d // 100:02d}/f{d:04d}/added{f}.txt", "wb") as out:
                out.write(b"new\n")
PY
