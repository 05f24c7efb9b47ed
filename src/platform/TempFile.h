#pragma once
// Temporary files: $TMPDIR (else /tmp), names beginning "CU".
#include <string>

namespace duovex {

// $TMPDIR when set and not empty, else "/tmp"; no final "/".
std::string TempFolder();
// Creates and opens (read-write, mode 0600) a new file "CUxxxxxx" in TempFolder(). Returns the
// descriptor and sets path, or -1 with errno set.
int CreateTempFile(std::string& path);

}  // namespace duovex
