#pragma once
// Saving a side of the file viewer, apart from the window: the backup name and its questions, and
// writing a side through the row marks.
#include <string>

#include "text/TextComparison.h"

namespace duovex {

// The name with its extension replaced by ".~" and the extension's first two characters
// (NOTES.TXT gives NOTES.~TX, README gives README.~).
std::string BackupFileName(const std::string& fileName);

// Keeps the old file under its backup name, asking about a read-only or stubborn old backup and a
// backup that cannot be made. mrYes goes on to writing; mrNo and mrCancel do not.
int MakeBackup(const std::string& fileName);

// Writes side (1 or 2) of the comparison as edited into fileName, replacing it only once complete;
// a form file is converted back to the binary format. Empty, or the error's text.
std::string WriteViewerSide(TTextComparison& comparison, int side, const std::string& fileName,
                            bool formFile, bool formHeader);

}  // namespace duovex
