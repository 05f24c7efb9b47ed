#pragma once
// The CRC of a file's contents, for the folder snapshot.
#include <cstdint>
#include <string>

namespace duovex {

constexpr uint32_t FailedCrc = 0xFFFFFFFF;

// The CRC register (see Crc32.h) over the contents of the file at path. A read error is reported
// as a warning ("... CRC skipped.") and gives FailedCrc. A file that cannot be opened (also a
// folder or other non-regular entry) raises EDuovexError with "Can't open " and the path.
uint32_t FileCrc(const std::string& path);

}  // namespace duovex
