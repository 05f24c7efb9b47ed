/*
 * Marks and clears the aligned rows, and works out a line's byte range from its start, its length
 * and where the next line starts.
 */
#include "text/AlignedText.h"

namespace duovex {

void TAlignedText::SetRowMark(int row, TRowMark mark) {
  TSyncRow r = Rows.Get(row);
  r.Mark = mark;
  Rows.Put(row, r);
}

void TAlignedText::ClearRows() {
  Rows.Clear();
  MaxLineLength = 0;
}

TAlignedText::TLineBytes TAlignedText::LineBytes(TSide side, int n) {
  TStreamCache& cache = side == sdLeft ? LeftCache : RightCache;
  TLineHandles& lines = side == sdLeft ? LeftLines : RightLines;
  TLineBytes bytes;
  const int64_t position = lines.Position(n);
  if (position == -1) return bytes;
  const int length = LineAt(cache, lines, n).Length;
  bytes.Start = cache.FileOffset(position);
  const int64_t next = lines.Position(n + 1);
  // With Start 10, length 2 and the next line at 14, the text is [10, 12) and the terminator [12,
  // 14).
  bytes.End = next == -1 ? cache.Stream->Size() : cache.FileOffset(next);
  bytes.ContentEnd = bytes.Start + length;
  bytes.Last = next == -1;
  return bytes;
}

}  // namespace duovex
