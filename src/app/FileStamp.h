#pragma once
// What tells whether a file was written during a run: its identity, size and modification time.
// A replacement written through a temporary file gets a new identity, so a rewrite within one
// tick of the file system clock is still seen.
#include <cstdint>
#include <string>

namespace duovex {

struct TFileStamp {
  bool Exists = false;
  uint64_t Device = 0, Inode = 0;
  int64_t Size = 0, Seconds = 0, Nanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};

TFileStamp FileStampOf(const std::string& path);

}  // namespace duovex
