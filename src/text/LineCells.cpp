/*
 * Works out which characters of two lines differ and lays a line out as one cell per display
 * column. Both rest on the same tab-expanding column loop, so compared ranges and cells count
 * columns alike. Spans are character indexes, and LineCells takes a span of that kind to mark the
 * pieces.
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
    // With a tab stop of 8, a tab at column 3 ends at (3 + 7) / 8 * 8 = 8 and one at column 9 ends
    // at 16; tabStop must not be 0.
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
    // A tab that only partly overlaps the columns counts whole: with Start 5, a tab over columns 3
    // to 8 is in.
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
  // Stopping at the first indexes keeps the suffix from overlapping the prefix: "aa" and "aaa" end
  // as [2, 2) and [2, 3).
  while (leftLast > leftFirst && rightLast > rightFirst &&
         Folded(left[size_t(leftLast - 1)]) == Folded(right[size_t(rightLast - 1)])) {
    --leftLast;
    --rightLast;
  }
}

std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules, int spanFirst,
                             int spanLast, bool showWhitespace) {
  std::vector<TCell> cells;
  cells.reserve(line.Chars.size() + 8);
  const bool hasEnd = rules.End != 32767;
  ForEachColumn(line.Chars, rules.TabStop, [&](int i, int from, int to) {
    TLinePiece piece;
    if (to < rules.Start)
      piece = lpBeforeStart;
    else if (hasEnd && from >= rules.End)
      piece = lpFromEnd;
    else if (spanFirst < spanLast && i >= spanFirst && i < spanLast)
      piece = lpSpan;
    else if (spanFirst < spanLast && i >= spanLast)
      piece = lpAfterSpan;
    else
      piece = lpBeforeSpan;
    char32_t c = line.Chars[size_t(i)];
    if (c == '\t') {
      // A tab gives one cell for each column it covers, and only the first can carry the
      // whitespace mark.
      cells.push_back({showWhitespace ? char32_t(1) : char32_t(' '), piece});
      for (int col = from + 1; col <= to; ++col) cells.push_back({' ', piece});
      return;
    }
    if (c == ' ')
      c = showWhitespace ? '~' : ' ';
    else if (c < 32 || (c == 255 && line.Latin1))
      c = 1;
    cells.push_back({c, piece});
  });
  return cells;
}

}  // namespace duovex
