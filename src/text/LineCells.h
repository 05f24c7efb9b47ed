#pragma once
// The layout of one half of a viewer row as display cells: tabs expanded, whitespace glyphs, and
// the five pieces of a line.
#include <cstdint>
#include <string>
#include <vector>

#include "text/DecodedLine.h"

namespace duovex {

// Pieces of a line: before the start column, before the differing span, the span, after it, and
// from the end column on.
enum TLinePiece : uint8_t { lpBeforeStart, lpBeforeSpan, lpSpan, lpAfterSpan, lpFromEnd };

struct TCell {
  char32_t Glyph = ' ';  // 1 draws as the box glyph
  TLinePiece Piece = lpBeforeSpan;
};

struct TColumnRules {
  int Start = 1;    // StartColumn
  int End = 32767;  // EndColumn; 32767 when none
  int TabStop = 1;  // at least 1
};

// [First, Last) of the characters of line under the columns Start..End (tabs expanded).
void ComparedRange(const std::u32string& line, const TColumnRules& rules, int& first, int& last);
// The differing spans of two lines: within each compared range less its leading and trailing
// blanks and tabs, what remains after the longest common prefix and then the longest common
// suffix (A-Z folded to a-z) are removed. Spans are [first, last) character indexes.
void DifferingSpans(const std::u32string& left, const std::u32string& right,
                    const TColumnRules& rules, int& leftFirst, int& leftLast, int& rightFirst,
                    int& rightLast);
// The display cells of a line; spanFirst == spanLast marks no span.
std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules, int spanFirst,
                             int spanLast, bool showWhitespace);

}  // namespace duovex
