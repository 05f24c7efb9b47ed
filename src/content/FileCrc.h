#pragma once
// The CRC of a file's contents, for the folder snapshot.
#include <cstdint>
#include <string>

#include "platform/Error.h"
#include "platform/Prompter.h"

namespace duovex {

constexpr uint32_t FailedCrc = 0xFFFFFFFF;

struct TCrcResult {
  uint32_t Crc = 0;  // FailedCrc after a read error
  TError Error;      // the read error, as a warning ("... CRC skipped.")
};

// The CRC register (see Crc32.h) over the contents of the file at path. A file that cannot be
// opened (also a folder or other non-regular entry) raises EDuovexError with "Can't open " and the
// path.
TCrcResult ReadFileCrc(const std::string& path);
// The same, telling prompter of a read error.
uint32_t FileCrc(const std::string& path, TPrompter& prompter = DefaultPrompter());

}  // namespace duovex
