#pragma once
// Line keys that tell apart, without walking them, pairs of lines that CompareLines cannot accept
// as a match or a similar pair. Both hold only when whole lines are compared (no column range).
//
// CompareLines walks the two lines' non-blank characters in step, a-z folded, until the walk meets
// a comment or a literal on either line; a line's head is its non-blank characters before the
// first place where a comment or a literal opens under the rules (all of them when none opens: the
// line is complete). Every accepted pair:
// - without comment and literal styles, has equal hashes of all its non-blank characters (Full);
// - with them, has heads of which the shorter is a start of the longer; when one line is complete,
//   the other's head is a start of its head (once it ends, the other has nothing left to compare
//   but comments); when both are, equal heads (Full);
// - when one line is bare (blank, or opening with a comment followed by a blank or the line's end),
//   an empty head on the other: the walk ends the bare line's first step on that blank or the end,
//   where a line with a head has its first character. (A line that opens with a literal can still
//   match it: a quote that ends the line opens a literal the walk never compares.) Of two bare
//   lines, the walk's second step compares the first characters after the blanks (the tails),
//   so a void line (nothing after the comment) matches no line with a tail, nor do tails of
//   different characters match.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/RulesObject.h"

namespace duovex {

// 16 bytes: the search keeps one for every line of both sides.
struct TLineKey {
  uint64_t Head = 0;           // up to 8 characters, the first in the lowest byte
  uint32_t Full = 0;           // hash of the non-blank characters; 0: not computed yet
  uint16_t HeadCount = 0;      // characters of the head (saturating)
  uint8_t HeadLength : 4 = 0;  // of them kept in Head
  bool Complete : 1 = false;   // no comment or literal opens on the line
  // Blank, or opening with a comment (after blanks) that a blank or the line's end follows.
  bool Bare : 1 = false;
  bool Void : 1 = false;   // bare with nothing but blanks after the comment
  bool Empty : 1 = false;  // the line has no characters at all
  char Tail = 0;  // of another bare line: the first character after the blanks, a-z folded,
                  // unless a comment or a literal opens there (0)
};

static_assert(sizeof(TLineKey) == 16);

enum TKeyMode : uint8_t { kmNone, kmFull, kmHead };

// What opens a comment or a literal under a rules set: the comment and literal bits of MinorFlags
// and the comment token.
struct TKeyStyle {
  uint32_t Flags = 0;
  std::string Token;
  bool operator==(const TKeyStyle&) const = default;
};

TKeyMode KeyModeOf(const TRulesObject& rules);
TKeyStyle KeyStyleOf(const TRulesObject& rules);
// Without comment and literal styles (kmFull), only Full is set.
TLineKey ComputeLineKey(std::string_view text, const TKeyStyle& style);
// False when the pair cannot be accepted under the mode.
inline bool KeysMayMatch(const TLineKey& left, const TLineKey& right, TKeyMode mode) {
  if (mode == kmFull) return left.Full == right.Full;
  if (mode == kmNone) return true;
  if (left.Complete && right.Complete) return left.Full == right.Full;
  if ((left.Bare && right.HeadCount > 0) || (right.Bare && left.HeadCount > 0)) return false;
  if ((left.Void && right.Tail) || (right.Void && left.Tail)) return false;
  if (left.Tail && right.Tail && left.Tail != right.Tail) return false;
  if (left.Complete && right.HeadCount > left.HeadCount) return false;
  if (right.Complete && left.HeadCount > right.HeadCount) return false;
  int n = left.HeadLength < right.HeadLength ? left.HeadLength : right.HeadLength;
  uint64_t mask = n == 8 ? ~0ull : ((1ull << (8 * n)) - 1);
  return ((left.Head ^ right.Head) & mask) == 0;
}

// Lines that may match a line fall in its bucket or are wild (may match any line): under kmFull
// the bucket is the full hash; under kmHead it is the head's first character, 256 for a void line
// and 512 and the tail for a bare line with a tail. Wild are the lines with an empty head that are
// not bare and the bare lines whose tail opens a comment or a literal.
inline bool KeyIsWild(const TLineKey& key, TKeyMode mode) {
  if (mode != kmHead) return false;
  return key.Bare ? !key.Void && key.Tail == 0 : key.HeadCount == 0;
}
inline uint64_t KeyBucket(const TLineKey& key, TKeyMode mode) {
  if (mode == kmFull) return key.Full;
  if (key.Bare) return key.Void ? 256 : 512 + static_cast<unsigned char>(key.Tail);
  return key.Head & 0xFF;
}

}  // namespace duovex
