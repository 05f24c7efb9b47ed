#pragma once
// The folder snapshot: one side's listed tree as tab-separated lines, "D" and the full path for
// each folder, "F", name, size, date-time text, attribute letters and content CRC for each file.
// Paths and names are written through EscapedRecordText.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"

namespace duovex {

class TFolder;

// The snapshot text of the folder and every listed folder below it (files of a folder before
// its subfolders, in children order; a folder reached through a link is not entered). CRCs not
// yet computed are computed through the folder mechanism and cached in the entries. A file whose
// CRC can't be computed gets the failed CRC (written -1, not cached, so a later snapshot tries
// again) and its error is added to unread.
void SnapshotText(TFolder& base, std::string& text, std::vector<TError>& unread);
// Writes the snapshot of the base folder to path, replacing the file through a temporary one,
// and answers the files that could not be read (their records are in it all the same). Only a
// snapshot that can't be written leaves the old file in place: EDuovexError "Unable to write to
// " + path + ": " + the reason is raised.
std::vector<TError> SaveSnapshot(TFolder& base, const std::string& path);
// The warning naming the files a snapshot could not read (the first ten by name).
std::string UnreadFilesText(const std::vector<TError>& unread);
// The text with a newline, tab and backslash written as "\n", "\t" and "\\", so that a name
// holding one keeps its record on one line and its fields apart.
std::string EscapedRecordText(const std::string& text);
// The same, appended to out.
void AppendEscapedRecordText(std::string& out, std::string_view text);
// "a", "s", "h", "r" for the attributes set, in that order.
std::string AttributeLetters(unsigned attributes);

}  // namespace duovex
