#pragma once
// The differences report over an aligned comparison: rows grouped into blocks of like rows,
// written side by side or as a left part followed by a right part. This is the text form that a
// file and the clipboard receive; the printed form walks the same blocks.
#include <string>
#include <string_view>
#include <vector>

#include "text/TextComparison.h"

namespace duovex {

struct TDiffReportOptions {
  bool ShowAll = true;     // display mode "Show all" (match blocks appear side by side only)
  bool JustMajor = false;  // display mode "Just major differences": similar blocks are left out
  bool SideBySide = false;
  bool LineNumbers = true;   // side-by-side lines carry the line numbers
  bool IgnoreMinor = false;  // the rules' mdIgnoreMinor: similar rows count as matches
  int TabStop = 8;           // for printed text, where tabs are expanded
};

// A maximal run of rows First..Last of one block kind.
struct TDiffBlock {
  int First = 0;
  int Last = 0;
  TSyncKind Kind = skMatch;
};

// The block kind of each row is its kind, with similar rows counting as matches when minor
// differences are ignored, and a one-sided row after a different row counting as different.
std::vector<TDiffBlock> DiffBlocks(const TTextComparison& comparison, bool ignoreMinor);
// Whether a block appears in the report under the options.
bool BlockReported(const TDiffBlock& block, const TDiffReportOptions& options);
// "=", "<>", "+-" or "-+": the relation shown on a side-by-side block's first row.
const char* BlockSymbol(TSyncKind firstRowKind, bool ignoreMinor);

// The report lines: "Comparison of " + left + " and " + right, the date-time text, an empty line,
// then each reported block after a line of 53 hyphens.
std::vector<std::string> DifferencesReportText(TTextComparison& comparison,
                                               const std::string& leftName,
                                               const std::string& rightName,
                                               const TDiffReportOptions& options,
                                               const std::string& dateTimeText);

// The same lines as one text, each followed by a line feed.
std::string DifferencesReportString(TTextComparison& comparison, const std::string& leftName,
                                    const std::string& rightName, const TDiffReportOptions& options,
                                    const std::string& dateTimeText);

// A line's text as the reports print it appended to out: its NULs written as "\x00", so that a
// NUL never reaches the output as a raw byte; every other byte kept.
void AppendReportLine(std::string& out, std::string_view text);

// Tabs expanded to blanks up to the next multiple of tabStop (0 or less counts as 1).
std::string ExpandTabs(const std::string& text, int tabStop);

}  // namespace duovex
