#pragma once
// Opening a pair of files: the viewer plugin chosen by file type, or the internal file viewer.
#include <string>

namespace duovex {

// Shows the pair (either name may be empty for a missing side). 1 when the internal viewer saved
// a file, so the caller re-reads the pair; 0 otherwise.
int OpenPair(const std::string& first, const std::string& second);

}  // namespace duovex
