/*
 * Splits a rules string into keyed pieces and converts its hexadecimal numbers both ways, giving
 * no number at all for a text with one bad digit.
 */
#include "text/RulesString.h"

#include "platform/HexDigit.h"

namespace duovex {

std::vector<TRulesToken> TokeniseRules(const std::string& rules) {
  std::vector<TRulesToken> tokens;
  size_t start = 0;
  while (start <= rules.size()) {
    size_t end = rules.find(';', start);
    if (end == std::string::npos) end = rules.size();
    size_t a = start, b = end;
    while (a < b && rules[a] == ' ') ++a;
    while (b > a && rules[b - 1] == ' ') --b;
    // t4 becomes key t with value 4, and a lone t has an empty value.
    if (b > a) tokens.push_back({rules[a], rules.substr(a + 1, b - a - 1)});
    start = end + 1;
  }
  return tokens;
}

std::optional<int32_t> ParseHex32(const std::string& text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(digit);
    // Tested after each digit, so value cannot overflow its 64 bits however long the text is;
    // leading zeros do no harm.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  // FFFFFFFF comes back as -1; callers that want the bits cast to unsigned.
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::string HexText(uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  if (value == 0) return "0";
  std::string out;
  while (value != 0) {
    out.insert(out.begin(), digits[value & 0xF]);
    value >>= 4;
  }
  return out;
}

void AppendShort(std::string& target, const std::string& piece) {
  target += piece;
  if (target.size() > ShortStringLength) target.resize(ShortStringLength);
}

}  // namespace duovex
