#!/usr/bin/env python3
"""Makes a chain of DEPTH folders below TOP, each holding one small file: a path far longer than
the system's limit, made one folder at a time relative to the one above.
Usage: bench/folders/make_deep_tree.py TOP DEPTH"""
import os
import sys


def main():
    top, depth = sys.argv[1], int(sys.argv[2])
    fd = os.open(top, os.O_RDONLY | os.O_DIRECTORY)
    for level in range(depth):
        file = os.open("file.txt", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644, dir_fd=fd)
        os.write(file, b"level %d\n" % level)
        os.close(file)
        os.mkdir("d", dir_fd=fd)
        below = os.open("d", os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = below
    os.close(fd)


if __name__ == "__main__":
    main()
