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
  "$root/src/platform/FileReplace.cpp" "$root/src/platform/StringList.cpp"
echo "built $out/settings_reader"
clang++ $flags -o "$out/session_string" "$root/fuzz/session_string.cpp" \
  "$root/src/core/Session.cpp" "$root/src/core/SessionList.cpp" "$root/src/core/Globals.cpp" \
  "$root/src/platform/StringList.cpp" "$root/src/text/FolderCompareRules.cpp" \
  "$root/src/text/RulesObject.cpp" "$root/src/text/RulesString.cpp" \
  "$root/src/platform/Paths.cpp" "$root/src/platform/Platform.cpp" \
  "$root/src/platform/MessageService.cpp" "$root/src/platform/StderrMessages.cpp" \
  "$root/src/platform/SettingsFile.cpp" "$root/src/platform/IniText.cpp" \
  "$root/src/platform/FileReplace.cpp"
echo "built $out/session_string (run: build-fuzz/session_string fuzz/corpus/session)"
clang++ $flags -o "$out/szdd_decoder" "$root/fuzz/szdd_decoder.cpp" "$root/src/platform/SzddDecoder.cpp"
echo "built $out/szdd_decoder (run: build-fuzz/szdd_decoder -max_total_time=60)"
clang++ $flags -o "$out/rules_parsers" "$root/fuzz/rules_parsers.cpp" \
  "$root/src/text/FolderCompareRules.cpp" "$root/src/text/RulesObject.cpp" \
  "$root/src/text/RulesString.cpp"
echo "built $out/rules_parsers (run: build-fuzz/rules_parsers -max_total_time=600 fuzz/corpus/rules)"
