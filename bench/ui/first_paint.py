#!/usr/bin/env python3
"""Times one graphical program from its start to its first painted result, on the X display in
$DISPLAY (bench/ui/peers.sh runs it under Xvfb).

The program is started pinned to the given cores in a session of its own. The window is the first
viewable one whose WM_CLASS matches the pattern (xdotool). From then on the whole screen is read
back (xwd) as often as it can be, each picture hashed and the time it was first seen kept. The
program is done when no picture new to it has appeared for SETTLE seconds while its processes (the
whole session, so also a diff it runs) used under a tenth of a core. The pictures seen in that last
stretch are the result, a blinking cursor making two of them; the result was painted when the
first of them was first seen. Prints "WINDOW_MS PAINTED_MS", or "timeout" or "exited" alone.
With KEYS (xdotool key names, blank-separated), they are typed into the window once it is viewable
(the result is then what they lead to: a command run from the menu, say).
Usage: first_paint.py CORES CLASS_PATTERN TIMEOUT SETTLE [KEYS] -- COMMAND...
"""
import os
import signal
import subprocess
import sys
import time
import zlib


def session_cpu(sid):
    """CPU seconds used so far by the living processes of session sid."""
    total = 0
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state ppid pgrp session ... utime (12th) stime (13th).
        if int(fields[3]) == sid:
            total += int(fields[11]) + int(fields[12])
    return total / os.sysconf("SC_CLK_TCK")


def visible_window(pattern):
    for option in ("--class", "--classname"):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", option, pattern],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
    return None


def main():
    cores, pattern, timeout, settle = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    split = sys.argv.index("--")
    keys = sys.argv[5].split() if split > 5 else []
    command = sys.argv[split + 1:]
    start = time.monotonic()
    program = subprocess.Popen(["taskset", "-c", cores] + command, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = "timeout"
    try:
        while time.monotonic() - start < timeout:
            if program.poll() is not None:
                result = "exited"
                break
            window = visible_window(pattern)
            if window:
                mapped = time.monotonic() - start
                if keys:
                    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key"] + keys,
                                   capture_output=True)
                result = watch(program, start, timeout, settle)
                if result not in ("timeout", "exited"):
                    result = f"{mapped * 1000:.0f} {result}"
                break
            time.sleep(0.005)
    finally:
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(program.pid, sig)
            except ProcessLookupError:
                break
            try:
                program.wait(timeout=2)
                break
            except subprocess.TimeoutExpired:
                pass
    print(result)


def watch(program, start, timeout, settle):
    first_seen = {}
    history = []  # (time, picture hash, session CPU seconds)
    last_new = time.monotonic()
    while time.monotonic() - start < timeout:
        picture = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
        now = time.monotonic()
        if not picture or program.poll() is not None:
            return "exited"
        key = zlib.crc32(picture)
        if key not in first_seen:
            first_seen[key] = now
            last_new = now
        history.append((now, key, session_cpu(program.pid)))
        if now - last_new >= settle:
            recent = [h for h in history if h[0] >= now - settle]
            if recent[-1][2] - recent[0][2] < 0.1 * (recent[-1][0] - recent[0][0]):
                painted = min(first_seen[k] for _, k, _ in recent)
                return f"{(painted - start) * 1000:.0f}"
    return "timeout"


if __name__ == "__main__":
    main()
