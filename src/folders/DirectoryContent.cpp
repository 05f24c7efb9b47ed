// The content operation of the directory mechanism: the CRC of an entry's file.
#include "folders/Directory.h"

namespace duovex {

uint32_t TDirectory::FileCrc(TEntry&) {
  return 0xFFFFFFFF;
}

}  // namespace duovex
