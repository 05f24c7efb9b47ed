#!/usr/bin/env python3
"""Times two commands run by run, alternating (A B A B ...), so that a load drifting on a shared
machine weighs on both alike. Each run's wall time and CPU time (user + system of the command and
its threads, from wait4) are taken; the medians are printed as one JSON object:
  {"wall": [A_ms, B_ms], "cpu": [A_ms, B_ms]}
The commands are split as a shell would split words (quotes kept) but run without a shell, their
output and error output thrown away. Exit statuses 0 and 1 count as results (with --accept, also
those it lists); any other stops the timing (exit status 3, the command's status told on
standard error).
With --prepare, a shell command run before every run of either command, untimed (an emptied
target for a copy, files changed for a synchronisation).
Usage: bench/interleave.py [--warmup N] [--runs N] [--prepare SHELL_COMMAND] [--accept 2,3]
                           COMMAND_A COMMAND_B"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import time


ACCEPTED = {0, 1}


def run_once(argv, prepare=None):
    if prepare:
        subprocess.run(prepare, shell=True, check=True)
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        try:
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, 1)
            os.dup2(null, 2)
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in ACCEPTED:
        command = shlex.join(argv)
        print(f"exit status {code}: {command[:300]}", file=sys.stderr)
        sys.exit(3)
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--prepare")
    parser.add_argument("--accept", default="")
    parser.add_argument("commands", nargs=2)
    args = parser.parse_args()
    ACCEPTED.update(int(code) for code in args.accept.split(",") if code)
    commands = [shlex.split(c) for c in args.commands]
    for _ in range(args.warmup):
        for argv in commands:
            run_once(argv, args.prepare)
    walls, cpus = [[], []], [[], []]
    for run in range(args.runs):
        # Alternate which goes first, so neither always follows the other.
        order = (0, 1) if run % 2 == 0 else (1, 0)
        for i in order:
            wall, cpu = run_once(commands[i], args.prepare)
            walls[i].append(wall)
            cpus[i].append(cpu)
    print(json.dumps({"wall": [statistics.median(w) for w in walls],
                      "cpu": [statistics.median(c) for c in cpus]}))


if __name__ == "__main__":
    main()
