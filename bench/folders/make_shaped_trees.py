#!/usr/bin/env python3
"""Makes two trees LEFT and RIGHT shaped as real source trees are: few files a folder, several
levels deep. The shape (folders in pre-order, each with its depth and its files' sizes) is read
from bench/folders/source_shape.txt and laid out COPIES times side by side (default 3: about
1,400 folders and 6,000 files a side). On the right 1% of the files are removed, 3% changed with
the same size and time, 2% changed in size, and a few added; the rest are copies with the same
time. Does nothing when RIGHT exists.
Usage: bench/folders/make_shaped_trees.py LEFT RIGHT [COPIES]"""
import os
import random
import sys


def read_shape(path):
    folders = []
    for line in open(path):
        if line.startswith("#") or not line.strip():
            continue
        numbers = [int(n) for n in line.split()]
        folders.append((numbers[0], numbers[1:]))
    return folders


def body(rng, size):
    # Text-like bytes: words from a small vocabulary, cut to the size.
    words = [b"const", b"return", b"function", b"value", b"(x)", b"{", b"}", b";\n", b"=", b"if"]
    out = bytearray()
    while len(out) < size:
        out += rng.choice(words) + b" "
    return bytes(out[:size])


def main():
    left, right = sys.argv[1], sys.argv[2]
    copies = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    if os.path.isdir(right):
        return
    shape = read_shape(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "source_shape.txt"))
    rng = random.Random(11)
    for copy in range(copies):
        stack = []  # the path of the folder at each depth
        counters = {}
        for depth, sizes in shape:
            del stack[depth:]
            parent = "/".join(stack)
            n = counters.get(parent, 0)
            counters[parent] = n + 1
            stack.append(f"p{copy}" if depth == 0 else f"dir{n}")
            rel = "/".join(stack)
            for side in (left, right):
                os.makedirs(f"{side}/{rel}", exist_ok=True)
            for i, size in enumerate(sizes):
                name = f"{rel}/file{i}.{('js', 'json', 'md', 'c', 'h')[i % 5]}"
                data = body(rng, size)
                with open(f"{left}/{name}", "wb") as out:
                    out.write(data)
                r = rng.random()
                if r < 0.01:
                    continue  # removed on the right
                if r < 0.04 and data:
                    data = data[:-1] + (b"!" if data[-1:] != b"!" else b"?")  # same size
                elif r < 0.06:
                    data = data + b"\n// changed\n"
                with open(f"{right}/{name}", "wb") as out:
                    out.write(data)
                st = os.stat(f"{left}/{name}")
                os.utime(f"{right}/{name}", ns=(st.st_atime_ns, st.st_mtime_ns))
            if rng.random() < 0.02:
                with open(f"{right}/{rel}/added.js", "wb") as out:
                    out.write(b"new\n")


if __name__ == "__main__":
    main()
