// The content operation of the directory mechanism: the CRC of an entry's file.
#include <cerrno>

#include "content/FileCrc.h"
#include "folders/Directory.h"
#include "folders/EntryPaths.h"

namespace duovex {

TCrcResult TDirectory::FileCrc(TEntry& entry) {
  const std::string path = FullPath(entry);
  try {
    return ReadFileCrc(path);
  } catch (const EDuovexError& e) {
    // Not opened: a vanished file, a dangling link, no permission.
    const int code = errno;
    TCrcResult failed;
    failed.Crc = FailedCrc;
    failed.Error = Failure("Can't open", path, code, mkWarning, e.what());
    return failed;
  }
}

}  // namespace duovex
