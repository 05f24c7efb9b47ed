#pragma once
// The folder comparison report in its text form (saved as a file or put on the clipboard): four
// header lines, then one line per row of the display list with both sides' name, size and date
// and a relation symbol between them.
#include <functional>
#include <string>
#include <string_view>

#include "platform/StringList.h"

namespace duovex {

class TDisplayList;
class TEntry;
class TEntryCompare;

// "<<", ">>", "=", "<>" for a file row; "<>" for a folder row something below which differs,
// else "".
std::string RelationSymbol(const TEntryCompare& row);
// The entry's name as it is on disk after two blanks per level of depth (down to depth 50; deeper
// names are indented as at 50), with "  (h)", "  (s)" or
// "  (hs)" for a hidden or system entry, an "l" among them for a symbolic link; always valid UTF-8,
// a byte that is not part of a valid sequence written as its Latin-1 character.
std::string ReportEntryName(const TEntry& entry, int depth);
// The name column's width in characters: the widest indented name of all rows with its attribute
// letters and one blank, from 18 to 30. A name that does not fit is written whole, and a blank
// after it.
int ReportNameWidth(const TDisplayList& list);
// Makes the report's lines: the header (dateTime is the date-time text of its second line), then
// the rows of the list in order; each is handed to line as it is made (its text lasts only for
// the call), so a long report needs no list of its lines.
using TReportLine = std::function<void(std::string_view line)>;
void WriteFolderReport(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, const TReportLine& line);
// The same lines appended to lines.
void FolderReportLines(const TDisplayList& list, const std::string& leftBase,
                       const std::string& rightBase, const TStringList& filters,
                       const std::string& dateTime, TStringList& lines);
// Writes the lines, each ending in a line break, replacing the file through a temporary one (the
// old file stays on failure); raises EDuovexError ("Unable to write to " + path + ": " + the
// system's reason) on failure.
void SaveLinesToFile(const TStringList& lines, const std::string& path);

}  // namespace duovex
