#!/usr/bin/env python3
"""Writes the text pairs of the memory scaling rows into a folder.

For each COUNT given: linesCOUNT.left, a text of COUNT source-shaped lines (about 45 bytes each,
most of them distinct, with blank and repeated lines among them), linesCOUNT.same, a copy of it,
and linesCOUNT.right, the same text with 1% of its lines changed. With --blank POWER also
blankPOWER.left and blankPOWER.same (2^POWER blank lines), blankPOWER.changed (one line in the
middle changed) and blankPOWER.added (one line added in the middle).

Usage: make_scaling.py FOLDER COUNT... [--blank POWER]
"""
import os
import random
import shutil
import sys

WORDS = ("value count index buffer result state item entry total offset size name line "
         "first last next left right node data text key table stream chunk block row").split()
TYPES = ("int", "size_t", "auto", "bool", "double", "std::string", "int64_t")


def source_line(rng, n):
    """One line shaped like source code; n makes most of them distinct."""
    pick = rng.random()
    a, b = rng.choice(WORDS), rng.choice(WORDS)
    indent = " " * (2 * rng.randrange(0, 4))
    if pick < 0.08:
        return ""
    if pick < 0.14:
        return indent + "}"
    if pick < 0.40:
        return f"{indent}{rng.choice(TYPES)} {a}{n % 997} = {b}.{rng.choice(WORDS)}({n});"
    if pick < 0.60:
        return f"{indent}if ({a} > {b}{n % 89}) {{"
    if pick < 0.80:
        return f"{indent}{a}_{n} += compute({b}, {rng.randrange(1000)}, {a}{n % 31});"
    return f"{indent}// {a} {b} {rng.choice(WORDS)} {rng.choice(WORDS)} {n}"


def write_lines(folder, count):
    rng = random.Random(count)
    left_path = os.path.join(folder, f"lines{count}.left")
    right_path = os.path.join(folder, f"lines{count}.right")
    with open(left_path, "w") as left, open(right_path, "w") as right:
        batch_left, batch_right = [], []
        for n in range(count):
            line = source_line(rng, n)
            batch_left.append(line)
            # 1% of the lines changed on the right.
            batch_right.append(line + " // changed" if rng.random() < 0.01 else line)
            if len(batch_left) == 65536:
                left.write("\n".join(batch_left) + "\n")
                right.write("\n".join(batch_right) + "\n")
                batch_left, batch_right = [], []
        if batch_left:
            left.write("\n".join(batch_left) + "\n")
            right.write("\n".join(batch_right) + "\n")
    shutil.copyfile(left_path, os.path.join(folder, f"lines{count}.same"))


def write_blank(folder, power):
    half = 1 << (power - 1)
    block = b"\n" * (1 << 20)

    def blanks(out, count):
        while count > 0:
            take = min(count, len(block))
            out.write(block[:take])
            count -= take

    for name, middle in (("left", b""), ("same", b""), ("changed", None), ("added", b"x\n")):
        with open(os.path.join(folder, f"blank{power}.{name}"), "wb") as out:
            if middle is None:
                # One blank line of the middle changed.
                blanks(out, half - 1)
                out.write(b"x\n")
                blanks(out, half)
            else:
                blanks(out, half)
                out.write(middle)
                blanks(out, half)


def main(argv):
    args = argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    folder = args.pop(0)
    os.makedirs(folder, exist_ok=True)
    while args:
        arg = args.pop(0)
        if arg == "--blank":
            write_blank(folder, int(args.pop(0)))
        else:
            write_lines(folder, int(arg))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
