#pragma once
// The layout of one half of a viewer row as display cells: tabs expanded, whitespace glyphs, and
// the five pieces of a line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "text/DecodedLine.h"

namespace duovex {

// Pieces of a line: before the start column, before the differing span, the span, after it,
// from the end column on, and a span of a minor change.
enum TLinePiece : uint8_t {
  lpBeforeStart,
  lpBeforeSpan,
  lpSpan,
  lpAfterSpan,
  lpFromEnd,
  lpMinorSpan
};

// A wide character (the CJK scripts, fullwidth forms) takes two cells, the second a filler of
// glyph 0; a combining mark takes none and rides on the cell of the character it follows.
struct TCell {
  char32_t Glyph = ' ';  // 1 draws as the box glyph, 0 is a wide character's second column
  TLinePiece Piece = lpBeforeSpan;
  char32_t Mark = 0;  // the first combining mark on the character, 0 for none
};

// East Asian wide and fullwidth characters, drawn two columns wide.
bool IsWideChar(char32_t c);
// Combining marks, drawn on the character before them.
bool IsCombiningMark(char32_t c);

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
// The same with the piece of each character between the columns given by pieceOf(index).
std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules,
                             const std::function<TLinePiece(int)>& pieceOf, bool showWhitespace);

}  // namespace duovex
