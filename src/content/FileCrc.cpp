/*
 * Runs a file's blocks in order through one CRC register; a failed open throws, while a read error
 * comes back as a warning in the result.
 */
#include "content/FileCrc.h"

#include "content/ContentFile.h"
#include "content/Crc32.h"
#include "platform/Error.h"

namespace duovex {

TCrcResult ReadFileCrc(const std::string& path) {
  TContentFile file;
  if (!file.Open(path)) throw EDuovexError("Can't open " + path, "EFOpenError");
  TLoanedBuffer buffer;
  TCrcResult result;
  uint32_t& crc = result.Crc;
  // The size at opening bounds the loop, so bytes appended later are left out; an empty file gives
  // 0.
  int64_t remaining = file.Size();
  while (remaining > 0) {
    // A 600 KiB file takes reads of 256, 256 and 88 KiB.
    size_t want = remaining < int64_t(ContentBlockSize) ? size_t(remaining) : ContentBlockSize;
    int64_t got = file.Read(buffer.Data(), want);
    if (got < 0) {
      result.Error =
          Failure("Error processing", path, 0, mkWarning,
                  "Error processing " + path + "\r" + file.ErrorText() + "\r\rCRC skipped.");
      // Overwrites the partial register, as crc refers to result.Crc.
      crc = FailedCrc;
      return result;
    }
    if (got == 0) break;  // the file shrank while it was read
    crc = UpdateCrc(crc, buffer.Data(), size_t(got));
    remaining -= got;
  }
  return result;
}

uint32_t FileCrc(const std::string& path, TPrompter& prompter) {
  TCrcResult result = ReadFileCrc(path);
  // Also called after a full read, with Error still default-constructed.
  prompter.Tell(result.Error);
  return result.Crc;
}

}  // namespace duovex
