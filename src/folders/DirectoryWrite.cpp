// The write operations of the directory mechanism: backups, copies, attribute changes, deletes,
// renames and folder removal. Each answers its failure as a TError for the caller to tell.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Globals.h"
#include "folders/Directory.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"
#include "platform/BackupName.h"
#include "platform/CancelRequested.h"
#include "platform/Error.h"
#include "platform/ExpandingCopy.h"
#include "platform/FileAttributes.h"
#include "platform/FileBackup.h"
#include "platform/FolderWalk.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

namespace duovex {

namespace {

bool IsLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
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

TError TDirectory::WriteAttributes(TEntry& entry) {
  std::string path = FullPath(entry);
  int error = FileSetAttr(path, static_cast<int>(entry.Attributes));
  if (error == 0) return {};
  SetBusyCursor(false);
  return Failure("Could not set file attributes of", path, error, mkError,
                 "Could not set file attributes of " + path + "\r" + ErrorCodeText(error));
}

// The backup of NAME.TXT is NAME.~TXT; one generation is kept.
TError TDirectory::MakeBackup(const std::string& path) {
  std::string backup = BackupFileName(path);
  // A backup name equal to the name would lose the file; BackupFileName never gives one.
  int error = backup != path ? KeepBackup(path, backup) : EEXIST;
  if (error == 0) return {};
  return Failure("Cannot create backup file", backup, error, mkWarning,
                 "Cannot create backup file - " + backup);
}

TError TDirectory::CopyEntry(TEntry& source, TFolderMechanism& target, TCopyMemo* memo) {
  std::string from = FullPath(source);
  // Another mechanism's target and a cancel end the copy without a message.
  if (!dynamic_cast<TDirectory*>(&target) || !source.Parent)
    return Failure("Could not copy", from, 0, mkError, "");
  ProcessMessages();
  if (CancelRequested) return Failure("Could not copy", from, ECANCELED, mkError, "");
  std::string to = CounterpartPath(source);
  // Both folders are walked down from their bases, so that a folder swapped for a link since the
  // listing is not followed out of the tree.
  const int sourceFd = OpenFolderOf(*source.Parent, false);
  if (sourceFd < 0) {
    TCopyResult opened;
    opened.Failed =
        -sourceFd == ELOOP || -sourceFd == ENOTDIR ? TCopyResult::csChanged : TCopyResult::csSource;
    opened.Error = -sourceFd;
    return CopyFailure(opened, from, to);
  }
  TUniqueFd sourceFolder(sourceFd);
  const int targetFd = OpenFolderOf(*source.Parent, true);
  if (targetFd < 0) return CopyFailure({TCopyResult::csTarget, -targetFd}, from, to);
  TUniqueFd targetFolder(targetFd);
  TCopySettings settings;
  settings.ShiftSeconds = CopyShiftSeconds(source);
  settings.KeepGoing = [] {
    ProcessMessages();
    return !CancelRequested;
  };
  settings.ListedAs = source.Link ? TCopySettings::laLink : TCopySettings::laFile;
  settings.Memo = memo;
  settings.TargetPath = to;
  TCopyResult result =
      CopyEntryAt(sourceFolder.Get(), source.Name, targetFolder.Get(), source.Name, settings);
  if (memo && result.ExtendedError != 0) memo->NoteExtendedRefused(to, result.ExtendedError);
  return CopyFailure(result, from, to);
}

int64_t CopyShiftSeconds(const TEntry& source) {
  const TSide side = EntrySide(source);
  return static_cast<int64_t>(CurrentSession.TimeZone(side) -
                              CurrentSession.TimeZone(OtherSide(side))) *
         3600;
}

TError CopyFailure(const TCopyResult& result, const std::string& from, const std::string& to) {
  switch (result.Failed) {
    case TCopyResult::csNone:
      break;
    case TCopyResult::csSource:
      return Failure("Could not open source file", from, result.Error, mkError,
                     "Could not open source file " + from + "\r" + ErrorCodeText(result.Error));
    case TCopyResult::csTarget:
      return Failure("Could not open destination file", to, result.Error, mkError,
                     "Could not open destination file " + to + "\r" + ErrorCodeText(result.Error));
    case TCopyResult::csChanged:
      return Failure(ChangedSinceListed, from, result.Error, mkWarning,
                     from + " changed since it was listed");
    case TCopyResult::csCopy:
      // A cancel from the progress window needs no message.
      return Failure(
          "Could not copy", from, result.Error, mkError,
          result.Error == ECANCELED && CancelRequested
              ? std::string()
              : "Could not copy " + from + "\r to " + to + "\r\r" + ErrorCodeText(result.Error));
  }
  return {};
}

int OpenFolderOf(const TEntry& folder, bool counterpart) {
  std::vector<std::string> parts;
  const TEntry* base = &folder;
  for (; base->Parent; base = base->Parent) parts.push_back(base->Name);
  std::reverse(parts.begin(), parts.end());
  if (!counterpart) return OpenFolderBelow(base->Name, parts);
  return OpenFolderBelow(EntrySide(folder) == sdLeft ? ComparisonTree.RightBaseFolder()
                                                     : ComparisonTree.LeftBaseFolder(),
                         parts);
}

// A link is removed, never what it points to. A file is first made writable and opened for
// reading and writing (a running program refuses that); a failure puts the read-only bit back.
TError TDirectory::DeleteEntry(TEntry& entry) {
  std::string path = FullPath(entry);
  bool ok;
  int error = 0;
  auto noted = [&error](bool done) {
    if (!done && error == 0) error = errno;
    return done;
  };
  if (IsLink(path)) {
    ok = noted(::unlink(path.c_str()) == 0);
  } else {
    int attributes = FileGetAttr(path);
    bool readOnly = attributes >= 0 && (attributes & atReadOnly);
    ok = noted(attributes >= 0) && (!readOnly || FileSetAttr(path, attributes & ~atReadOnly) == 0);
    if (ok && (attributes & atArchive)) {
      int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
      ok = noted(fd >= 0);
      if (fd >= 0) ::close(fd);
    }
    ok = ok && noted(::unlink(path.c_str()) == 0);
    if (!ok && readOnly) FileSetAttr(path, attributes);
  }
  if (ok) return {};
  return Failure("Could not delete", path, error, mkError, "Could not delete " + path);
}

// Never replaces an entry that already has the new name.
TError TDirectory::RenameEntry(TEntry& entry, const std::string& newName) {
  std::string path = FullPath(entry);
  std::string name = ExtractFileName(newName);
  if (name == entry.Name) return {};
  bool madeWritable = entry.Attributes & atReadOnly && !IsLink(path) &&
                      FileSetAttr(path, static_cast<int>(entry.Attributes & ~atReadOnly)) == 0;
  int error = name.empty() || name == "." || name == ".."
                  ? EINVAL
                  : RenameNoReplace(path, ExtractFilePath(path) + name);
  if (error == 0) {
    entry.Name = name;
    return {};
  }
  // The file keeps its name and its read-only bit.
  if (madeWritable) FileSetAttr(path, static_cast<int>(entry.Attributes));
  return Failure("Could not rename", path, error, mkError, "Could not rename " + path);
}

// A folder reached through a link loses the link only.
TError TDirectory::RemoveFolder() {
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
    if (ok) return {};
    int error = errno;
    return Failure("Cannot remove folder", path, error, mkWarning, "Cannot remove folder " + path);
  } catch (const std::exception&) {
    return Failure("Exception removing", path, 0, mkError, "Exception removing " + path);
  }
}

}  // namespace duovex
