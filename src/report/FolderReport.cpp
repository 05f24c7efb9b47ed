#include "report/FolderReport.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"
#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr int MinNameWidth = 18;
constexpr int MaxNameWidth = 30;

// Appends text cut or padded with blanks to exactly width.
void AppendField(std::string& out, std::string_view text, size_t width) {
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

void AppendEntryName(std::string& out, const TEntry& entry, int depth) {
  out.append(static_cast<size_t>(2 * depth), ' ');
  out += AsciiLower(entry.Name);
  const bool hidden = entry.Attributes & atHidden, system = entry.Attributes & atSystem;
  if (hidden || system) {
    out.append("  (");
    if (hidden) out.push_back('h');
    if (system) out.push_back('s');
    out.push_back(')');
  }
}

// Every line is built in place in one string; the date texts of the last time seen on each side
// are kept, since the files of a folder mostly share few times.
class TLineWriter {
 public:
  explicit TLineWriter(int nameWidth) : NameWidth(static_cast<size_t>(nameWidth)) {}
  // The length of a line with both sides and sizes of up to 8 digits.
  size_t LineLength() const { return 2 * (NameWidth + 29) + 3; }

  void EntryColumns(std::string& out, const TEntry* entry, int depth, int side) {
    if (!entry) {
      out.append(NameWidth + 29, ' ');
      return;
    }
    AppendName(out, *entry, depth);
    if (entry->IsFolder()) {
      out.append("<DIR>");
      out.append(24, ' ');
      return;
    }
    // A size wider than its field keeps all its digits: a cut number would name another size.
    char digits[24];
    const size_t n = static_cast<size_t>(
        std::to_chars(digits, digits + sizeof digits, entry->Size).ptr - digits);
    AppendField(out, std::string_view(digits, n), n > 8 ? n : 8);
    AppendField(out, TimeText(side, entry->Time), 21);
  }

 private:
  void AppendName(std::string& out, const TEntry& entry, int depth) {
    const size_t start = out.size();
    AppendEntryName(out, entry, depth);
    if (out.size() - start > NameWidth)
      out.resize(start + NameWidth);
    else
      out.append(start + NameWidth - out.size(), ' ');
  }

  const std::string& TimeText(int side, int32_t time) {
    TMemo& m = Times[side];
    if (!m.Known || m.Time != time) {
      m.Text = FileTimeText(time);
      m.Time = time;
      m.Known = true;
    }
    return m.Text;
  }

  struct TMemo {
    bool Known = false;
    int32_t Time = 0;
    std::string Text;
  };
  size_t NameWidth;
  TMemo Times[2];
};

}  // namespace

std::string ReportEntryName(const TEntry& entry, int depth) {
  std::string name;
  AppendEntryName(name, entry, depth);
  return name;
}

std::string RelationSymbol(const TEntryCompare& row) {
  if (row.IsFolderRow()) return "";
  if (!row.Left) return "<<";
  if (!row.Right) return ">>";
  if (row.Status == psMatch) return "=";
  int c = ComparePairTimes(row.Left->Time, row.Right->Time);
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
  TLineWriter writer(ReportNameWidth(list));
  lines.Lines.reserve(lines.Lines.size() + list.Items.size());
  for (const TDisplayItem& item : list.Items) {
    const TEntryCompare& row = *item.Row;
    int depth = RowDepth(row);
    std::string line;
    line.reserve(writer.LineLength());  // one block per line, of the size the line will have
    writer.EntryColumns(line, row.Left, depth, 0);
    AppendField(line, RelationSymbol(row), 3);
    if (row.Right) writer.EntryColumns(line, row.Right, depth, 1);
    lines.Lines.push_back(std::move(line));
  }
}

void SaveLinesToFile(const TStringList& lines, const std::string& path) {
  std::string text;
  for (const std::string& line : lines.Lines) text += line + "\n";
  if (WriteFileReplacing(path, text) != 0)
    throw EDuovexError("Unable to write to " + path, "EInOutError");
}

}  // namespace duovex
