/*
 * Lays a decoded line out as display cells and finds which characters of two lines differ.
 * ForEachColumn expands the tabs for both jobs: ComparedRange uses its columns to pick the
 * characters the rules cover, DifferingSpans narrows two such ranges to what differs, and
 * LineCells turns characters into cells tagged with their piece. The LineCells that takes a span
 * wraps it in a function and hands over to the other. Nothing is kept between calls.
 */
#include "text/LineCells.h"

#include "platform/TextCase.h"

namespace duovex {

namespace {

// Columns (1-based, first and last) of each character, tabs running to the next multiple of the
// tab stop.
template <class Fn>
void ForEachColumn(const std::u32string& line, int tabStop, Fn fn) {
  int column = 1;
  for (size_t i = 0; i < line.size(); ++i) {
    int last = column;
    // Rounds the column up to a multiple of the tab stop: with 8, a tab at column 3 ends at (3 +
    // 7) / 8 * 8 = 8, and one at column 8 covers only that column. A tab stop of 0 would divide by
    // zero.
    if (line[i] == '\t') last = ((column + tabStop - 1) / tabStop) * tabStop;
    fn(static_cast<int>(i), column, last);
    column = last + 1;
  }
}

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t';
}

char32_t Folded(char32_t c) {
  return AsciiLowerChar(c);
}

}  // namespace

void ComparedRange(const std::u32string& line, const TColumnRules& rules, int& first, int& last) {
  first = static_cast<int>(line.size());
  last = first;
  bool found = false;
  ForEachColumn(line, rules.TabStop, [&](int i, int from, int to) {
    // A character counts when any of its columns does, so a tab that begins before Start but
    // reaches it is in. With no such character both indexes stay at the line's length.
    if (to < rules.Start || from > rules.End) return;
    if (!found) first = i;
    found = true;
    last = i + 1;
  });
}

void DifferingSpans(const std::u32string& left, const std::u32string& right,
                    const TColumnRules& rules, int& leftFirst, int& leftLast, int& rightFirst,
                    int& rightLast) {
  ComparedRange(left, rules, leftFirst, leftLast);
  ComparedRange(right, rules, rightFirst, rightLast);
  while (leftFirst < leftLast && IsBlank(left[size_t(leftFirst)])) ++leftFirst;
  while (leftLast > leftFirst && IsBlank(left[size_t(leftLast - 1)])) --leftLast;
  while (rightFirst < rightLast && IsBlank(right[size_t(rightFirst)])) ++rightFirst;
  while (rightLast > rightFirst && IsBlank(right[size_t(rightLast - 1)])) --rightLast;
  while (leftFirst < leftLast && rightFirst < rightLast &&
         Folded(left[size_t(leftFirst)]) == Folded(right[size_t(rightFirst)])) {
    ++leftFirst;
    ++rightFirst;
  }
  // The suffix stops where the prefix ended, so no character is removed twice: abab against ab
  // loses its first ab as prefix, leaving [2, 4) on the left and the empty [2, 2) on the right.
  while (leftLast > leftFirst && rightLast > rightFirst &&
         Folded(left[size_t(leftLast - 1)]) == Folded(right[size_t(rightLast - 1)])) {
    --leftLast;
    --rightLast;
  }
}

std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules, int spanFirst,
                             int spanLast, bool showWhitespace) {
  return LineCells(
      line, rules,
      [spanFirst, spanLast](int i) {
        if (spanFirst < spanLast && i >= spanFirst && i < spanLast) return lpSpan;
        if (spanFirst < spanLast && i >= spanLast) return lpAfterSpan;
        return lpBeforeSpan;
      },
      showWhitespace);
}

std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules,
                             const std::function<TLinePiece(int)>& pieceOf, bool showWhitespace) {
  std::vector<TCell> cells;
  cells.reserve(line.Chars.size() + 8);
  const bool hasEnd = rules.End != 32767;
  ForEachColumn(line.Chars, rules.TabStop, [&](int i, int from, int to) {
    TLinePiece piece;
    if (to < rules.Start)
      piece = lpBeforeStart;
    else if (hasEnd && from >= rules.End)
      piece = lpFromEnd;
    else
      piece = pieceOf(i);
    char32_t c = line.Chars[size_t(i)];
    if (c == '\t') {
      cells.push_back({showWhitespace ? char32_t(1) : char32_t(' '), piece});
      for (int col = from + 1; col <= to; ++col) cells.push_back({' ', piece});
      return;
    }
    if (c == ' ')
      c = showWhitespace ? '~' : ' ';
    else if (c < 32 || (c == 255 && line.Latin1))
      c = 1;
    // A mark needs a glyph above 1 in the last cell to ride on; first in the line or after a box
    // glyph it gets a cell of its own. Further marks on the same cell are dropped.
    if (!line.Latin1 && IsCombiningMark(c) && !cells.empty() && cells.back().Glyph > 1) {
      if (cells.back().Mark == 0) cells.back().Mark = c;
      return;
    }
    cells.push_back({c, piece});
    if (!line.Latin1 && IsWideChar(c)) cells.push_back({0, piece});
  });
  return cells;
}

bool IsWideChar(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Variation selectors (U+FE00 to U+FE0F) and the zero width joiner (U+200D) count too, so that
// they ride along instead of taking a cell.
bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D;
}

}  // namespace duovex
