#pragma once
// Comparing one left and one right line under a rules set. Both lines are walked in place with
// two cursors; each kind of difference met is recorded as a flag with the value of the MinorFlags
// bit it corresponds to, and the flags the rules count as minor are forgiven at the end.
#include <cstdint>
#include <string_view>

#include "text/RulesObject.h"

namespace duovex {

enum TSyncKind : uint8_t {
  skMatch = 0,
  skMinor = 1,
  skDifferent = 2,
  skLeftOnly = 3,
  skRightOnly = 4
};

// The kind of the pair; either text may be absent (a null data pointer). weight: 0 for a one-sided
// or different pair, otherwise 1 when the compared part of the left line is blank and 2 when it is
// not.
TSyncKind CompareLineTexts(const TRulesObject& rules, std::string_view left, std::string_view right,
                           int& weight);
// The same for two present lines of known lengths.
TSyncKind CompareLineTexts(const TRulesObject& rules, const char* left, int leftLength,
                           const char* right, int rightLength, int& weight);

// The tab stop as columns count it (0 or less counts as 1).
inline int EffectiveTabStop(int tabStop) {
  return tabStop < 1 ? 1 : tabStop;
}

}  // namespace duovex
