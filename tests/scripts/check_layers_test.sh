#!/usr/bin/env bash
# The layer check passes on the tree and fails on a copy with an upward, a sideways and a window
# include planted in it, naming each.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/check_layers.sh
"$check" "$root/src"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/src" "$copy/src"
echo '#include "folders/Entry.h"' >>"$copy/src/content/Crc32.cpp"
echo '#include "tools/OpenPair.h"' >>"$copy/src/fileops/CopyFiles.cpp"
echo '#include "ui/main/MainForm.h"' >>"$copy/src/text/Stream.h"
if out=$("$check" "$copy/src"); then
  echo "planted includes passed the check" >&2
  exit 1
fi
for expected in 'content includes "folders/Entry.h"' 'fileops includes "tools/OpenPair.h"' \
  'includes window code "ui/main/MainForm.h"'; do
  grep -qF "$expected" <<<"$out" || { echo "not reported: $expected" >&2; exit 1; }
done
echo "planted includes reported"
