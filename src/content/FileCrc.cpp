#include "content/FileCrc.h"

#include "content/ContentFile.h"
#include "content/Crc32.h"
#include "platform/Error.h"
#include "platform/Platform.h"

namespace duovex {

namespace {
// Large enough to keep the per-read cost small, small enough to stay in the second-level cache.
constexpr size_t CrcBlockSize = 256 * 1024;
}  // namespace

uint32_t FileCrc(const std::string& path) {
  ContentFile file;
  if (!file.Open(path)) throw EDuovexError("Can't open " + path, "EFOpenError");
  ReadBuffer buffer(CrcBlockSize);
  uint32_t crc = 0;
  int64_t remaining = file.Size();
  while (remaining > 0) {
    size_t want = remaining < int64_t(CrcBlockSize) ? size_t(remaining) : CrcBlockSize;
    int64_t got = file.Read(buffer.Data(), want);
    if (got < 0) {
      MessageDlg("Error processing " + path + "\r" + file.ErrorText() + "\r\rCRC skipped.",
                 MsgKind::Warning, mbOK);
      return FailedCrc;
    }
    if (got == 0) break;  // the file shrank while it was read
    crc = UpdateCrc(crc, buffer.Data(), size_t(got));
    remaining -= got;
  }
  return crc;
}

}  // namespace duovex
