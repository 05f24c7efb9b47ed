#include "platform/BackupName.h"

#include "platform/Paths.h"

namespace duovex {

std::string BackupFileName(const std::string& fileName) {
  const std::string ext = ExtractFileExt(fileName);
  return ChangeFileExt(fileName, ".~" + (ext.size() > 1 ? ext.substr(1, 2) : std::string()));
}

}  // namespace duovex
