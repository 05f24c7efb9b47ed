#pragma once
// The folder comparison report in its text form (saved as a file or put on the clipboard): four
// header lines, then one line per row of the display list with both sides' name, size and date
// and a relation symbol between them.
#include <string>

#include "platform/StringList.h"

namespace duovex {

class TDisplayList;
class TEntry;
class TEntryCompare;

// "<<", ">>", "=", "<>" for a file row; "" for a folder row.
std::string RelationSymbol(const TEntryCompare& row);
// The entry's name in lower case after two blanks per level of depth, with "  (h)", "  (s)" or
// "  (hs)" for a hidden or system entry.
std::string ReportEntryName(const TEntry& entry, int depth);
// The name column's width: the widest indented name of all rows, from 18 to 30.
int ReportNameWidth(const TDisplayList& list);
// Appends the report's lines: the header (dateTime is the date-time text of its second line),
// then the rows of the list in order.
void FolderReportLines(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, TStringList& lines);
// Writes the lines, each ending in a line break, replacing the file through a temporary one (the
// old file stays on failure); raises EDuovexError ("Unable to write to " + path + ": " + the
// system's reason) on failure.
void SaveLinesToFile(const TStringList& lines, const std::string& path);

}  // namespace duovex
