#include "report/DifferencesReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/PrintableText.h"

namespace duovex {

namespace {

const char* const Separator = "-----------------------------------------------------";

// previous is the block kind given to the row before, not its raw kind, so a whole run of
// one-sided rows joins a different row: different, left only, left only gives one different block.
// After a match, a left-only row keeps its own kind.
TSyncKind BlockKindOf(TSyncKind kind, TSyncKind previous, bool ignoreMinor) {
  if (kind == skMinor && ignoreMinor) return skMatch;
  if ((kind == skLeftOnly || kind == skRightOnly) && previous == skDifferent) return skDifferent;
  return kind;
}

// The report's text, each line followed by a line feed, and where each line ends. A line may hold
// a lone LF of its own (a line of a CR LF text), so the ends are kept rather than found again.
struct TReportText {
  std::string Text;
  std::vector<size_t> Ends;
  bool KeepEnds = true;
  void EndLine() {
    if (KeepEnds) Ends.push_back(Text.size());
    Text += '\n';
  }
  void Line(const std::string& line) {
    Text += line;
    EndLine();
  }
  void Append(std::string_view text) { AppendReportLine(Text, text); }
  void AppendNumber(int n) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    Text.append(digits, static_cast<size_t>(length));
  }
};

void SideBySideBlock(TTextComparison& c, const TDiffBlock& b, const TDiffReportOptions& o,
                     TReportText& out) {
  for (int r = b.First; r <= b.Last; ++r) {
    if (o.LineNumbers) {
      // Number 0 means that the side has no line in this row; the tab still follows, so the
      // columns stay aligned.
      if (const int n = c.LeftLineNumber(r)) out.AppendNumber(n);
      out.Text += '\t';
    }
    out.Append(c.LeftText(r));
    out.Text += '\t';
    // Later rows leave this field empty. The row's raw kind is passed, so IgnoreMinor must go
    // along for a similar row in a match block to get "=".
    if (r == b.First) out.Append(BlockSymbol(c.RowKind(r), o.IgnoreMinor));
    out.Text += '\t';
    if (o.LineNumbers) {
      if (const int n = c.RightLineNumber(r)) out.AppendNumber(n);
      out.Text += '\t';
    }
    out.Append(c.RightText(r));
    out.EndLine();
  }
}

// One side's lines of a block, the first after the side's letter and line number.
void PartLines(TTextComparison& c, const TDiffBlock& b, bool left, TReportText& out) {
  bool first = true;
  for (int r = b.First; r <= b.Last; ++r) {
    // Rows without a line on this side are skipped. A different row followed by a right-only row
    // gives one line in the left part and two in the right.
    if (c.RowKind(r) == (left ? skRightOnly : skLeftOnly)) continue;
    if (first) {
      out.Text += left ? 'L' : 'R';
      out.AppendNumber(left ? c.LeftLineNumber(r) : c.RightLineNumber(r));
    }
    out.Text += '\t';
    out.Append(left ? c.LeftText(r) : c.RightText(r));
    out.EndLine();
    first = false;
  }
}

// A one-sided block has one part; other kinds have both, with an empty line between them.
void PartsBlock(TTextComparison& c, const TDiffBlock& b, TReportText& out) {
  if (b.Kind != skRightOnly) {
    PartLines(c, b, true, out);
    if (b.Kind == skLeftOnly) return;
    out.EndLine();
  }
  PartLines(c, b, false, out);
}

// Room for the whole report: each line of the sides appears once at most, and a row adds at most
// two line numbers, tabs, a block symbol and a line feed. Reserved at once, a long report is not
// copied as it grows (capped, so that huge sides do not reserve their size again).
size_t ReportRoom(const TTextComparison& comparison, size_t blocks, size_t header) {
  constexpr size_t perRow = 32, cap = size_t{64} << 20;
  // Counts a separator for each block, even those filtered out later, so this is an estimate of
  // room and not the exact length.
  size_t room = header + blocks * (std::strlen(Separator) + 1) +
                static_cast<size_t>(comparison.RowCount()) * perRow;
  for (const TStream* stream : {comparison.LeftStream(), comparison.RightStream()})
    if (stream) room += static_cast<size_t>(std::max<int64_t>(stream->Size(), 0));
  return std::min(room, cap);
}

TReportText ReportText(TTextComparison& comparison, const std::string& leftName,
                       const std::string& rightName, const TDiffReportOptions& options,
                       const std::string& dateTimeText, bool keepEnds) {
  TReportText out;
  out.KeepEnds = keepEnds;
  const std::vector<TDiffBlock> blocks = DiffBlocks(comparison, options.IgnoreMinor);
  const std::string title = "Comparison of " + leftName + " and " + rightName;
  // The 3 is for the line feeds of the title, the date-time text and the empty line.
  out.Text.reserve(ReportRoom(comparison, blocks.size(), title.size() + dateTimeText.size() + 3));
  out.Line(title);
  out.Line(dateTimeText);
  out.EndLine();
  for (const TDiffBlock& block : blocks) {
    if (!BlockReported(block, options)) continue;
    out.Line(Separator);
    if (options.SideBySide)
      SideBySideBlock(comparison, block, options, out);
    else
      PartsBlock(comparison, block, out);
  }
  return out;
}

}  // namespace

