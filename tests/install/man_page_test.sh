#!/usr/bin/env bash
# The manual page renders without warnings and lists the options --help lists, no more, no fewer.
# Usage: man_page_test.sh DUOVEX MAN_PAGE
set -euo pipefail
program=$1
page=$2
if ! command -v man >/dev/null; then
  echo "man is not installed: manual page not checked"
  exit 0
fi
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "FAIL: man warns:" >&2
  echo "$warnings" >&2
  exit 1
fi
options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
from_help=$("$program" --help | options)
from_page=$(MANWIDTH=200 man -l "$page" 2>/dev/null | sed 's/‐/-/g' | options)
if [ "$from_help" != "$from_page" ]; then
  echo "FAIL: --help and the manual page list other options:" >&2
  diff <(echo "$from_help") <(echo "$from_page") >&2 || true
  exit 1
fi
echo "options: $(tr '\n' ' ' <<<"$from_help")"
