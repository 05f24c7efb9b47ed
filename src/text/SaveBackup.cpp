#include "text/SaveBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/BackupName.h"
#include "platform/FileAttributes.h"
#include "platform/FileReplace.h"
#include "platform/Platform.h"

namespace duovex {

namespace {

bool Exists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

// A byte-for-byte copy of file as backup, for a backup on another file system than the file.
bool CopyFile(const std::string& file, const std::string& backup) {
  const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  bool ok = out >= 0;
  char buffer[65536];
  while (ok) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      done += ok ? w : 0;
    }
  }
  close(in);
  if (out >= 0 && close(out) != 0) ok = false;
  if (!ok && out >= 0) unlink(backup.c_str());
  return ok;
}

// A second name for the old file, so that it stays under its own name until the new text has
// been written completely; a file system without links gets the old file renamed instead. A
// symbolic link is followed: the backup holds the old text of the file the save replaces (the
// link's target), and the link itself stays as it is.
bool CreateBackup(const std::string& file, const std::string& backup) {
  const std::string target = TReplacingFile(file).Target();
  if (link(target.c_str(), backup.c_str()) == 0) return true;
  if (target != file) return CopyFile(target, backup);
  return rename(file.c_str(), backup.c_str()) == 0;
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
