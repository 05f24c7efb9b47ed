/*
 * Lays out the folder comparison and the file differences as tab-separated lines handed to a
 * TQxReport, whose numbered formats turn the fields into columns. Both builders keep one order:
 * margins, heading callback, fonts, BeginReport, formats, body lines, closing rule. The order
 * matters, because column widths are measured in font 1 and BeginReport itself defines one format
 * per font, which the later DefineFormat calls replace. The heading callback refers to formats by
 * number, so a changed format must still fit the lines written there.
 */
#include "report/PrintedReports.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/CommonServices.h"
#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/FileTimes.h"
#include "platform/StringList.h"
#include "report/FolderReport.h"
#include "report/ReportComponent.h"

namespace duovex {

namespace {

void AddFontFromText(TQxReport& report, const std::string& text) {
  TFontSpec spec;
  ApplyFontText(text, spec);
  report.AddFont(spec.Name, spec.Size, true, spec.Bold, spec.Italic, spec.Color, 0);
}

void AddSmallFont(TQxReport& report) {
  report.AddFont("Arial", 6, true, false, false, 0, 0);
}

// Relies on the caller's formats: 2 for a rule across all columns and 3 for the right-aligned
// closing text in the small font.
void Close(TQxReport& report) {
  report.AddRule(2, 1, -1);
  report.AddLine(3, "Duovex");
}

std::string PageText(const TQxReport& report) {
  return "Page " + std::to_string(report.CurrentPage());
}

// Name, size or "<DIR>", date: each field followed by a tab.
std::string PrintedEntry(const TEntry* entry, int depth) {
  // Three empty fields keep the relation symbol in the fourth column when the left side has no
  // entry.
  if (!entry) return "\t\t\t";
  std::string out = ReportEntryName(*entry, depth) + "\t";
  if (entry->IsFolder()) return out + "<DIR>\t\t";
  return out + std::to_string(entry->Size) + "\t" + FileTimeText(entry->Time) + "\t";
}

// The width of a date column in font 1: the widest date text ("00/00/00 00:00:00 pm" in the
// font's widest digit) and the column's inner gap, never below the 135 the default Arial 10 needs.
int DateColumnWidth(const TQxReport& report) {
  char widest = '0';
  int widestUnits = 0;
  // Eight digits are measured at once because TextUnits rounds up: digits 5.2 and 5.6 units wide
  // would both give 6 alone, but give 42 and 45 as runs of eight.
  for (char digit = '0'; digit <= '9'; ++digit) {
    const int units = report.TextUnits(1, std::string(8, digit));
    if (units > widestUnits) {
      widestUnits = units;
      widest = digit;
    }
  }
  const std::string d(2, widest);
  int text = 0;
  for (const char* half : {" am", " pm"})
    text = std::max(
        text, report.TextUnits(1, d + "/" + d + "/" + d + " " + d + ":" + d + ":" + d + half));
  // A measured text of 120 gives 132 and so stays at 135; one of 150 widens the column to 162.
  return std::max(135, text + 12);
}

// The width of the size column in font 1: the largest size listed in the font's widest digit and
// the column's inner gap, so that a long size keeps a gap before its date; never below 70.
int SizeColumnWidth(const TQxReport& report, const TDisplayList& list) {
  int64_t largest = 0;
  for (const TDisplayItem& item : list.Items)
    for (const TEntry* entry : {item.Row->Left, item.Row->Right})
      if (entry && !entry->IsFolder()) largest = std::max(largest, entry->Size);
  // Only the digit count matters from here: a run of the widest digit is at least as wide as any
  // listed size of that length or shorter. An empty list counts as the single digit 0.
  const size_t digits = std::to_string(largest).size();
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit)
    widest = std::max(widest, report.TextUnits(1, std::string(digits, digit)));
  return std::max(70, widest + 12);
}

// Heading formats: 4 holds date, title in the middle (centre wide unless the dates need the
// room) and page number; 7 centres a title on a line of its own. A title that does not fit
// between the dates (large report fonts) goes on that second line rather than being clipped.
constexpr int HeadingFormatNumber = 4;
constexpr int TitleFormatNumber = 7;

// Defines the heading's formats.
void DefineHeading(TQxReport& report, int centre, int dateWidth) {
  const int width = report.PageWidth - report.LeftMargin - report.RightMargin;
  // With 700 units between the margins and a centre of 400, each side gets 150 and the middle 400;
  // a date width of 200 makes the sides 200 and leaves 300 for the middle.
  const int side = std::max((width - centre) / 2, dateWidth);
  const int middle = std::max(0, width - 2 * side);
  report.DefineFormat(HeadingFormatNumber, "F1L" + std::to_string(side) + "C" +
                                               std::to_string(middle) + "R" + std::to_string(side));
  report.DefineFormat(TitleFormatNumber, "F1C*");
}

void AddHeadingLines(TQxReport& r, const std::string& date, const std::string& title) {
  const int middle = r.Format(HeadingFormatNumber).Columns[1].Width;
  const bool titleInLine = r.TextUnits(1, title) + 12 <= middle;
  // The middle field stays in the line even when empty, so that the page number still falls in the
  // third column.
  r.AddLine(HeadingFormatNumber, date + "\t" + (titleInLine ? title : "") + "\t" + PageText(r));
  if (!titleInLine) r.AddLine(TitleFormatNumber, title);
}

std::string FilterLine(const TStringList& filters) {
  std::string line = "Filters:";
  for (const std::string& filter : filters.Lines) line += "  " + filter;
  return line;
}

}  // namespace

