#pragma once
// Line keys that tell apart, without walking them, pairs of lines that CompareLines cannot accept
// as a match or a similar pair. Both hold only when whole lines are compared (no column range).
//
// Every accepted pair has the same non-blank characters, a-z folded, up to the point where the
// walk first meets a comment or a literal, and all of them when it meets none. So:
// - without comment and literal styles, accepted lines have equal hashes of all their non-blank
//   characters (Full);
// - with them, of the non-blank characters before the first character that could open a comment
//   or a literal, the shorter run is a start of the longer one (Head, first 8 characters kept).
#include <cstdint>

#include "text/RulesObject.h"

namespace duovex {

struct TLineKey {
  uint64_t Full = 0;  // 0: not computed yet
  uint64_t Head = 0;  // up to 8 characters, the first in the lowest byte
  uint8_t HeadLength = 0;
};

enum TKeyMode : uint8_t { kmNone, kmFull, kmHead };

TKeyMode KeyModeOf(const TRulesObject& rules);
// tokenFirst: the first character of the rules' comment token, 0 for none.
TLineKey ComputeLineKey(const char* text, char tokenFirst);
// False when the pair cannot be accepted under the mode.
inline bool KeysMayMatch(const TLineKey& left, const TLineKey& right, TKeyMode mode) {
  if (mode == kmFull) return left.Full == right.Full;
  if (mode == kmNone) return true;
  int n = left.HeadLength < right.HeadLength ? left.HeadLength : right.HeadLength;
  uint64_t mask = n == 8 ? ~0ull : ((1ull << (8 * n)) - 1);
  return ((left.Head ^ right.Head) & mask) == 0;
}

}  // namespace duovex
