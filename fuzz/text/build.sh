#!/bin/sh
# Builds the text engine's fuzz targets with clang and libFuzzer into build-fuzz/.
# Run, for example: build-fuzz/line_store_sync -max_total_time=600 fuzz/text/corpus/line_store_sync
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build-fuzz"
mkdir -p "$out"
flags="-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root/src"
engine="$root/src/text/*.cpp $root/src/platform/FormToText.cpp $root/src/platform/FormFromText.cpp
  $root/src/platform/Platform.cpp $root/src/platform/MessageService.cpp $root/src/platform/StderrMessages.cpp
  $root/src/platform/FileAttributes.cpp $root/src/platform/DosTime.cpp $root/src/platform/StringList.cpp $root/src/platform/Paths.cpp"
for target in line_store_sync compare_lines form_converter; do
  # shellcheck disable=SC2086
  clang++ $flags -o "$out/$target" "$root/fuzz/text/$target.cpp" $engine
  mkdir -p "$root/fuzz/text/corpus/$target"
  echo "built $out/$target"
done
