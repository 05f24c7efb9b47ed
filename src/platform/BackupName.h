#pragma once
// The name a file's backup is kept under, by the copies and by the viewer's saving.
#include <string>

namespace duovex {

// The name with "~" inserted after its last dot (a.js gives a.~js, a.json gives a.~json), or
// appended when the name holds no dot (README gives README~), so two files never share a backup.
std::string BackupFileName(const std::string& fileName);

}  // namespace duovex
