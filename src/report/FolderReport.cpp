#include "report/FolderReport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "folders/FolderInside.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

constexpr size_t MinNameWidth = 18;
constexpr size_t MaxNameWidth = 30;
// Names are indented two blanks a level down to this depth, no further: a tree thousands of
// levels deep would otherwise fill its report with blanks.
constexpr int MaxIndentDepth = 50;

size_t IndentOf(int depth) {
  return static_cast<size_t>(2 * std::min(depth, MaxIndentDepth));
}

// Appends text cut or padded with blanks to exactly width.
void AppendField(std::string& out, std::string_view text, size_t width) {
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

// The length of the valid UTF-8 sequence at the start of text (no overlong form, surrogate or
// value past U+10FFFF); 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length;
  uint32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i) & 0x3Fu);
  }
  if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
      (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
    return 0;
  return length;
}

// Appends a name as valid UTF-8, a byte that is not part of a valid sequence taken as its
// Latin-1 character; answers the number of characters appended.
size_t AppendNameText(std::string& out, std::string_view name) {
  // Most names are plain ASCII: that run is appended whole.
  size_t ascii = 0;
  while (ascii < name.size() && static_cast<unsigned char>(name[ascii]) < 0x80) ++ascii;
  out.append(name.substr(0, ascii));
  name.remove_prefix(ascii);
  size_t chars = ascii;
  while (!name.empty()) {
    size_t length = Utf8SequenceLength(name);
    if (length > 0) {
      out.append(name.substr(0, length));
    } else {
      const unsigned char b = static_cast<unsigned char>(name[0]);
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
      length = 1;
    }
    name.remove_prefix(length);
    ++chars;
  }
  return chars;
}

// The characters AppendNameText appends for the name, without appending them.
size_t NameTextChars(std::string_view name) {
  size_t chars = 0;
  while (!name.empty()) {
    if (static_cast<unsigned char>(name[0]) < 0x80) {
      name.remove_prefix(1);
    } else {
      const size_t length = Utf8SequenceLength(name);
      name.remove_prefix(length > 0 ? length : 1);
    }
    ++chars;
  }
  return chars;
}

// The length of the attribute letters AppendEntryName writes after the name.
size_t AttributeSuffixChars(const TEntry& entry) {
  const size_t letters = ((entry.Attributes & atHidden) != 0) +
                         ((entry.Attributes & atSystem) != 0) + (entry.Link ? 1 : 0);
  return letters > 0 ? letters + 4 : 0;  // "  (", the letters, ")"
}

// Appends the indented name and its attribute letters; answers the characters appended.
size_t AppendEntryName(std::string& out, const TEntry& entry, int depth) {
  const size_t indent = IndentOf(depth);
  out.append(indent, ' ');
  size_t chars = indent + AppendNameText(out, entry.Name);
  const bool hidden = entry.Attributes & atHidden, system = entry.Attributes & atSystem;
  if (hidden || system || entry.Link) {
    const size_t start = out.size();
    out.append("  (");
    if (hidden) out.push_back('h');
    if (system) out.push_back('s');
    if (entry.Link) out.push_back('l');
    out.push_back(')');
    chars += out.size() - start;
  }
  return chars;
}

// Every line is built in place in one string; the date texts of the last time seen on each side
// are kept, since the files of a folder mostly share few times.
class TLineWriter {
 public:
  explicit TLineWriter(int nameWidth) : NameWidth(static_cast<size_t>(nameWidth)) {}
  // The length of a line with both sides and sizes of up to 7 digits.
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
    // A size wider than its field keeps all its digits (a cut number would name another size) and
    // a blank after them, so that it never runs into the date.
    char digits[24];
    const size_t n = static_cast<size_t>(
        std::to_chars(digits, digits + sizeof digits, entry->Size).ptr - digits);
    AppendField(out, std::string_view(digits, n), std::max<size_t>(n + 1, 8));
    AppendField(out, TimeText(side, entry->Time), 21);
  }

 private:
  // The name whole: padded to the column, or followed by one blank when it fills it or more (a
  // cut name would name another file); a longer name shifts the rest of its own line only.
  void AppendName(std::string& out, const TEntry& entry, int depth) {
    const size_t chars = AppendEntryName(out, entry, depth);
    out.append(chars < NameWidth ? NameWidth - chars : 1, ' ');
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
  if (row.IsFolderRow()) return DiffersInside(row) ? "<>" : "";
  if (!row.Left) return "<<";
  if (!row.Right) return ">>";
  if (row.Status == psMatch) return "=";
  int c = ComparePairTimes(*row.Left, *row.Right);
  return c > 0 ? ">>" : (c < 0 ? "<<" : "<>");
}

int ReportNameWidth(const TDisplayList& list) {
  size_t width = MinNameWidth;
  for (const TDisplayItem& item : list.Items) {
    const size_t indent = IndentOf(RowDepth(*item.Row));
    for (const TEntry* entry : {item.Row->Left, item.Row->Right}) {
      if (!entry) continue;
      // The width is capped: a name longer than the cap need not be counted to its end.
      if (indent + entry->Name.size() + AttributeSuffixChars(*entry) < width) continue;
      width =
          std::max(width, indent + NameTextChars(entry->Name) + AttributeSuffixChars(*entry) + 1);
    }
    if (width >= MaxNameWidth) break;
  }
  return static_cast<int>(std::min(width, MaxNameWidth));
}

void WriteFolderReport(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, const TReportLine& line) {
  line("Directory Comparison of " + leftBase + " and " + rightBase);
  line(dateTime);
  std::string filterLine = "Filters:";
  for (const std::string& filter : filters.Lines) filterLine += "  " + filter;
  line(filterLine);
  line("");
  TLineWriter writer(ReportNameWidth(list));
  std::string text;  // one buffer for every row's line
  text.reserve(writer.LineLength());
  for (const TDisplayItem& item : list.Items) {
    const TEntryCompare& row = *item.Row;
    int depth = RowDepth(row);
    text.clear();
    writer.EntryColumns(text, row.Left, depth, 0);
    AppendField(text, RelationSymbol(row), 3);
    if (row.Right) writer.EntryColumns(text, row.Right, depth, 1);
    line(text);
  }
}

void FolderReportLines(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, TStringList& lines) {
  lines.Lines.reserve(lines.Lines.size() + list.Items.size() + 4);
  WriteFolderReport(list, leftBase, rightBase, filters, dateTime,
                    [&lines](std::string_view line) { lines.Lines.emplace_back(line); });
}

void SaveLinesToFile(const TStringList& lines, const std::string& path) {
  std::string text;
  for (const std::string& line : lines.Lines) text += line + "\n";
  if (int error = WriteFileReplacing(path, text); error != 0)
    throw EDuovexError("Unable to write to " + path + ": " + std::strerror(error), "EInOutError");
}

}  // namespace duovex
