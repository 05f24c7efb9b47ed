#pragma once
// The low-level pieces the platform's file writers share (replacing a file, the expanding copy,
// backups): writing every byte, and a fresh hidden name beside a file for a moment's use.
#include <string>
#include <string_view>

namespace duovex {

// Writes all of data to fd, again after an interruption. Answers 0, or the errno of the failure
// (ENOSPC for a write that took nothing).
[[nodiscard]] int WriteAll(int fd, std::string_view data);

// ".NAME<tag><random digits>" in path's folder, with at most 100 bytes of NAME so that a name near
// the length limit still leaves room. Not reserved: the caller creates it exclusively and tries
// another name when it is taken.
std::string SpareNameBeside(const std::string& path, const char* tag);

}  // namespace duovex
