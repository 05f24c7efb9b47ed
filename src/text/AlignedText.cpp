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

// The next line starts right after a line's NUL, or one byte later when the NUL is followed by the
// second character of a terminator pair (never a NUL), so a line whose successor is known is
// measured without a walk.
TAlignedText::TLineText TAlignedText::LineAt(TStreamCache& cache, TLineHandles& lines, int n) {
  TLineText line;
  if (n < 0) return line;
  const int64_t next = lines.KnownPosition(n + 1);
  const int64_t position = lines.Position(n);
  line.Text = cache.LinePtr(position);
  if (!line.Text) return line;
  if (next > position && next - 1 <= cache.LastPos) {
    const int gap = static_cast<int>(next - position - 1);
    line.Length = line.Text[gap] == 0 ? gap : gap - 1;
  } else {
    line.Length = cache.LineLength(line.Text);
  }
  return line;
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
  bytes.End = next == -1 ? cache.Stream->Size() : cache.FileOffset(next);
  bytes.ContentEnd = bytes.Start + length;
  bytes.Last = next == -1;
  return bytes;
}

}  // namespace duovex