std::vector<TDiffBlock> DiffBlocks(const TTextComparison& comparison, bool ignoreMinor) {
  std::vector<TDiffBlock> blocks;
  TSyncKind previous = skMatch;
  // The rows of a run are of one kind, and each of them is of the block kind of its first.
  for (int r = 0; r < comparison.RowCount();) {
    const TLineControl::TRowsFrom rows = comparison.Rows.From(r);
    TSyncKind kind = BlockKindOf(static_cast<TSyncKind>(rows.Row.Kind), previous, ignoreMinor);
    if (blocks.empty() || kind != blocks.back().Kind)
      blocks.push_back({r, r + rows.Count - 1, kind});
    else
      blocks.back().Last = r + rows.Count - 1;
    previous = kind;
    r += rows.Count;
  }
  return blocks;
}

// Match blocks need both ShowAll and the side-by-side layout; the layout in parts leaves them out.
bool BlockReported(const TDiffBlock& block, const TDiffReportOptions& options) {
  if (block.Kind == skMatch) return options.ShowAll && options.SideBySide;
  if (block.Kind == skMinor) return !options.JustMajor;
  return true;
}

const char* BlockSymbol(TSyncKind firstRowKind, bool ignoreMinor) {
  switch (firstRowKind) {
    case skMatch:
      return "=";
    case skMinor:
      return ignoreMinor ? "=" : "<>";
    case skLeftOnly:
      return "+-";
    case skRightOnly:
      return "-+";
    default:
      return "<>";
  }
}

std::vector<std::string> DifferencesReportText(TTextComparison& comparison,
                                               const std::string& leftName,
                                               const std::string& rightName,
                                               const TDiffReportOptions& options,
                                               const std::string& dateTimeText) {
  const TReportText text = ReportText(comparison, leftName, rightName, options, dateTimeText, true);
  std::vector<std::string> lines;
  lines.reserve(text.Ends.size());
  size_t start = 0;
  for (size_t end : text.Ends) {
    // Ends 2, 3 and 5 give the ranges 0 to 2, 3 to 3 and 4 to 5: the second line is empty and
    // kept, and each line feed is stepped over.
    lines.emplace_back(text.Text, start, end - start);
    start = end + 1;
  }
  return lines;
}

std::string DifferencesReportString(TTextComparison& comparison, const std::string& leftName,
                                    const std::string& rightName, const TDiffReportOptions& options,
                                    const std::string& dateTimeText) {
  return ReportText(comparison, leftName, rightName, options, dateTimeText, false).Text;
}

void AppendReportLine(std::string& out, std::string_view text) {
  for (size_t from = 0;;) {
    const size_t nul = text.find('\0', from);
    out.append(text.substr(from, nul - from));
    if (nul == std::string_view::npos) return;
    AppendControlEscape(out, '\0');
    from = nul + 1;
  }
}

std::string ExpandTabs(const std::string& text, int tabStop) {
  const size_t stop = static_cast<size_t>(tabStop < 1 ? 1 : tabStop);
  std::string out;
  for (char c : text) {
    if (c != '\t') {
      out += c;
      continue;
    }
    // At least one blank is written, even at a stop: with stops of 4, a tab at length 2 fills to
    // 4, and one at length 4 fills to 8.
    do out += ' ';
    while (out.size() % stop != 0);
  }
  return out;
}

}  // namespace duovex
