#pragma once
// Tokenising of a rules string, shared by both parsers: pieces split at ";", blanks (spaces only)
// trimmed from both ends, empty pieces skipped; the first character is the key and the rest the
// value. Numbers are 32-bit hexadecimal.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace duovex {

struct TRulesToken {
  char Key;
  std::string Value;
};

constexpr size_t ShortStringLength = 255;

std::vector<TRulesToken> TokeniseRules(const std::string& rules);
// Reads text as "$" + text: hexadecimal digits of either case, as a 32-bit signed integer.
// Empty text, a stray character or a value beyond 32 bits gives nothing.
std::optional<int32_t> ParseHex32(const std::string& text);
// Upper-case hexadecimal without leading zeros ("0" for zero).
std::string HexText(uint32_t value);
// Appends piece and cuts the result to the 255 characters of a short string.
void AppendShort(std::string& target, const std::string& piece);

}  // namespace duovex
