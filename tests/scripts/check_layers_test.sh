#!/usr/bin/env bash
# The layer check passes on the tree and fails on a copy with upward, sideways and window includes
# planted in it in every form ("...", <...>, paths through "..", a path beside the file), naming
# each.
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
echo '#include <folders/Entry.h>' >>"$copy/src/text/LineCompare.cpp"
echo '#include <app/ProcessState.h>' >>"$copy/src/core/Session.cpp"
echo '#include "report/../app/StartUp.h"' >>"$copy/src/report/FolderReport.cpp"
echo '#include "../tools/OpenPair.h"' >>"$copy/src/selection/SelectionCompare.cpp"
echo '#include <ui/./main/../main/MainForm.h>' >>"$copy/src/platform/Paths.cpp"
if out=$("$check" "$copy/src"); then
  echo "planted includes passed the check" >&2
  exit 1
fi
set -f  # the patterns below hold "*"
for expected in 'content includes "folders/Entry.h"' 'fileops includes "tools/OpenPair.h"' \
  'Stream.h:'*'includes window code "ui/main/MainForm.h"' \
  'text includes "folders/Entry.h"' 'core includes "app/ProcessState.h"' \
  'report includes "app/StartUp.h"' 'selection includes "tools/OpenPair.h"' \
  'Paths.cpp:'*'includes window code "ui/main/MainForm.h"'; do
  grep -q "$(sed 's/[].[^$]/\\&/g; s/\*/.*/g' <<<"$expected")" <<<"$out" ||
    { echo "not reported: $expected" >&2; exit 1; }
done
echo "planted includes reported"
