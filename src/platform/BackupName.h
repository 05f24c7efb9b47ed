#pragma once
// The name a file's backup is kept under, by the copies and by the viewer's saving.
#include <string>

namespace duovex {

// The name with its extension replaced by ".~" and the extension's first two characters
// (NOTES.TXT gives NOTES.~TX, README gives README.~).
std::string BackupFileName(const std::string& fileName);

}  // namespace duovex
