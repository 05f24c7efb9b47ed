#pragma once
// The folder snapshot: one side's listed tree as tab-separated lines, "D" and the full path for
// each folder, "F", name, size, date-time text, attribute letters and content CRC for each file.
// Paths and names are written through EscapedRecordText.
#include <string>
#include <string_view>

namespace duovex {

class TFolder;

// The snapshot text of the folder and every listed folder below it (files of a folder before
// its subfolders, in children order; a folder reached through a link is not entered). CRCs not
// yet computed are computed through the folder mechanism and cached in the entries. A file whose
// CRC can't be computed raises its error; text then holds the lines written so far.
void SnapshotText(TFolder& base, std::string& text);
// Writes the snapshot of the base folder to path, replacing the file through a temporary one.
// A snapshot that can't be gathered whole or written is not: the old file stays, and
// EDuovexError "Unable to write to " + path + ": " + the reason is raised.
void SaveSnapshot(TFolder& base, const std::string& path);
// The text with a newline, tab and backslash written as "\n", "\t" and "\\", so that a name
// holding one keeps its record on one line and its fields apart.
std::string EscapedRecordText(const std::string& text);
// The same, appended to out.
void AppendEscapedRecordText(std::string& out, std::string_view text);
// "a", "s", "h", "r" for the attributes set, in that order.
std::string AttributeLetters(unsigned attributes);

}  // namespace duovex
