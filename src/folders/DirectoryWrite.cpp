// The write operations of the directory mechanism: backups, copies, attribute changes, deletes,
// renames and folder removal. Placeholders that fail until the file operations land.
#include "folders/Directory.h"

namespace duovex {

bool TDirectory::WriteAttributes(TEntry&) {
  return false;
}

bool TDirectory::MakeBackup(const std::string&) {
  return false;
}

bool TDirectory::CopyEntry(TEntry&, TFolderMechanism&) {
  return false;
}

bool TDirectory::DeleteEntry(TEntry&) {
  return false;
}

bool TDirectory::RenameEntry(TEntry&, const std::string&) {
  return false;
}

bool TDirectory::RemoveFolder() {
  return false;
}

}  // namespace duovex
