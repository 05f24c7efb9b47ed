#!/usr/bin/env bash
# What a screen reader reads of the windows, over the AT-SPI bus under a virtual X server with
# a session bus of its own: from the folder window on two trees, the cells of a row (name, size,
# date and state of both sides); from the viewer, the rows' line numbers and texts; in both, the
# announcement of a focus move. The reading is done by atspi_read.py with pyatspi.
# Usage: atspi_test.sh DUOVEX
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ATSPI_TEST_WORK:-}" ]; then
  for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed: AT-SPI not tested"
      exit 77
    fi
  done
  if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed: AT-SPI not tested"
    exit 77
  fi
  ATSPI_TEST_WORK=$(mktemp -d)
  export ATSPI_TEST_WORK
  # The server picks a display number no other server holds and writes it once it listens, so
  # tests starting servers side by side never meet on one number.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ATSPI_TEST_WORK/display" \
    2>"$ATSPI_TEST_WORK/xvfb.log" &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$ATSPI_TEST_WORK"' EXIT
  for _ in $(seq 200); do
    [ -s "$ATSPI_TEST_WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$ATSPI_TEST_WORK/display" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$ATSPI_TEST_WORK/xvfb.log" >&2; exit 1; }
  DISPLAY=:$(head -n 1 "$ATSPI_TEST_WORK/display")
  export DISPLAY
  # On a loaded machine the first connection may come before the server takes it: wait until a
  # client is answered.
  for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool getdisplaygeometry >/dev/null 2>&1 ||
    { echo "FAIL: no connection to the X server on $DISPLAY" >&2; cat "$ATSPI_TEST_WORK/xvfb.log" >&2; exit 1; }
  status=0
  dbus-run-session -- "$0" "$@" || status=$?
  exit $status
fi

# From here on under the X server and the session bus.
work=$ATSPI_TEST_WORK
export XDG_RUNTIME_DIR=$work/run DUOVEX_HOME=$work/home
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_RUNTIME_DIR" "$DUOVEX_HOME" "$work/left" "$work/right"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
stop() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

printf 'old\n' >"$work/left/newer.txt"
printf 'same\n' >"$work/left/same.txt"
printf 'same\n' >"$work/right/same.txt"
printf 'newer!\n' >"$work/right/newer.txt"
touch -d '2020-01-01 10:00:00' "$work/left/newer.txt" "$work/left/same.txt" "$work/right/same.txt"
touch -d '2024-06-01 12:00:00' "$work/right/newer.txt"

"$program" "$work/left" "$work/right" &
pids+=($!)
status=0
out=$(/usr/bin/python3 "$here/atspi_read.py" folders newer.txt) || status=$?
echo "$out"
[ $status -eq 0 ] || exit 1
expected='row: newer.txt | 4 | 01/01/20 10:00:00 am | right newer | newer.txt | 7 | 06/01/24 12:00:00 pm'
grep -qxF "$expected" <<<"$out" || { echo "FAIL: the row reads otherwise" >&2; exit 1; }
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

printf 'one\ntwo\nthree\n' >"$work/a.txt"
printf 'one\nTWO\n' >"$work/b.txt"
"$program" --view "$work/a.txt" "$work/b.txt" &
pids+=($!)
status=0
out=$(/usr/bin/python3 "$here/atspi_read.py" viewer) || status=$?
echo "$out"
[ $status -eq 0 ] || exit 1
grep -qxF 'row: 1 | one | same | 1 | one' <<<"$out" &&
  grep -qxF 'row: 2 | two | minor difference | 2 | TWO' <<<"$out" &&
  grep -qxF 'row: 3 | three | left only |  | ' <<<"$out" ||
  { echo "FAIL: the viewer's lines read otherwise" >&2; exit 1; }
echo "AT-SPI: the folder window's cells, the viewer's lines, focus moves in both"
