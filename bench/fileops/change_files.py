#!/usr/bin/env python3
"""Changes COUNT files of the tree TOP, drawn anew on each call: a line appended and the time set
to now, or 2 seconds on from the file's time when that is later (times compare in 2-second
steps), so that a synchronisation finds them newer than their copies.
Usage: bench/fileops/change_files.py TOP COUNT"""
import os
import random
import sys
import time


def main():
    top, count = sys.argv[1], int(sys.argv[2])
    files = sorted(os.path.join(folder, name)
                   for folder, _, names in os.walk(top) for name in names)
    now = time.time()
    for path in random.Random(now).sample(files, min(count, len(files))):
        later = max(now, os.stat(path).st_mtime + 2)
        with open(path, "ab") as out:
            out.write(b"changed %f\n" % now)
        os.utime(path, (later, later))


if __name__ == "__main__":
    main()
