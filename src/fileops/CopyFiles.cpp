#include "fileops/CopyFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Globals.h"
#include "fileops/BatchFrame.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/LinkGuard.h"
#include "fileops/WalkedEntry.h"
#include "folders/Directory.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/BackupName.h"
#include "platform/CancelRequested.h"
#include "platform/CopyWorker.h"
#include "platform/FileAttributes.h"
#include "platform/FileBackup.h"
#include "platform/FolderListing.h"
#include "platform/FolderWalk.h"
#include "platform/KeptAttributes.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/ScopeGuard.h"

namespace duovex {

namespace {

bool IsLinkAt(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether a file (not a folder) is at path. Unlike FileExists this also finds hidden files, so a
// hidden target is backed up and asked about like any other; a link of any kind is a name the
// copy replaces, so it counts too (and its backup keeps the link).
bool TargetFileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsFolderAt(const std::string& path) {
  int attributes = FileGetAttr(path);
  return attributes >= 0 && (attributes & atFolder);
}

// The answer to a read-only or create question: "&All" counts as Yes and sets the flag.
int AskWithAll(const std::string& text, TMsgKind kind, bool& yesToAll) {
  int answer = Batch.Prompt().Ask(text, kind, mbYes | mbNo | mbCancel | mbAll);
  if (answer == mrAll) {
    yesToAll = true;
    answer = mrYes;
  }
  if (answer == mrCancel) Batch.Aborted = true;
  return answer;
}

// TCopyWarning for a pair; to-all answers set their flags. Answers mrYes, mrNo or mrCancel.
int AskReplaceOlder(const std::string& targetPath, int32_t targetTime,
                    const std::string& sourcePath, int32_t sourceTime) {
  TMessage m = CopyWarningMessage(targetPath, FileTimeText(targetTime), sourcePath,
                                  FileTimeText(sourceTime));
  switch (Batch.Prompt().Ask(m)) {
    case mrYes:
      return mrYes;
    case mrYesToAll:
      Batch.OlderYesToAll = true;
      return mrYes;
    case mrNo:
      return mrNo;
    case mrNoToAll:
      Batch.OlderNoToAll = true;
      return mrNo;
    default:
      return mrCancel;
  }
}

TEntry* AddTargetEntry(TFolder& targetFolder, const std::string& name, bool folder) {
  std::unique_ptr<TEntry> entry;
  if (folder)
    entry = std::make_unique<TFolder>(&targetFolder, name);
  else
    entry = std::make_unique<TEntry>(&targetFolder, name);
  return targetFolder.AddChild(std::move(entry));
}

// Makes the missing target folders above the row, from the highest down, and records each in its
// folder row. Answers the row's target folder, or null when one could not be made.
TFolder* CreateMissingFolders(TEntryCompare& row, TSide from) {
  TSide to = OtherSide(from);
  std::vector<TFolderCompare*> missing;
  for (TFolderCompare* up = row.Parent; up && !up->EntryOn(to); up = up->Parent)
    missing.push_back(up);
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    TFolderCompare& folderRow = **it;
    auto* above = static_cast<TFolder*>(folderRow.Parent->EntryOn(to));
    TEntry* source = folderRow.EntryOn(from);
    std::string path = CounterpartPath(*source);
    if (!CreateFolder(path) && !IsFolderAt(path)) return nullptr;
    TEntry* made = AddTargetEntry(*above, source->Name, true);
    made->RefreshEntry();
    folderRow.SetEntryOn(to, made);
    folderRow.Status = ClassifyPair(folderRow.Left, folderRow.Right);
    ComparisonTree.List->RepaintRow(folderRow.DisplayIndex);
  }
  return static_cast<TFolder*>(row.Parent->EntryOn(to));
}

// A target folder that could not be made ends the batch.
void TellFolderNotMade(const std::string& path, int error) {
  Batch.Prompt().Tell(
      Failure("Could not open destination file", path, error, mkError,
              "Could not open destination file " + path + "\r" + ErrorCodeText(error)));
  Batch.Aborted = true;
}

// An open folder row missing on the target (a synchronize selects these): the folder alone is
// made and recorded; the rows below it are copied as rows of their own.
bool MakeOpenFolder(TDisplayList& list, TEntryCompare& row, TSide from, TFolder& targetFolder) {
  TEntry& source = *row.EntryOn(from);
  std::string path = CounterpartPath(source);
  if (!CreateFolder(path) && !IsFolderAt(path)) {
    TellFolderNotMade(path, errno);
    return false;
  }
  TEntry* made = AddTargetEntry(targetFolder, source.Name, true);
  made->RefreshEntry();
  row.SetEntryOn(OtherSide(from), made);
  row.Status = ClassifyPair(row.Left, row.Right);
  list.RepaintRow(row.DisplayIndex);
  return false;
}

// Hides a row the filter now rejects; answers whether it left the list.
bool ShowOrHide(TDisplayList& list, TEntryCompare& row) {
  if (ComparisonTree.RowPassesFilter(row)) {
    list.RepaintRow(row.DisplayIndex);
    return false;
  }
  if (row.DisplayIndex < 0) return false;
  list.Delete(row.DisplayIndex);
  row.DisplayIndex = -1;
  return true;
}

// The row of a file copied to side to: its target as the disk has it now (with its source's
// mode, the read-only bit with it), classified again. Answers whether it left the list.
bool RefreshCopiedRow(TDisplayList& list, TEntryCompare& row, TSide to) {
  if (TEntry* target = row.EntryOn(to)) target->RefreshEntry();
  ClassifyRow(row);
  return ShowOrHide(list, row);
}

// A source that changed since it was listed is passed over and named at the end of the batch;
// any other failure is told now. Answers whether the batch goes on.
bool NotCopiedAndGoOn(const TError& error) {
  if (error.What == ChangedSinceListed) {
    Batch.NotCopied.push_back(error.Path + " (changed since it was listed)");
    return true;
  }
  Batch.Prompt().Tell(error);
  return false;
}

// The file half of CopyRow, from the questions to the copy.
bool CopyFileRow(TDisplayList& list, TEntryCompare& row, TSide from, TFolder& targetFolder) {
  TSide to = OtherSide(from);
  TEntry& source = *row.EntryOn(from);
  TFolderMechanism& targetMechanism = *targetFolder.Mechanism;
  std::string sourcePath = FullPath(source);
  std::string targetPath = CounterpartPath(source);
  ShowProgressItem(RelativePath(source));
  source.ReadAttributes();
  const bool isFolder = source.IsFolder();  // a link to a folder, copied as a link
  // A link is a name, copied as a link whatever it points to.
  if ((source.Attributes & atSystem) && !source.Link) {
    ++Batch.SpecialSkipped;
    Batch.NotCopied.push_back(sourcePath + " (a special file)");
    return false;
  }

  bool targetExists = TargetFileExists(targetPath);
  bool targetReadOnly = false;
  if (targetExists) {
    if (!row.EntryOn(to)) row.SetEntryOn(to, AddTargetEntry(targetFolder, source.Name, isFolder));
    row.EntryOn(to)->ReadAttributes();
    // A link is replaced, never written through: what it points to keeps its bits.
    targetReadOnly = (row.EntryOn(to)->Attributes & atReadOnly) && !IsLinkAt(targetPath);
  }
  TEntry* target = row.EntryOn(to);

  int answer = mrYes;
  if (targetReadOnly && !Batch.ReadOnlyYesToAll)
    answer = AskWithAll("Target file is ReadOnly\r" + targetPath + "\r\rCopy anyway?", mkWarning,
                        Batch.ReadOnlyYesToAll);
  if (answer == mrYes && target && !Batch.OlderYesToAll && ComparePairTimes(source, *target) < 0) {
    answer = Batch.OlderNoToAll
                 ? mrNo
                 : AskReplaceOlder(targetPath, target->Time, sourcePath, source.Time);
  }
  bool madeWritable = false;
  if (answer == mrYes) {
    if (targetExists && Batch.MakeBackups) {
      if (Batch.Prompt().Tell(targetMechanism.MakeBackup(targetPath))) answer = mrCancel;
    } else if (targetReadOnly) {
      target->Attributes = atArchive;
      if (Batch.Prompt().Tell(targetMechanism.WriteAttributes(*target)))
        answer = mrCancel;
      else
        madeWritable = true;
    }
  }
  if (answer == mrCancel) Batch.Aborted = true;
  if (answer != mrYes) return false;

  // A replaced file waits, complete, for the flush of the batch's next staged files.
  Batch.Memo.StageReplacements = true;
  TError error = source.Parent->Mechanism->CopyEntry(source, targetMechanism, &Batch.Memo);
  Batch.Memo.StageReplacements = false;
  if (error.Failed()) {
    // The old target stays as it was, read-only bit included.
    if (madeWritable) FileSetAttr(targetPath, atReadOnly | atArchive);
    if (!NotCopiedAndGoOn(error)) Batch.Aborted = true;
    return false;
  }
  if (!target) {
    target = AddTargetEntry(targetFolder, source.Name, isFolder);
    row.SetEntryOn(to, target);
  }
  target->Link = source.Link;
  if (Batch.StagedRows.size() < Batch.Memo.Staged.Count()) {
    Batch.StagedRows.push_back({&row, madeWritable});
    return false;  // the row is brought up to date once its copy has its name
  }
  return RefreshCopiedRow(list, row, to);
}

// Names the staged copies, then brings their rows up to date. A row that leaves the list lies
// above next (the next row to copy) and is counted out of it, and out of focus when above that.
void PlaceStagedCopies(TDisplayList& list, TSide from, int& next, int& focus) {
  const std::vector<TStagedCopies::TPlaced> placed = Batch.Memo.Staged.PlaceAll();
  const std::vector<TBatchState::TStagedRow> rows = std::move(Batch.StagedRows);
  Batch.StagedRows.clear();
  bool told = false;
  for (size_t i = 0; i < rows.size() && i < placed.size(); ++i) {
    TEntryCompare& row = *rows[i].Row;
    if (placed[i].Error != 0) {
      if (rows[i].MadeWritable) FileSetAttr(placed[i].Path, atReadOnly | atArchive);
      if (told) {
        Batch.NotCopied.push_back(placed[i].Path + " (" + std::strerror(placed[i].Error) + ")");
      } else {
        const TCopyResult failed{TCopyResult::csCopy, placed[i].Error};
        Batch.Prompt().Tell(CopyFailure(failed, FullPath(*row.EntryOn(from)), placed[i].Path));
        Batch.Aborted = told = true;
      }
    }
    const int at = row.DisplayIndex;
    if (RefreshCopiedRow(list, row, OtherSide(from))) {
      if (at < next) --next;
      if (at < focus) --focus;
    }
  }
}

// Whether the two paths name one folder (links followed); false when either is missing.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Refuses a folder copy whose target lies inside its source (the copy would copy itself without
// end) or whose source lies inside its target, and a file copied onto itself; links are resolved
// so another spelling of the same place is caught too. Tells why; true when the copy may go on.
bool CopyStaysOutOfItself(TEntry& source) {
  std::string sourcePath = FullPath(source);
  std::string targetPath = CounterpartPath(source);
  if (!source.IsFolder() || source.Link) {
    // A link at the target is a name of its own, replaced rather than written through: the
    // folders are compared, not the files. The two names are the same, so the copy lands on its
    // source exactly when the two folders are one (two stats, where resolving both paths would
    // read every link on the way up).
    if (!SameFolder(ExtractFileDir(sourcePath), ExtractFileDir(targetPath))) return true;
    Batch.Prompt().Tell("Can't copy " + sourcePath + " onto itself", mkWarning);
    return false;
  }
  const std::string from = ResolvedPath(sourcePath);
  const std::string to = ResolvedPath(targetPath);
  if (PathWithin(to, from)) {
    Batch.Prompt().Tell("Can't copy folder " + sourcePath + " into itself\r" + targetPath,
                        mkWarning);
    return false;
  }
  if (PathWithin(from, to)) {
    Batch.Prompt().Tell(
        "Can't copy folder " + sourcePath + " into a folder that holds it\r" + targetPath,
        mkWarning);
    return false;
  }
  return true;
}

}  // namespace

bool CreateFolder(const std::string& path) {
  std::string folder = path.size() > 1 ? RemoveBackslash(path) : path;
  // Owner-only until the batch ends, when it takes its source's mode and times.
  if (::mkdir(folder.c_str(), 0700) != 0) return false;
  Batch.MadeFolders.push_back(folder);
  return true;
}

bool CopyRow(TDisplayList& list, TEntryCompare& row, TSide from) {
  TSide to = OtherSide(from);
  TEntry& source = *row.EntryOn(from);
  auto* targetFolder = static_cast<TFolder*>(row.Parent->EntryOn(to));
  // Nothing is read through a folder link inside the tree: what is there lies outside it.
  const std::string sourceLink = LinkedFolderAbove(source);
  if (!sourceLink.empty()) {
    Batch.NotCopied.push_back(FullPath(source) + " (reached through the link " + sourceLink + ")");
    return false;
  }
  if (!CopyStaysOutOfItself(source)) return false;
  std::string targetPath = CounterpartPath(source);
  const std::string& targetBase =
      to == sdLeft ? ComparisonTree.LeftBaseFolder() : ComparisonTree.RightBaseFolder();
  // A linked folder row is copied as a link: a name in its folder, as a file row is.
  const bool copiesFolder = source.IsFolder() && !source.Link;
  std::string link =
      LinkedFolderOnPath(targetBase, copiesFolder ? targetPath : ExtractFileDir(targetPath));
  if (!link.empty()) return RefuseThroughLink("copy to", targetPath, link, Batch.Prompt());
  if (!targetFolder) {
    if (!Batch.CreateYesToAll) {
      std::string text = "Create folder?\r" + ExtractFilePath(CounterpartPath(source));
      if (AskWithAll(text, mkConfirmation, Batch.CreateYesToAll) != mrYes) return false;
    }
    targetFolder = CreateMissingFolders(row, from);
    if (!targetFolder) {
      TellFolderNotMade(CounterpartPath(source), errno);
      return false;
    }
  }
  if (!copiesFolder) return CopyFileRow(list, row, from, *targetFolder);
  if (static_cast<TFolderCompare&>(row).Expanded)
    return MakeOpenFolder(list, row, from, *targetFolder);

  Batch.TargetMechanism = targetFolder->Mechanism.get();
  int unreadable = Batch.UnreadableFolders;
  CopyFolderContents(static_cast<TFolder&>(source));
  Batch.TargetMechanism = nullptr;
  if (!row.EntryOn(to) && IsFolderAt(CounterpartPath(source))) {
    TEntry* made = AddTargetEntry(*targetFolder, source.Name, true);
    made->RefreshEntry();
    row.SetEntryOn(to, made);
  }
  // A folder some of which could not be read is no match of its copy.
  if (row.EntryOn(to) && Batch.UnreadableFolders == unreadable) row.Status = psMatch;
  list.RepaintRow(row.DisplayIndex);
  return false;
}

namespace {

bool CopyContentsAt(TFolder& folder, int sourceFd, int targetFd, bool targetNew);

// Whether an error opening a folder on the way means a link (or another object) stands there now.
bool ReachedThroughLink(int error) {
  return error == ELOOP || error == ENOTDIR;
}

void NoteChanged(const std::string& path) {
  Batch.NotCopied.push_back(path + " (changed since it was listed)");
}

void TellUnreadable(const std::string& path, int error) {
  // Its copy is an empty folder, not a copy: say so, and go on with the batch.
  ++Batch.UnreadableFolders;
  Batch.Prompt().Tell(Failure("Cannot read folder", path, error, mkError,
                              "Cannot read folder " + path + " (" + std::strerror(error) +
                                  ")\rIts contents were not copied."));
}

// A file or link of a folder being copied (listed just now with status st): the replace-older
// question, the backup or read-only change of the target, then the copy, relative to the two
// folders' descriptors. In a target folder the walk made (targetNew) there is nothing to replace.
void CopyListedFile(TEntry& entry, const struct stat& st, int sourceFd, int targetFd,
                    bool targetNew) {
  if ((!targetNew && !ConfirmReplaceOlder(entry)) || Batch.Aborted) return;
  TFolderMechanism& target = *Batch.TargetMechanism;
  const std::string targetPath = CounterpartPath(entry);
  struct stat existingStatus;
  if (!targetNew &&
      ::fstatat(targetFd, entry.Name.c_str(), &existingStatus, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISDIR(existingStatus.st_mode)) {
    TError error;
    if (Batch.MakeBackups) {
      // In the folder already open, as the copy: a folder swapped for a link is not followed.
      const std::string backup = BackupFileName(targetPath);
      const int failed = backup != targetPath
                             ? KeepBackupAt(targetFd, entry.Name, ExtractFileName(backup))
                             : EEXIST;
      if (failed != 0)
        error = Failure("Cannot create backup file", backup, failed, mkWarning,
                        "Cannot create backup file - " + backup);
    } else if (S_ISREG(existingStatus.st_mode) && !(existingStatus.st_mode & S_IWUSR)) {
      TEntry existing(nullptr, targetPath);  // a parentless entry's full path is its name
      existing.Attributes = atArchive;
      error = target.WriteAttributes(existing);
    }
    if (Batch.Prompt().Tell(error)) {
      Batch.Aborted = true;
      return;
    }
  }
  TCopySettings settings;
  settings.KeepGoing = [] {
    ProcessMessages();
    return !CancelRequested;
  };
  settings.ShiftSeconds = CopyShiftSeconds(entry);
  settings.ListedAs = entry.Link ? TCopySettings::laLink : TCopySettings::laFile;
  settings.Listed = &st;
  settings.ListedNow = true;
  settings.TargetFolderNew = targetNew;
  settings.Memo = &Batch.Memo;
  settings.TargetPath = targetPath;
  if (Batch.Worker) {
    settings.Worker = Batch.Worker;
    settings.SourcePath = FullPath(entry);
  }
  const TCopyResult result = CopyEntryAt(sourceFd, entry.Name, targetFd, entry.Name, settings);
  if (result.HandedOver) return;  // the worker tells how it went
  if (result.ExtendedError != 0) Batch.Memo.NoteExtendedRefused(targetPath, result.ExtendedError);
  if (result.Failed == TCopyResult::csSource) {
    // One file this user cannot read stops no folder copy: it is named with the rest.
    Batch.NotCopied.push_back(FullPath(entry) + " (" + std::strerror(result.Error) + ")");
    return;
  }
  if (!result.Ok() && !NotCopiedAndGoOn(CopyFailure(result, FullPath(entry), targetPath)))
    Batch.Aborted = true;
}

// The folder (listed with status st) in the folder open as sourceParent, copied into the folder
// open as targetParent (one the walk made when parentNew): made owner-only when missing, filled,
// then given the source's owner, extended attributes, mode and times, which its contents no
// longer change.
void CopySubfolder(TFolder& folder, const struct stat& st, int sourceParent, int targetParent,
                   bool parentNew) {
  const std::string sourcePath = FullPath(folder);
  const std::string targetPath = CounterpartPath(folder);
  const int sourceFd = OpenFolderAt(sourceParent, folder.Name);
  if (sourceFd < 0) {
    if (ReachedThroughLink(-sourceFd))
      NoteChanged(sourcePath);
    else
      TellUnreadable(sourcePath, -sourceFd);
    return;
  }
  TUniqueFd from(sourceFd);
  struct stat opened;
  if (::fstat(from.Get(), &opened) != 0 || opened.st_dev != st.st_dev ||
      opened.st_ino != st.st_ino) {
    NoteChanged(sourcePath);
    return;
  }
  // Made here, it is empty: nothing in it is looked for before it is written.
  bool made = false;
  struct stat existing;
  if (parentNew ||
      ::fstatat(targetParent, folder.Name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
    if (::mkdirat(targetParent, folder.Name.c_str(), 0700) == 0) {
      made = true;
    } else if (errno != EEXIST) {
      const int error = errno;
      Batch.Prompt().Tell(
          Failure("Could not create folder", targetPath, error, mkError,
                  "Could not create folder " + targetPath + "\r" + ErrorCodeText(error)));
      Batch.Aborted = true;
      return;
    }
  }
  const int targetFd = OpenFolderAt(targetParent, folder.Name);
  if (targetFd < 0) {
    if (ReachedThroughLink(-targetFd)) {
      RefuseThroughLink("copy to", targetPath, targetPath, Batch.Prompt());
      return;  // the rest of the batch goes on
    }
    Batch.Prompt().Tell(
        Failure("Could not create folder", targetPath, -targetFd, mkError,
                "Could not create folder " + targetPath + "\r" + ErrorCodeText(-targetFd)));
    Batch.Aborted = true;
    return;
  }
  TUniqueFd to(targetFd);
  const size_t handed = Batch.Worker ? Batch.Worker->Handed() : 0;
  CopyContentsAt(folder, from.Get(), to.Get(), made);
  // After the files the worker names in it, which would change its times.
  if (Batch.Worker && Batch.Worker->Handed() > handed) {
    Batch.Worker->KeepFolderAttributes(std::move(from), std::move(to), opened, targetPath);
    return;
  }
  const TKeptAttributes kept = KeepAttributes(from.Get(), to.Get(), opened, 0);
  if (kept.ExtendedError != 0) Batch.Memo.NoteExtendedRefused(targetPath, kept.ExtendedError);
}

// What the worker could not do, told as the walk's own failures would be. A failure of its own
// stops it, as it would have stopped the walk before the files that came after; after one of the
// walk's, the files it holds came before and are still written. A cancel stops it.
void TakeWorkerResults() {
  TCopyWorker& worker = *Batch.Worker;
  for (const TCopyWorker::TDone& done : worker.TakeDone()) {
    if (done.ExtendedError != 0)
      Batch.Memo.NoteExtendedRefused(done.TargetPath, done.ExtendedError);
    if (done.Error == 0 || (done.Error == ECANCELED && worker.Stopped())) continue;
    if (Batch.Aborted) {
      Batch.NotCopied.push_back(done.SourcePath + " (" + std::strerror(done.Error) + ")");
      continue;
    }
    const TCopyResult failed{TCopyResult::csCopy, done.Error};
    if (!NotCopiedAndGoOn(CopyFailure(failed, done.SourcePath, done.TargetPath))) {
      Batch.Aborted = true;
      worker.Stop();
    }
  }
  if (CancelRequested) worker.Stop();
}

// Every entry of the folder open as sourceFd, hidden ones and subfolders included whatever the
// display shows, copied into the folder open as targetFd (made by the walk when targetNew). False
// when the batch stopped.
bool CopyContentsAt(TFolder& folder, int sourceFd, int targetFd, bool targetNew) {
  std::vector<TNamedStatus> items;
  if (!ListFolderAt(sourceFd, items)) {
    TellUnreadable(FullPath(folder), errno != 0 ? errno : EIO);
    return true;
  }
  // Folders first, then files, each in name order, as the rows show them.
  std::sort(items.begin(), items.end(), [](const TNamedStatus& a, const TNamedStatus& b) {
    const bool aFolder = S_ISDIR(a.Status.st_mode), bFolder = S_ISDIR(b.Status.st_mode);
    if (aFolder != bFolder) return aFolder;
    return CompareNames(a.Name, b.Name) < 0;
  });
  for (const TNamedStatus& item : items) {
    ProcessMessages();
    if (CancelRequested) Batch.Aborted = true;
    if (Batch.Worker) TakeWorkerResults();
    if (Batch.Aborted) break;
    std::unique_ptr<TEntry> entry = WalkedEntry(folder, item);
    ShowProgressItem(RelativePath(*entry));
    const mode_t type = item.Status.st_mode & S_IFMT;
    if (type == S_IFDIR) {
      CopySubfolder(static_cast<TFolder&>(*entry), item.Status, sourceFd, targetFd, targetNew);
    } else if (type == S_IFREG || type == S_IFLNK) {
      CopyListedFile(*entry, item.Status, sourceFd, targetFd, targetNew);
    } else {
      ++Batch.SpecialSkipped;  // a FIFO, socket or device: named at the end of the batch
      Batch.NotCopied.push_back(FullPath(*entry) + " (a special file)");
    }
  }
  return !Batch.Aborted;
}

// The folders CreateFolder made, deepest first, given their sources' owner, extended
// attributes, mode and times now that their contents are in.
void FinishMadeFolders(const std::string& sourceBase, const std::string& targetBase) {
  const std::string top = RemoveBackslash(targetBase);
  for (auto it = Batch.MadeFolders.rbegin(); it != Batch.MadeFolders.rend(); ++it) {
    if (!PathWithin(*it, top) || it->size() <= top.size()) continue;
    std::vector<std::string> parts;
    for (size_t at = top == "/" ? 1 : top.size() + 1; at < it->size();) {
      size_t slash = it->find('/', at);
      if (slash == std::string::npos) slash = it->size();
      parts.push_back(it->substr(at, slash - at));
      at = slash + 1;
    }
    TUniqueFd from(OpenFolderBelow(sourceBase, parts)), to(OpenFolderBelow(targetBase, parts));
    struct stat st;
    if (!from.Valid() || !to.Valid() || ::fstat(from.Get(), &st) != 0) continue;
    const TKeptAttributes kept = KeepAttributes(from.Get(), to.Get(), st, 0);
    if (kept.ExtendedError != 0) Batch.Memo.NoteExtendedRefused(*it, kept.ExtendedError);
  }
  Batch.MadeFolders.clear();
}

// Everything the batch passed over, in one message; a target that refused extended attributes,
// once.
void TellNotCopied(TPrompter& prompter) {
  constexpr size_t shown = 30;  // a message box holds no more
  const size_t count = Batch.NotCopied.size();
  if (count > 0) {
    std::string text = std::to_string(count) + (count == 1 ? " file" : " files") + " not copied:";
    for (size_t i = 0; i < count && i < shown; ++i) text += "\r" + Batch.NotCopied[i];
    if (count > shown) text += "\r... and " + std::to_string(count - shown) + " more";
    prompter.Tell(text, mkWarning);
  }
  if (Batch.Memo.ExtendedError != 0)
    prompter.Tell("Extended attributes were not kept: " + Batch.Memo.ExtendedRefusedOn +
                      " does not take them (" + std::strerror(Batch.Memo.ExtendedError) + ")",
                  mkWarning);
}

}  // namespace

bool CopyFolderContents(TFolder& folder) {
  if (!folder.Parent) return true;
  const std::string sourcePath = FullPath(folder);
  const int sourceParent = OpenFolderOf(*folder.Parent, false);
  if (sourceParent < 0) {
    if (ReachedThroughLink(-sourceParent))
      NoteChanged(sourcePath);
    else
      TellUnreadable(sourcePath, -sourceParent);
    return true;
  }
  TUniqueFd from(sourceParent);
  struct stat st;
  if (::fstatat(from.Get(), folder.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    TellUnreadable(sourcePath, errno);
    return true;
  }
  if (!S_ISDIR(st.st_mode)) {
    NoteChanged(sourcePath);
    return true;
  }
  const std::string counterpart = CounterpartPath(folder);
  const int targetParent = OpenFolderOf(*folder.Parent, true);
  if (targetParent < 0) {
    const int error = -targetParent;
    Batch.Prompt().Tell(
        Failure("Could not create folder", counterpart, error, mkError,
                "Could not create folder " + counterpart + "\r" + ErrorCodeText(error)));
    return false;
  }
  TUniqueFd to(targetParent);
  // The larger files are written on a second thread while the walk goes on; all of them are
  // named before the row counts as copied.
  TCopyWorker worker;
  Batch.Worker = &worker;
  CopySubfolder(folder, st, from.Get(), to.Get(), false);
  worker.Wait([] {
    ProcessMessages();
    TakeWorkerResults();
    return !CancelRequested;
  });
  TakeWorkerResults();
  Batch.Worker = nullptr;
  return !Batch.Aborted;
}

bool ConfirmReplaceOlder(TEntry& source) {
  TFolderMechanism& target = *Batch.TargetMechanism;
  std::string targetPath = CounterpartPath(source);
  if (Batch.OlderYesToAll || !TargetFileExists(targetPath)) return true;
  TEntry existing(nullptr, targetPath);
  target.RefreshEntry(existing);
  // A hidden file's refreshed time is -1; a newer hidden target is asked about all the same.
  TListedItem item;
  if (existing.Time == -1 && ReadItem(targetPath, item)) {
    existing.Time = item.Time;
    existing.TimeFraction = item.TimeFraction;
  }
  if (ComparePairTimes(source, existing) >= 0) return true;
  if (Batch.OlderNoToAll) return false;
  int answer = AskReplaceOlder(targetPath, existing.Time, FullPath(source), source.Time);
  if (answer == mrCancel) Batch.Aborted = true;
  return answer == mrYes;
}

bool CopySelection(TDisplayList& list, TSide from, const TCopyOptions& options) {
  const std::string& left = ComparisonTree.LeftBaseFolder();
  const std::string& right = ComparisonTree.RightBaseFolder();
  TPrompter& prompter = options.Prompt();
  if (left.empty() || right.empty()) return false;
  if (left == right) {
    prompter.Tell("Can't copy to same folder", mkWarning);
    return false;
  }
  auto qualifies = [&](int i) {
    TEntryCompare* row = list.Row(i);
    if (!list.Selected(i) || !row->EntryOn(from)) return false;
    if (!row->IsFolderRow() || !static_cast<TFolderCompare*>(row)->Expanded) return true;
    return options.MakeOpenFolders && !row->EntryOn(OtherSide(from));
  };
  int count = 0;
  for (int i = 0; i < list.Count(); ++i) count += qualifies(i) ? 1 : 0;
  if (count == 0) {
    prompter.Tell("No files selected", mkWarning);
    return false;
  }
  const std::string& sourceBase = from == sdLeft ? left : right;
  const std::string& targetBase = from == sdLeft ? right : left;
  if (options.ConfirmCopy &&
      prompter.Ask("Copy " + std::to_string(count) + (count == 1 ? " item" : " items") +
                       "\r\rfrom " + sourceBase + "\rto " + targetBase,
                   mkConfirmation, mbOK | mbCancel) != mrOk)
    return false;

  Batch.StartCopy(options);
  // The prompter is the caller's: the batch lets go of it when it ends.
  TScopeExit release([] { Batch.Prompter = nullptr; });
  TBatchFrame frame(list, "Copying...", true);
  int focus = list.FocusIndex;
  int i = 0;
  while (i < list.Count()) {
    if (!qualifies(i)) {
      ++i;
      continue;
    }
    ProcessMessages();
    if (CancelRequested) break;
    if (CopyRow(list, *list.Row(i), from)) {
      // The next row moved into this index.
      if (i < focus) --focus;
    } else {
      ++i;
    }
    if (Batch.Memo.Staged.Full()) PlaceStagedCopies(list, from, i, focus);
    if (Batch.Aborted) break;
  }
  // Before the made folders take their times: naming a file changes its folder's.
  PlaceStagedCopies(list, from, i, focus);
  list.FocusIndex = focus < list.Count() ? focus : list.Count() - 1;
  FinishMadeFolders(sourceBase, targetBase);
  TellNotCopied(prompter);
  return true;
}

}  // namespace duovex