void BuildFolderReport(TQxReport& report, const TFolderReportSource& source) {
  report.LeftMargin = report.RightMargin = 75;
  report.TildeForTab = false;
  const std::string filters = FilterLine(*source.Filters);
  // The report keeps this callback after the builder returns, so it captures copies. The filter
  // line is already made, which spares the heading from reading the Filters pointer later.
  report.OnHeading = [source, filters](TQxReport& r) {
    AddHeadingLines(r, source.DateTime, "DIRECTORY COMPARISON");
    r.AddLine(4, "\t" + filters);
    r.AddLine(1, "");
    r.AddLine(1, source.LeftBase + "\t" + source.RightBase);
    r.AddRule(2, 1, -1);
  };
  // Formats name fonts by position, so leftovers from an earlier report would shift fonts 1 and 2.
  report.Fonts.clear();
  AddFontFromText(report, source.ReportFont);
  AddSmallFont(report);
  report.BeginReport();
  report.DefineFormat(1, "F1L*S30L*");
  const int dateWidth = DateColumnWidth(report);
  const std::string date = std::to_string(dateWidth);
  const std::string size = std::to_string(SizeColumnWidth(report, *source.List));
  // At the least widths, 70 and 135, the fixed columns take 440 of the 700 units, which leaves 130
  // for each name.
  report.DefineFormat(2, "F1|L*R" + size + "L" + date + "|C30|L*R" + size + "L" + date + "|");
  report.DefineFormat(3, "F2R*");
  DefineHeading(report, 400, dateWidth);
  // Folder rows have the same number of fields as file rows, but "<DIR>" is left-aligned in a
  // column of its own width.
  report.DefineFormat(5, "F1|L*L90L" + date + "|C30|L*L90L" + date + "|");
  for (const TDisplayItem& item : source.List->Items) {
    const TEntryCompare& row = *item.Row;
    const int depth = RowDepth(row);
    std::string line = PrintedEntry(row.Left, depth) + RelationSymbol(row) + "\t";
    if (row.Right) line += PrintedEntry(row.Right, depth);
    report.AddLine(row.IsFolderRow() ? 5 : 2, line);
  }
  Close(report);
}

namespace {

std::string Number(int lineNumber) {
  return lineNumber > 0 ? std::to_string(lineNumber) : "";
}

class TDifferencesWriter {
 public:
  TDifferencesWriter(TQxReport& report, const TDifferencesReportSource& source)
      : Report(report), C(*source.Comparison), O(source.Options) {}

  void Block(const TDiffBlock& block) {
    Separator(2);
    if (O.SideBySide)
      SideBySide(block);
    else
      Parts(block);
  }

