#!/usr/bin/env python3
"""Writes two text pairs into FOLDER, each as NAME.left and NAME.right:
  repeated  30,000 lines of source-like text in which short lines ("}", blank lines, "break;",
            "return 0;") repeat throughout, as in real code; the right side with about 1% of the
            lines changed, some inserted and deleted, and a 300-line block moved;
  kinds4    two unrelated files of 100,000 lines, each line one of 4 kinds drawn at random: no
            alignment is right, and a poor one marks far more lines than the shortest edit.
Usage: bench/text/make_hard_pairs.py FOLDER"""
import random
import sys


def source_lines(rng, count):
    repeated = ["}", "", "    break;", "    return 0;", "  }", "{", "    continue;", "else"]
    words = ["count", "index", "value", "total", "node", "item", "size", "state", "next"]
    lines = []
    for i in range(count):
        if rng.random() < 0.45:
            lines.append(rng.choice(repeated))
        else:
            a, b = rng.choice(words), rng.choice(words)
            lines.append(f"    {a}{rng.randrange(50)} = {b}({i % 97}, {rng.randrange(1000)});")
    return lines


def edited(rng, lines):
    out = []
    for line in lines:
        r = rng.random()
        if r < 0.004:
            continue  # deleted
        if r < 0.010:
            out.append(line + " // changed")
        elif r < 0.013:
            out.append(line)
            out.append("    inserted();")
        else:
            out.append(line)
    start = len(out) // 3
    block = out[start:start + 300]
    del out[start:start + 300]
    at = 2 * len(out) // 3
    return out[:at] + block + out[at:]


def write(path, lines):
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    folder = sys.argv[1]
    rng = random.Random(5)
    left = source_lines(rng, 30000)
    write(f"{folder}/repeated.left", left)
    write(f"{folder}/repeated.right", edited(rng, left))
    kinds = ["alpha", "beta", "gamma", "delta"]
    write(f"{folder}/kinds4.left", [rng.choice(kinds) for _ in range(100000)])
    write(f"{folder}/kinds4.right", [rng.choice(kinds) for _ in range(100000)])


if __name__ == "__main__":
    main()
