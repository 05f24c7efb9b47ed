#!/usr/bin/env bash
# Fails when an engine file includes a header of a folder above its own, of a folder beside it,
# or of the window library. The engine folders, lowest first; a folder may include its own
# headers and those of the folders below it:
#
#   platform   leaf services: settings file, paths, times, messages, string list, cancel flag
#   text       rules, line store, loading, line comparison, alignment, the viewer document
#   core       sessions, the process lists, settings keys, common services, option models
#   content    file contents, CRC, quick compare
#   folders    listing, entries, pair classification, the comparison tree
#   report     report component, folder and differences reports, snapshot
#   selection fileops tools    (one level: none includes another)
#   app        the program's top: main, start-up, command line, headless modes
#
# Window code (ui/, any <folder>/ui/, platform/qt/) may include any engine header.
# Usage: scripts/check_layers.sh [SOURCE_FOLDER]   (default: src beside this script)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

declare -A level=(
  [platform]=0 [text]=1 [core]=2 [content]=3 [folders]=4 [report]=5
  [selection]=6 [fileops]=6 [tools]=6 [app]=7
)

is_window() { [[ $1 == ui/* || $1 == */ui/* || $1 == platform/qt/* ]]; }

status=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  is_window "$rel" && continue
  folder=${rel%%/*}
  if [[ -z ${level[$folder]+set} ]]; then
    echo "$rel: folder '$folder' has no layer (add it to scripts/check_layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    header=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"${line#*:}")
    target=${header%%/*}
    [[ $header == */* ]] || continue  # a system or local header
    if is_window "$header"; then
      echo "$rel:$number: includes window code \"$header\""
      status=1
    elif [[ -z ${level[$target]+set} ]]; then
      echo "$rel:$number: includes \"$header\" of no known layer"
      status=1
    elif [[ $target != "$folder" && ${level[$target]} -ge ${level[$folder]} ]]; then
      echo "$rel:$number: $folder includes \"$header\" of $target, which is not below it"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

[[ $status -eq 0 ]] && echo "layers: every engine include points down"
exit $status
