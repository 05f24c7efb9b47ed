#pragma once
// The null device reads as an empty file wherever a file is read: tools such as git hand it over
// for the missing side of an added or deleted file. Other devices stay refused.
#include <string>

namespace duovex {

// True when path names the null device (through any link to it).
bool IsNullDevice(const std::string& path);

}  // namespace duovex
