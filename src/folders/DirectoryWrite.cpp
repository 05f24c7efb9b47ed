// The write operations of the directory mechanism: backups, copies, attribute changes, deletes,
// renames and folder removal. Each answers its failure as a TError for the caller to tell; those
// inside a tree work in their folder walked down from the base, never through a link.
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
#include "platform/RemoveAt.h"

namespace duovex {

namespace {

// Renames from to to in the folder open as dirFd without ever replacing an existing entry at to.
// Answers 0 or errno.
int RenameNoReplaceAt(int dirFd, const std::string& from, const std::string& to) {
  if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a file takes a second name first (which fails when to
  // exists) and then loses its old one; a folder is renamed after checking that to is free.
  struct stat st;
  if (::fstatat(dirFd, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) {
    if (::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0) != 0) return errno;
    return ::unlinkat(dirFd, from.c_str(), 0) == 0 ? 0 : errno;
  }
  if (::fstatat(dirFd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return ::renameat(dirFd, from.c_str(), dirFd, to.c_str()) == 0 ? 0 : errno;
}

// The folder holding entry, walked down from its base; -errno when it cannot be opened.
int OpenParentOf(const TEntry& entry) {
  return entry.Parent ? OpenFolderOf(*entry.Parent, false) : -EINVAL;
}

// Whether an error opening a folder on the way means a link (or a file) stands there now.
bool ReachedThroughLink(int error) {
  return error == ELOOP || error == ENOTDIR;
}

TError Changed(const std::string& path, int error) {
  return Failure(ChangedSinceListed, path, error, mkWarning, path + " changed since it was listed");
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

// In the folder walked down from the base, never through a link: a link is removed as a name and
// never what it points to. A file is first opened for reading and writing (a running program
// refuses that). One that is no longer what was listed stays.
TError TDirectory::DeleteEntry(TEntry& entry) {
  const std::string path = FullPath(entry);
  const int dirFd = OpenParentOf(entry);
  if (dirFd < 0 && ReachedThroughLink(-dirFd)) return Changed(path, -dirFd);
  TRemoveResult result;
  if (dirFd < 0) {
    result = {TRemoveResult::roFailed, -dirFd};
  } else {
    TUniqueFd folder(dirFd);
    result = RemoveFileAt(folder.Get(), entry.Name, entry.Link, nullptr);
  }
  if (result.Outcome == TRemoveResult::roChanged) return Changed(path, result.Error);
  if (result.Ok()) return {};
  return Failure("Could not delete", path, result.Error, mkError, "Could not delete " + path);
}

// In the folder walked down from the base; never replaces an entry that already has the new name.
TError TDirectory::RenameEntry(TEntry& entry, const std::string& newName) {
  const std::string path = FullPath(entry);
  const std::string name = ExtractFileName(newName);
  if (name == entry.Name) return {};
  int error = name.empty() || name == "." || name == ".." ? EINVAL : 0;
  const int dirFd = error == 0 ? OpenParentOf(entry) : -1;
  if (error == 0 && dirFd < 0 && ReachedThroughLink(-dirFd)) return Changed(path, -dirFd);
  if (error == 0 && dirFd < 0) error = -dirFd;
  TUniqueFd folder(dirFd);
  bool madeWritable = error == 0 && (entry.Attributes & atReadOnly) && !entry.Link &&
                      SetWritableAt(folder.Get(), entry.Name, true) == 0;
  if (error == 0) error = RenameNoReplaceAt(folder.Get(), entry.Name, name);
  if (error == 0) {
    entry.Name = name;
    return {};
  }
  // The file keeps its name and its read-only bit.
  if (madeWritable) SetWritableAt(folder.Get(), entry.Name, false);
  return Failure("Could not rename", path, error, mkError, "Could not rename " + path);
}

// In its folder walked down from the base: a folder listed as a link loses the link only, and one
// that changed kind since the listing stays. A base folder is removed by its path.
TError TDirectory::RemoveFolder() {
  const std::string path = FullPath(*Owner);
  TRemoveResult result;
  if (!Owner->Parent) {
    if (::rmdir(path.c_str()) != 0) result = {TRemoveResult::roFailed, errno};
  } else {
    const int dirFd = OpenParentOf(*Owner);
    if (dirFd < 0 && ReachedThroughLink(-dirFd)) return Changed(path, -dirFd);
    if (dirFd < 0) {
      result = {TRemoveResult::roFailed, -dirFd};
    } else {
      TUniqueFd folder(dirFd);
      result = Owner->Link ? RemoveFileAt(folder.Get(), Owner->Name, true, nullptr)
                           : RemoveFolderAt(folder.Get(), Owner->Name);
    }
  }
  if (result.Outcome == TRemoveResult::roChanged) return Changed(path, result.Error);
  if (result.Ok()) return {};
  return Failure("Cannot remove folder", path, result.Error, mkWarning,
                 "Cannot remove folder " + path);
}

}  // namespace duovex
