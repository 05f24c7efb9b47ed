#include "text/LineKeys.h"

#include <algorithm>

#include "platform/TextCase.h"

namespace duovex {

TKeyMode KeyModeOf(const TRulesObject& rules) {
  constexpr uint32_t walkedApart = mdSingleQuoteLiterals | mdDoubleQuoteLiterals |
                                   mdSlashStarComments | mdParenStarComments | mdBraceComments |
                                   mdTokenComments | mdBangComments;
  if (rules.GetEndColumn() >= std::max(1, rules.GetStartColumn())) return kmNone;
  return (rules.MinorFlags & walkedApart) == 0 ? kmFull : kmHead;
}

TLineKey ComputeLineKey(const char* text, char tokenFirst) {
  TLineKey key;
  uint64_t h = 14695981039346656037ull;
  bool head = true;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if (c == ' ' || c == '\t') continue;
    // Any character that might open a comment or a literal ends the head.
    if (c == '{' || c == '/' || c == '(' || c == '!' || c == '\'' || c == '"' ||
        (c == tokenFirst && c != 0))
      head = false;
    c = AsciiUpperChar(c);
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    if (head && key.HeadLength < 8)
      key.Head |= static_cast<uint64_t>(static_cast<unsigned char>(c)) << (8 * key.HeadLength++);
  }
  key.Full = h | 1;
  return key;
}

}  // namespace duovex
