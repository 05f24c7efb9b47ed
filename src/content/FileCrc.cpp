/*
 * Computes a file's CRC block by block in a borrowed buffer, carrying the register from one block
 * to the next; an empty file gives 0.
 */
#include "content/FileCrc.h"

#include "content/ContentFile.h"
#include "content/Crc32.h"
#include "platform/Error.h"
#include "platform/Platform.h"

namespace duovex {

uint32_t FileCrc(const std::string& path) {
  TContentFile file;
  if (!file.Open(path)) throw EDuovexError("Can't open " + path, "EFOpenError");
  TLoanedBuffer buffer;
  uint32_t crc = 0;
  // The size at opening bounds the loop, so data appended later is left out.
  int64_t remaining = file.Size();
  while (remaining > 0) {
    // A file of 600 KiB is read as 256, 256 and 88 KiB.
    size_t want = remaining < int64_t(ContentBlockSize) ? size_t(remaining) : ContentBlockSize;
    int64_t got = file.Read(buffer.Data(), want);
    if (got < 0) {
      MessageDlg("Error processing " + path + "\r" + file.ErrorText() + "\r\rCRC skipped.",
                 mkWarning, mbOK);
      return FailedCrc;
    }
    if (got == 0) break;  // the file shrank while it was read
    crc = UpdateCrc(crc, buffer.Data(), size_t(got));
    remaining -= got;
  }
  return crc;
}

}  // namespace duovex
