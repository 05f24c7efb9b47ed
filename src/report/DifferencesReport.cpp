#include "report/DifferencesReport.h"

namespace duovex {

namespace {

const char* const Separator = "-----------------------------------------------------";

TSyncKind BlockKindOf(TSyncKind kind, TSyncKind previous, bool ignoreMinor) {
  if (kind == skMinor && ignoreMinor) return skMatch;
  if ((kind == skLeftOnly || kind == skRightOnly) && previous == skDifferent) return skDifferent;
  return kind;
}

std::string Text(const char* text) {
  return text ? text : "";
}

void SideBySideBlock(TTextComparison& c, const TDiffBlock& b, const TDiffReportOptions& o,
                     std::vector<std::string>& lines) {
  for (int r = b.First; r <= b.Last; ++r) {
    std::string line;
    if (o.LineNumbers) {
      int n = c.LeftLineNumber(r);
      line += (n ? std::to_string(n) : "") + "\t";
    }
    line += Text(c.LeftText(r)) + "\t";
    if (r == b.First) line += BlockSymbol(c.RowKind(r), o.IgnoreMinor);
    line += "\t";
    if (o.LineNumbers) {
      int n = c.RightLineNumber(r);
      line += (n ? std::to_string(n) : "") + "\t";
    }
    line += Text(c.RightText(r));
    lines.push_back(std::move(line));
  }
}

void PartsBlock(TTextComparison& c, const TDiffBlock& b, std::vector<std::string>& lines) {
  if (b.Kind != skRightOnly) {
    bool first = true;
    for (int r = b.First; r <= b.Last; ++r) {
      if (c.RowKind(r) == skRightOnly) continue;
      lines.push_back((first ? "L" + std::to_string(c.LeftLineNumber(r)) : "") + "\t" +
                      Text(c.LeftText(r)));
      first = false;
    }
    if (b.Kind == skLeftOnly) return;
    lines.emplace_back();
  }
  bool first = true;
  for (int r = b.First; r <= b.Last; ++r) {
    if (c.RowKind(r) == skLeftOnly) continue;
    lines.push_back((first ? "R" + std::to_string(c.RightLineNumber(r)) : "") + "\t" +
                    Text(c.RightText(r)));
    first = false;
  }
}

}  // namespace

std::vector<TDiffBlock> DiffBlocks(const TTextComparison& comparison, bool ignoreMinor) {
  std::vector<TDiffBlock> blocks;
  TSyncKind previous = skMatch;
  int count = 0;
  for (int r = 0; r < comparison.RowCount(); r += count) {
    const TSyncRow* rows = comparison.Rows.Run(r, count);
    for (int k = 0; k < count; ++k) {
      TSyncKind kind = BlockKindOf(static_cast<TSyncKind>(rows[k].Kind), previous, ignoreMinor);
      if (blocks.empty() || kind != blocks.back().Kind)
        blocks.push_back({r + k, r + k, kind});
      else
        blocks.back().Last = r + k;
      previous = kind;
    }
  }
  return blocks;
}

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
  std::vector<std::string> lines = {"Comparison of " + leftName + " and " + rightName, dateTimeText,
                                    ""};
  for (const TDiffBlock& block : DiffBlocks(comparison, options.IgnoreMinor)) {
    if (!BlockReported(block, options)) continue;
    lines.emplace_back(Separator);
    if (options.SideBySide)
      SideBySideBlock(comparison, block, options, lines);
    else
      PartsBlock(comparison, block, lines);
  }
  return lines;
}

std::string ExpandTabs(const std::string& text, int tabStop) {
  const size_t stop = static_cast<size_t>(tabStop < 1 ? 1 : tabStop);
  std::string out;
  for (char c : text) {
    if (c != '\t') {
      out += c;
      continue;
    }
    do out += ' ';
    while (out.size() % stop != 0);
  }
  return out;
}

}  // namespace duovex
