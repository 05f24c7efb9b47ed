#!/usr/bin/env bash
# The program carries a private copy of the C++ runtime and exports the engine's symbols only.
# Checks both halves of that: every symbol the window library needs is found when the program
# opens it (in the program's exports or in the libraries the window library loads), and the
# program exports nothing but engine symbols, so no part of its runtime copy can take the place
# of the shared one the window library and Qt use.
# Usage: window_symbols_test.sh PROGRAM WINDOW_LIBRARY
set -euo pipefail
program=$1
library=$2

names() { awk '{ print $NF }' | sed 's/@.*//' | sort -u; }
# The symbols the shared libraries a program or library loads define.
library_symbols() {
  ldd "$1" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | xargs nm -D --defined-only | names
}
exported=$(nm -D --defined-only "$program" | names)
needed=$(nm -D --undefined-only "$library" | awk '$1 == "U"' | names)
provided=$(library_symbols "$library")

missing=$(comm -23 <(echo "$needed") <(sort -u <(echo "$exported") <(echo "$provided")))
if [ -n "$missing" ]; then
  echo "FAIL: the window library needs symbols nothing exports:" >&2
  echo "$missing" | c++filt >&2
  exit 1
fi

# Data objects copied into the program from its libraries (stdout, stderr) are theirs.
foreign=$(comm -23 <(echo "$exported") <(library_symbols "$program") | c++filt |
  grep -v 'duovex::' || true)
if [ -n "$foreign" ]; then
  echo "FAIL: the program exports symbols other than the engine's:" >&2
  echo "$foreign" >&2
  exit 1
fi
echo "the window library's $(echo "$needed" | wc -l) symbols are all found; the program exports $(echo "$exported" | wc -l) symbols"
