#!/usr/bin/env python3
"""Makes TOP/tree, a tree of mixed sizes of about 1 GB for the copy benchmark: three files of
200 MB (one of them sparse, four 8 MB stretches of data and holes between), 50 of 4 MB, 400 of
512 KB and 6,000 small ones (1-32 KB) in 300 folders up to four levels deep. Does nothing when
TOP/tree exists.
Usage: bench/fileops/make_copy_tree.py TOP"""
import os
import random
import sys

MB = 1 << 20


def main():
    top = os.path.join(sys.argv[1], "tree")
    if os.path.isdir(top):
        return
    rng = random.Random(3)
    block = os.urandom(MB)
    folders = [top]
    for i in range(299):
        parent = rng.choice(folders[: 1 + len(folders) // 2])
        if parent.count("/") - top.count("/") >= 4:
            parent = top
        folders.append(os.path.join(parent, f"dir{i}"))
    for folder in folders:
        os.makedirs(folder, exist_ok=True)

    def write(path, size):
        with open(path, "wb") as out:
            out.write(path.encode()[-64:].ljust(64))  # files differ from each other
            left = size - 64
            while left > 0:
                n = min(left, MB)
                out.write(block[:n])
                left -= n

    for i in range(2):
        write(os.path.join(top, f"large{i}.bin"), 200 * MB)
    with open(os.path.join(top, "sparse.img"), "wb") as out:
        out.truncate(200 * MB)
        for stretch in range(4):
            out.seek(stretch * 50 * MB)
            for _ in range(8):
                out.write(block)
    for i in range(50):
        write(os.path.join(rng.choice(folders), f"medium{i}.dat"), 4 * MB)
    for i in range(400):
        write(os.path.join(rng.choice(folders), f"part{i}.o"), 512 * 1024)
    for i in range(6000):
        write(os.path.join(rng.choice(folders), f"small{i}.txt"), rng.randint(1024, 32 * 1024))


if __name__ == "__main__":
    main()
