#!/usr/bin/env bash
# The layer libraries of cmake/Layers.cmake make an upward or sideways reference fail the link.
# A throwaway tree with one file per layer, each calling the layer below it, builds; then, for
# every layer in turn, a reference to it is planted in every layer that is not above it, and the
# link check of each planted layer must fail while the others still link.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layers=(platform text core content folders report selection fileops tools app)
declare -A level=(
  [platform]=0 [text]=1 [core]=2 [content]=3 [folders]=4 [report]=5
  [selection]=6 [fileops]=6 [tools]=6 [app]=7
)
declare -A below=(
  [text]=platform [core]=text [content]=core [folders]=content [report]=folders
  [selection]=report [fileops]=report [tools]=report [app]="selection fileops tools"
)

write_layer() {  # LAYER [PLANTED_TARGET]
  local layer=$1 planted=${2:-} lower
  {
    for lower in ${below[$layer]:-}; do echo "int Layer_$lower();"; done
    [[ -n $planted ]] && echo "int Layer_$planted();"
    echo "int Layer_$layer() {"
    echo "  int sum = 1;"
    for lower in ${below[$layer]:-}; do echo "  sum += Layer_$lower();"; done
    [[ -n $planted ]] && echo "  sum += Layer_$planted();"
    echo "  return sum;"
    echo "}"
  } >"$work/src/$layer/Layer.cpp"
}

mkdir -p "$work/src"
for layer in "${layers[@]}"; do
  mkdir -p "$work/src/$layer"
  write_layer "$layer"
done
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(layer_links CXX)
include($root/cmake/Layers.cmake)
add_library(base INTERFACE)
duovex_add_layers(\${CMAKE_SOURCE_DIR}/src t base)
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja >/dev/null
cmake --build "$work/build" >/dev/null || { echo "the unplanted layers do not link" >&2; exit 1; }

status=0
for target in "${layers[@]}"; do
  planted=()
  for layer in "${layers[@]}"; do
    [[ $layer != "$target" && ${level[$layer]} -le ${level[$target]} ]] || continue
    write_layer "$layer" "$target"
    planted+=("$layer")
  done
  ((${#planted[@]})) || continue
  log=$(cmake --build "$work/build" -- -k 0 2>&1 || true)
  for layer in "${planted[@]}"; do
    if ! grep -q "FAILED: .*t_layer_link_$layer\b" <<<"$log"; then
      echo "a reference from $layer to $target linked" >&2
      status=1
    fi
  done
  for layer in "${planted[@]}"; do write_layer "$layer"; done
done
cmake --build "$work/build" >/dev/null || { echo "the tree does not link once unplanted" >&2; exit 1; }
[[ $status -eq 0 ]] && echo "every upward and sideways reference fails the link"
exit $status
