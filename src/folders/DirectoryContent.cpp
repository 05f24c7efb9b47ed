// The content operation of the directory mechanism: the CRC of an entry's file.
#include "content/FileCrc.h"
#include "folders/Directory.h"
#include "folders/EntryPaths.h"

namespace duovex {

uint32_t TDirectory::FileCrc(TEntry& entry) {
  return ::duovex::FileCrc(FullPath(entry));
}

}  // namespace duovex
