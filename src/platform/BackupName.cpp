/*
 * Builds the backup name from the text alone, without touching the disk; dots in folder names do
 * not count.
 */
#include "platform/BackupName.h"

namespace duovex {

std::string BackupFileName(const std::string& fileName) {
  size_t nameStart = fileName.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return fileName + "~";
  return fileName.substr(0, dot + 1) + "~" + fileName.substr(dot + 1);
}

}  // namespace duovex
