#include "text/SaveBackup.h"

#include <unistd.h>

#include <cstdio>

#include "platform/BackupName.h"
#include "platform/FileAttributes.h"
#include "platform/Platform.h"

namespace duovex {

namespace {

bool Exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

// A second name for the old file, so that it stays under its own name until the new text has
// been written completely; a file system without links gets the old file renamed instead.
bool CreateBackup(const std::string& file, const std::string& backup) {
  return link(file.c_str(), backup.c_str()) == 0 || rename(file.c_str(), backup.c_str()) == 0;
}

}  // namespace

int KeepBackupBeforeSave(const std::string& fileName) {
  if (!Exists(fileName)) return mrYes;  // nothing to keep
  const std::string backup = BackupFileName(fileName);
  int answer = mrYes;
  if (Exists(backup)) {
    do {
      const int attributes = FileGetAttr(backup);
      if (attributes != -1 && (attributes & atReadOnly)) {
        if (MessageDlg("Existing backup file is readonly.  Replace anyway?", mkConfirmation,
                       mbYes | mbCancel) != mrYes)
          return mrCancel;
        FileSetAttr(backup, attributes & ~atReadOnly);
      }
      if (unlink(backup.c_str()) == 0) {
        answer = mrYes;
        break;
      }
      answer = MessageDlg("Cannot delete old backup file.  Save anyway?" + backup, mkWarning,
                          mbYes | mbNo | mbCancel | mbRetry);
    } while (answer == mrRetry);
    if (answer != mrYes) return answer;
  }
  for (bool first = true; first || answer == mrRetry; first = false) {
    if (CreateBackup(fileName, backup)) return mrYes;
    answer = MessageDlg("Cannot create backup file.  Save anyway?\r" + backup, mkConfirmation,
                        mbYes | mbNo | mbCancel | mbRetry);
  }
  return answer;
}

}  // namespace duovex
