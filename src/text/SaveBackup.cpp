#include "text/SaveBackup.h"

#include <unistd.h>

#include "platform/BackupName.h"
#include "platform/FileAttributes.h"
#include "platform/FileBackup.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

bool Exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

// The save writes through a symbolic link, so what it replaces, and what the backup keeps, is
// the file the link points to; the link itself stays as it is.
bool CreateBackup(const std::string& file, const std::string& backup) {
  return KeepBackup(TReplacingFile(file).Target(), backup) == 0;
}

}  // namespace

int KeepBackupBeforeSave(const std::string& fileName, TPrompter& prompter) {
  if (!Exists(fileName)) return mrYes;  // nothing to keep
  const std::string backup = BackupFileName(fileName);
  int answer = mrYes;
  if (Exists(backup)) {
    do {
      const int attributes = FileGetAttr(backup);
      if (attributes != -1 && (attributes & atReadOnly)) {
        if (prompter.Ask("Existing backup file is readonly.  Replace anyway?", mkConfirmation,
                         mbYes | mbCancel) != mrYes)
          return mrCancel;
        FileSetAttr(backup, attributes & ~atReadOnly);
      }
      if (unlink(backup.c_str()) == 0) {
        answer = mrYes;
        break;
      }
      answer = prompter.Ask("Cannot delete old backup file.  Save anyway?" + backup, mkWarning,
                            mbYes | mbNo | mbCancel | mbRetry);
    } while (answer == mrRetry);
    if (answer != mrYes) return answer;
  }
  for (bool first = true; first || answer == mrRetry; first = false) {
    if (CreateBackup(fileName, backup)) return mrYes;
    answer = prompter.Ask("Cannot create backup file.  Save anyway?\r" + backup, mkConfirmation,
                          mbYes | mbNo | mbCancel | mbRetry);
  }
  return answer;
}

}  // namespace duovex
