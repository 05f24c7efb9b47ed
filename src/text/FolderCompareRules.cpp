/*
 * Loads the flag word from "f" tokens, the last readable one winning and the defaults standing
 * when there is none, and writes it back in hex.
 */
#include "text/FolderCompareRules.h"

#include "text/RulesString.h"

namespace duovex {

void TFolderCompareRules::LoadFromString(const std::string& rules) {
  Flags = DefaultFlags;
  for (const TRulesToken& token : TokeniseRules(rules)) {
    if (token.Key != 'f') continue;
    if (auto value = ParseHex32(token.Value)) Flags = static_cast<uint32_t>(*value);
  }
}

std::string TFolderCompareRules::SaveToString() const {
  std::string out;
  AppendShort(out, "f" + HexText(Flags));
  return out;
}

}  // namespace duovex
