#include "report/FolderReport.h"

#include <cstring>

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

constexpr int MinNameWidth = 18;
constexpr int MaxNameWidth = 30;

// The text cut or padded with blanks to exactly width.
std::string Field(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string EntryColumns(const TEntry* entry, int depth, int nameWidth) {
  if (!entry) return Field("", static_cast<size_t>(nameWidth) + 29);
  std::string columns = Field(ReportEntryName(*entry, depth), static_cast<size_t>(nameWidth));
  if (entry->IsFolder()) return columns + Field("<DIR>", 5) + Field("", 24);
  // A size wider than its field keeps all its digits: a cut number would name another size.
  std::string size = std::to_string(entry->Size);
  return columns + Field(size, size.size() > 8 ? size.size() : 8) +
         Field(FileTimeText(entry->Time), 21);
}

}  // namespace

std::string ReportEntryName(const TEntry& entry, int depth) {
  std::string name(static_cast<size_t>(2 * depth), ' ');
  name += AsciiLower(entry.Name);
  std::string flags;
  if (entry.Attributes & atHidden) flags += "h";
  if (entry.Attributes & atSystem) flags += "s";
  if (!flags.empty()) name += "  (" + flags + ")";
  return name;
}

std::string RelationSymbol(const TEntryCompare& row) {
  if (row.IsFolderRow()) return "";
  if (!row.Left) return "<<";
  if (!row.Right) return ">>";
  if (row.Status == psMatch) return "=";
  int c = CompareFileTimes(row.Left->Time, row.Right->Time);
  return c > 0 ? ">>" : (c < 0 ? "<<" : "<>");
}

int ReportNameWidth(const TDisplayList& list) {
  int width = MinNameWidth;
  for (const TDisplayItem& item : list.Items) {
    int indent = 2 * RowDepth(*item.Row);
    for (const TEntry* entry : {item.Row->Left, item.Row->Right})
      if (entry && indent + static_cast<int>(entry->Name.size()) > width)
        width = indent + static_cast<int>(entry->Name.size());
  }
  return width > MaxNameWidth ? MaxNameWidth : width;
}

void FolderReportLines(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, TStringList& lines) {
  lines.Add("Directory Comparison of " + leftBase + " and " + rightBase);
  lines.Add(dateTime);
  std::string filterLine = "Filters:";
  for (const std::string& filter : filters.Lines) filterLine += "  " + filter;
  lines.Add(filterLine);
  lines.Add("");
  int nameWidth = ReportNameWidth(list);
  for (const TDisplayItem& item : list.Items) {
    const TEntryCompare& row = *item.Row;
    int depth = RowDepth(row);
    std::string line = EntryColumns(row.Left, depth, nameWidth);
    line += Field(RelationSymbol(row), 3);
    if (row.Right) line += EntryColumns(row.Right, depth, nameWidth);
    lines.Add(line);
  }
}

void SaveLinesToFile(const TStringList& lines, const std::string& path) {
  std::string text;
  for (const std::string& line : lines.Lines) text += line + "\n";
  if (WriteFileReplacing(path, text) != 0)
    throw EDuovexError("Unable to write to " + path, "EInOutError");
}

}  // namespace duovex
