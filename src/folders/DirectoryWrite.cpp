// The write operations of the directory mechanism: backups, copies, attribute changes, deletes,
// renames and folder removal. Each shows its own failure and answers whether it succeeded.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cerrno>
#include <cstring>
#include <random>

#include "folders/Directory.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "platform/BackupName.h"
#include "platform/CancelRequested.h"
#include "platform/ExpandingCopy.h"
#include "platform/FileAttributes.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

namespace duovex {

namespace {

// The number and, for the user, the system's reason: "Error Code = 28 (No space left on device)".
std::string ErrorCode(int error) {
  return "Error Code = " + std::to_string(error) + " (" + std::strerror(error) + ")";
}

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A fresh hidden name beside path, for a moment's use.
std::string SpareName(const std::string& path) {
  static std::mt19937 random{std::random_device{}()};
  return ExtractFilePath(path) + "." + ExtractFileName(path).substr(0, 100) + ".~bk" +
         std::to_string(random() % 1000000);
}

// Puts a link to the file under the backup name, replacing an old backup in one step; the file
// stays where it is until the copy renames its replacement over it, so a failed copy leaves it in
// place. Answers 0 or errno; EXDEV-like answers mean hard links are not available here.
int LinkBackup(const std::string& path, const std::string& backup) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::string spare = SpareName(path);
    if (::link(path.c_str(), spare.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (::rename(spare.c_str(), backup.c_str()) == 0) return 0;
    int error = errno;
    ::unlink(spare.c_str());
    return error;
  }
  return EEXIST;
}

bool HardLinksUnavailable(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EMLINK || error == ENOSYS;
}

// Renames without ever replacing an existing entry at to.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a file takes a second name first (which fails when to
  // exists) and then loses its old one; a folder is renamed after checking that to is free.
  struct stat st;
  if (::lstat(from.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) {
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
  }
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool TDirectory::WriteAttributes(TEntry& entry) {
  std::string path = FullPath(entry);
  int error = FileSetAttr(path, static_cast<int>(entry.Attributes));
  if (error == 0) return true;
  SetBusyCursor(false);
  MessageDlg("Could not set file attributes of " + path + "\r" + ErrorCode(error), mkError, mbOK);
  return false;
}

// The backup of NAME.TXT is NAME.~TXT; one generation is kept.
bool TDirectory::MakeBackup(const std::string& path) {
  std::string backup = BackupFileName(path);
  bool done = false;
  // A backup name equal to the name would lose the file; BackupFileName never gives one.
  if (backup != path) {
    int error = IsLink(path) ? EPERM : LinkBackup(path, backup);
    if (error != 0 && HardLinksUnavailable(error)) {
      // Moves the file (or the link) aside; the copy then creates a fresh file in its place.
      error = ::rename(path.c_str(), backup.c_str()) == 0 ? 0 : errno;
    }
    done = error == 0;
  }
  if (!done) MessageDlg("Cannot create backup file - " + backup, mkWarning, mbOK);
  return done;
}

bool TDirectory::CopyEntry(TEntry& source, TFolderMechanism& target) {
  if (!dynamic_cast<TDirectory*>(&target)) return false;
  ProcessMessages();
  if (CancelRequested) return false;
  std::string from = FullPath(source);
  std::string to = CounterpartPath(source);
  TCopyResult result = ExpandingCopy(from, to, [] {
    ProcessMessages();
    return !CancelRequested;
  });
  switch (result.Failed) {
    case TCopyResult::csNone:
      return true;
    case TCopyResult::csSource:
      MessageDlg("Could not open source file " + from + "\r" + ErrorCode(result.Error), mkError,
                 mbOK);
      break;
    case TCopyResult::csTarget:
      MessageDlg("Could not open destination file " + to + "\r" + ErrorCode(result.Error), mkError,
                 mbOK);
      break;
    case TCopyResult::csCopy:
      // A cancel from the progress window needs no message.
      if (result.Error != ECANCELED || !CancelRequested)
        MessageDlg("Could not copy " + from + "\r to " + to + "\r\r" + ErrorCode(result.Error),
                   mkError, mbOK);
      break;
  }
  return false;
}

// A link is removed, never what it points to. A file is first made writable and opened for
// reading and writing (a running program refuses that); a failure puts the read-only bit back.
bool TDirectory::DeleteEntry(TEntry& entry) {
  std::string path = FullPath(entry);
  bool ok;
  if (IsLink(path)) {
    ok = ::unlink(path.c_str()) == 0;
  } else {
    int attributes = FileGetAttr(path);
    bool readOnly = attributes >= 0 && (attributes & atReadOnly);
    ok = attributes >= 0 && (!readOnly || FileSetAttr(path, attributes & ~atReadOnly) == 0);
    if (ok && (attributes & atArchive)) {
      int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
      ok = fd >= 0;
      if (fd >= 0) ::close(fd);
    }
    ok = ok && ::unlink(path.c_str()) == 0;
    if (!ok && readOnly) FileSetAttr(path, attributes);
  }
  if (!ok) MessageDlg("Could not delete " + path, mkError, mbOK);
  return ok;
}

// Never replaces an entry that already has the new name.
bool TDirectory::RenameEntry(TEntry& entry, const std::string& newName) {
  std::string path = FullPath(entry);
  std::string name = ExtractFileName(newName);
  if (name == entry.Name) return true;
  bool madeWritable = entry.Attributes & atReadOnly && !IsLink(path) &&
                      FileSetAttr(path, static_cast<int>(entry.Attributes & ~atReadOnly)) == 0;
  bool ok = !name.empty() && name != "." && name != ".." &&
            RenameNoReplace(path, ExtractFilePath(path) + name) == 0;
  if (ok) {
    entry.Name = name;
  } else {
    // The file keeps its name and its read-only bit.
    if (madeWritable) FileSetAttr(path, static_cast<int>(entry.Attributes));
    MessageDlg("Could not rename " + path, mkError, mbOK);
  }
  return ok;
}

// A folder reached through a link loses the link only.
bool TDirectory::RemoveFolder() {
  std::string path = FullPath(*Owner);
  try {
    bool ok;
    if (IsLink(path)) {
      ok = ::unlink(path.c_str()) == 0;
    } else {
      int attributes = FileGetAttr(path);
      if (attributes >= 0 && (attributes & atReadOnly)) FileSetAttr(path, attributes & ~atReadOnly);
      ok = ::rmdir(path.c_str()) == 0;
    }
    if (!ok) MessageDlg("Cannot remove folder " + path, mkWarning, mbOK);
    return ok;
  } catch (const std::exception&) {
    MessageDlg("Exception removing " + path, mkError, mbOK);
    return false;
  }
}

}  // namespace duovex
