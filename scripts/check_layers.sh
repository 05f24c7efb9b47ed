#!/usr/bin/env bash
# Fails when an engine file includes a header of a folder above its own, of a folder beside it,
# or of the window library. The engine folders, lowest first; a folder may include its own
# headers and those of the folders below it (cmake/Layers.cmake links them in the same order):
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
# Both forms are read: "..." (found beside the including file first, then under src/) and <...>
# (under src/ when its first folder is one of src/'s), with "." and ".." folded, so
# "report/../app/X.h" counts as app's and <folders/Entry.h> as folders'.
# Window code (ui/, any <folder>/ui/, platform/qt/) may include any engine header.
# Usage: scripts/check_layers.sh [SOURCE_FOLDER]   (default: src beside this script)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

declare -A level=(
  [platform]=0 [text]=1 [core]=2 [content]=3 [folders]=4 [report]=5
  [selection]=6 [fileops]=6 [tools]=6 [app]=7
)

is_window() { [[ $1 == ui/* || $1 == */ui/* || $1 == platform/qt/* ]]; }

# Folds "." and ".." out of a relative path; a path that climbs above its start keeps a leading
# "../", which names no folder of src/.
normalise() {
  local IFS=/ part
  local -a out=()
  for part in $1; do
    case $part in
      '' | .) ;;
      ..) if ((${#out[@]})) && [[ ${out[-1]} != .. ]]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  echo "${out[*]}"
}

# The src/-relative header an include line names, or nothing for a header outside src/.
resolve() {
  local rel=$1 line=$2 form name dir
  local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
  [[ $line =~ $pattern ]] || return 0
  form=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
  if [[ $form == '"' ]]; then
    dir=${rel%/*}
    [[ $dir == "$rel" ]] && dir=.
    if [[ -e $src/$dir/$name ]]; then
      normalise "$dir/$name"
      return
    fi
  fi
  name=$(normalise "$name")
  [[ $name == */* ]] || return 0                  # a system header, or one beside the file
  [[ -d $src/${name%%/*} || $form == '"' ]] || return 0  # <sys/stat.h> and the like
  echo "$name"
}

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
    header=$(resolve "$rel" "${line#*:}")
    [[ -n $header ]] || continue
    target=${header%%/*}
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
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$src" -name '*.h' -o -name '*.cpp' -o -name '*.c' | sort)

[[ $status -eq 0 ]] && echo "layers: every engine include points down"
exit $status