 private:
  // Tabs separate columns in AddLine, so those in the compared text must be expanded before it
  // becomes a field.
  std::string Text(std::string_view text) const {
    std::string line;
    AppendReportLine(line, text);
    return ExpandTabs(line, O.TabStop);
  }

  void Separator(int format) {
    // At the end of a page the separator gives way to a new page, whose heading already ends with
    // a rule.
    if (Report.RoomLeft() > 1)
      Report.AddRule(format, 1, -1);
    else
      Report.EnsureRoom(format, 1);
  }

  void SideBySide(const TDiffBlock& b) {
    for (int r = b.First; r <= b.Last; ++r) {
      std::string line;
      if (O.LineNumbers) line += Number(C.LeftLineNumber(r)) + "\t";
      line += Text(C.LeftText(r)) + "\t";
      if (r == b.First) line += BlockSymbol(C.RowKind(r), O.IgnoreMinor);
      line += "\t";
      if (O.LineNumbers) line += Number(C.RightLineNumber(r)) + "\t";
      line += Text(C.RightText(r));
      Report.AddLine(6, line);
    }
  }

  // Writes one side of a block, leaving out rows that exist only on the other side. For a block of
  // a different, a left-only and a right-only row, the left part holds the first two and the right
  // part the first and third. Only the first row written carries the label and line number.
  void Side(const TDiffBlock& b, TSyncKind skipped, const char* label, bool left) {
    bool first = true;
    for (int r = b.First; r <= b.Last; ++r) {
      if (C.RowKind(r) == skipped) continue;
      std::string line;
      if (first) line = label + std::to_string(left ? C.LeftLineNumber(r) : C.RightLineNumber(r));
      line += "\t" + Text(left ? C.LeftText(r) : C.RightText(r));
      Report.AddLine(2, line);
      first = false;
    }
  }

  void Parts(const TDiffBlock& b) {
    // One-sided blocks write a single part and no inner separator.
    if (b.Kind != skRightOnly) {
      Side(b, skRightOnly, "L", true);
      if (b.Kind == skLeftOnly) return;
      Separator(5);
    }
    Side(b, skLeftOnly, "R", false);
  }

  TQxReport& Report;
  TTextComparison& C;
  const TDiffReportOptions& O;
};

}  // namespace

void BuildDifferencesReport(TQxReport& report, const TDifferencesReportSource& source) {
  report.LeftMargin = report.RightMargin = 75;
  // Landscape raises the width between the margins from 700 to 1000 units. This must come before
  // DefineHeading, which computes its columns from the page width and margins.
  if (source.Options.SideBySide || source.MaxLineWidth > 90) {
    report.Orientation = poLandscape;
    report.PageWidth = 1100;
    report.PageHeight = 850;
    report.LeftMargin = report.RightMargin = 50;
  }
  report.TildeForTab = false;
  report.OnHeading = [source](TQxReport& r) {
    AddHeadingLines(r, source.DateTime, "FILE COMPARISON");
    r.AddLine(1, "");
    r.AddLine(1, source.LeftName + "\t" + source.RightName);
    r.AddRule(2, 1, -1);
  };
  report.Fonts.clear();
  AddFontFromText(report, source.HeaderFont);
  AddSmallFont(report);
  AddFontFromText(report, source.BodyFont);
  report.BeginReport();
  report.DefineFormat(1, "F1L*S30R*");
  report.DefineFormat(2, "W8F1|L50|F3L*|");
  report.DefineFormat(3, "F2R*");
  DefineHeading(report, 250, DateColumnWidth(report));
  report.DefineFormat(5, "W4F3S50L*");
  // The fields SideBySide writes must match this choice: five with line numbers, three without.
  report.DefineFormat(6, source.Options.LineNumbers ? "F3|R50|L*|C30|R50|L*|" : "F3|L*|C30|L*|");
  TDifferencesWriter writer(report, source);
  for (const TDiffBlock& block : DiffBlocks(*source.Comparison, source.Options.IgnoreMinor))
    if (BlockReported(block, source.Options)) writer.Block(block);
  Close(report);
}

}  // namespace duovex
