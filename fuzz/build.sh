#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/.
# Run: build-fuzz/settings_reader -max_total_time=180 fuzz/corpus/settings
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
mkdir -p "$out"
flags="-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I$root/src"
clang++ $flags -o "$out/settings_reader" "$root/fuzz/settings_reader.cpp" \
  "$root/src/platform/IniText.cpp" "$root/src/platform/SettingsFile.cpp" \
  "$root/src/platform/FileReplace.cpp" "$root/src/app/StringList.cpp"
echo "built $out/settings_reader"
