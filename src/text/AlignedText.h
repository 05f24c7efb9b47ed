#pragma once
// Two texts aligned into rows: each side's lines (its stream cache and line positions) and the row
// table an alignment made of them. A row pairs a left and a right line or stands for a line of one
// side only; after a complete alignment every line of each side stands in exactly one row and the
// line numbers of each side increase from row to row. Line numbers here are 0-based, -1 for none,
// except the LeftLineNumber and RightLineNumber of a row, which are 1-based, 0 for none.
#include <cstdint>
#include <string_view>

#include "platform/Side.h"
#include "text/LineCompare.h"
#include "text/LineHandles.h"
#include "text/StreamCache.h"

namespace duovex {

// Edit marks of a row: what each side saves for it.
enum TRowMark : uint8_t {
  rmNone = 0,
  rmCopyRight = 1,
  rmCopyLeft = 2,
  rmDeleteLeft = 3,
  rmDeleteRight = 4
};

class TAlignedText {
 public:
  TAlignedText() : LeftLines(&LeftCache), RightLines(&RightCache) {}
  TAlignedText(const TAlignedText&) = delete;
  TAlignedText& operator=(const TAlignedText&) = delete;

  TStream* LeftStream() const { return LeftCache.Stream; }
  TStream* RightStream() const { return RightCache.Stream; }
  const TStreamCache& CacheOf(TSide side) const { return side == sdLeft ? LeftCache : RightCache; }

  // Rows; texts have a null data pointer and line numbers are 0 where a row has no line on that
  // side. A text is the line's bytes, NULs included, without its terminator.
  int RowCount() const { return Rows.Count; }
  std::string_view LeftText(int row) { return LeftLine(Rows.Get(row).Left); }
  std::string_view RightText(int row) { return RightLine(Rows.Get(row).Right); }
  int LeftLineNumber(int row) const { return Rows.Get(row).Left + 1; }
  int RightLineNumber(int row) const { return Rows.Get(row).Right + 1; }
  TSyncKind RowKind(int row) const { return static_cast<TSyncKind>(Rows.Get(row).Kind); }
  TRowMark RowMark(int row) const { return static_cast<TRowMark>(Rows.Get(row).Mark); }
  void SetRowMark(int row, TRowMark mark);
  void ClearRows();

  // The side's terminator as first detected (second character 0 when it has one).
  char DetectedTerm1(TSide side) const { return CacheOf(side).DetectedTerm1; }
  char DetectedTerm2(TSide side) const { return CacheOf(side).DetectedTerm2; }

  // Where line n of side lies in its stream: [Start, ContentEnd) its text, [ContentEnd, End) its
  // terminator (none for a piece of a longer line or an unended last line).
  struct TLineBytes {
    int64_t Start = 0, ContentEnd = 0, End = 0;
    bool Last = false;  // the side's last line
  };
  TLineBytes LineBytes(TSide side, int n);

  // A line's text (null for none) and length.
  struct TLineText {
    const char* Text = nullptr;
    int Length = 0;
  };
  // Line n's text, null data for n -1.
  std::string_view LeftLine(int n) { return View(LeftAt(n)); }
  std::string_view RightLine(int n) { return View(RightAt(n)); }
  static std::string_view View(const TLineText& line) {
    return line.Text ? std::string_view(line.Text, static_cast<size_t>(line.Length))
                     : std::string_view();
  }
  TLineText LeftAt(int n) { return LineAt(LeftCache, LeftLines, n); }
  TLineText RightAt(int n) { return LineAt(RightCache, RightLines, n); }
  static TLineText LineAt(TStreamCache& cache, TLineHandles& lines, int n) {
    TLineText line;
    if (n >= 0 && (cache.InCurrentChunk(n) || lines.Handle(n) != -1)) LineInChunk(cache, n, line);
    return line;
  }
  // LineAt for a line of the current chunk, measured from its start and the next one's (after its
  // terminator); false, and nothing read, for any other line.
  static bool LineInChunk(const TStreamCache& cache, int n, TLineText& line) {
    if (!cache.InCurrentChunk(n)) return false;
    const int64_t position = cache.CurrentLinePosition(n);
    line.Text = cache.Buffer.get() + (position - cache.FirstPos);
    const int gap = cache.CurrentLineSpan(n) - 1;
    line.Length = line.Text[gap] == 0 ? gap : gap - 1;
    return true;
  }

  TStreamCache LeftCache, RightCache;
  TLineHandles LeftLines, RightLines;
  TLineControl Rows;
  int MaxLineLength = 0;  // the longest line of any row
};

}  // namespace duovex
