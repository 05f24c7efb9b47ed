#include "fileops/DeleteFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "fileops/BatchFrame.h"
#include "fileops/BatchState.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/LinkGuard.h"
#include "fileops/WalkedEntry.h"
#include "folders/Directory.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/FileAttributes.h"
#include "platform/FolderListing.h"
#include "platform/FolderWalk.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/RemoveAt.h"
#include "platform/ScopeGuard.h"

namespace duovex {

namespace {

// TDeleteWarning; "Yes to &All" sets yesToAll, Cancel ends the batch. Whether the user agreed.
bool AskDeleteWarning(const char* caption, const std::string& path, const std::string& text,
                      bool& yesToAll) {
  TMessage m = DeleteWarningMessage(caption, path, text);
  int answer = Batch.Prompt().Ask(m);
  if (answer == mrYesToAll) {
    yesToAll = true;
    return true;
  }
  if (answer == mrCancel) Batch.Aborted = true;
  return answer == mrYes;
}

void NoteChanged(const std::string& path) {
  Batch.NotDeleted.push_back(path);
}

// Tells of a failed delete or removal; whether it succeeded. An entry that changed since it was
// listed is named at the end of the batch instead.
bool Deleted(const TError& error) {
  if (error.Failed() && error.What == ChangedSinceListed) {
    NoteChanged(error.Path);
    return false;
  }
  return !Batch.Prompt().Tell(error);
}

bool ExpandedFolderRow(const TEntryCompare& row) {
  return row.IsFolderRow() && static_cast<const TFolderCompare&>(row).Expanded;
}

// Whether an error opening a folder on the way means a link (or a file) stands there now.
bool ReachedThroughLink(int error) {
  return error == ELOOP || error == ENOTDIR;
}

TError RemoveFailure(const std::string& path, int error) {
  return Failure("Cannot remove folder", path, error, mkWarning, "Cannot remove folder " + path);
}

// The questions, with the read-only one answered from what the entry holds (readAgain: from the
// file's attributes read now).
bool ConfirmEntry(TEntry& entry, bool readAgain) {
  ProcessMessages();
  if (CancelRequested) {
    Batch.Aborted = true;
    return false;
  }
  std::string path = FullPath(entry);
  ShowProgressItem(path);
  if (entry.IsFolder() && !Batch.CreateYesToAll &&
      !AskDeleteWarning("Confirm Delete Folder", path,
                        "and ALL ITS CONTENTS will be removed.\r\rAre you sure?",
                        Batch.CreateYesToAll))
    return false;
  if (readAgain) entry.ReadAttributes();
  if ((entry.Attributes & atReadOnly) && !Batch.ReadOnlyYesToAll &&
      !AskDeleteWarning("Confirm Delete Readonly", path, "is READONLY.\r\rDelete anyway?",
                        Batch.ReadOnlyYesToAll))
    return false;
  return true;
}

// How deleting one entry inside a folder ended: gone; left because it (or something in it)
// changed since it was listed, which is noted and the batch goes on; or a failure, told.
enum TDeleteOutcome : int { doDeleted, doChanged, doFailed };

// What the folder listing leaves out stays, and so its folder stays too: subfolders when folders
// are not shown, hidden and special files when hidden files are not.
bool ListedForDelete(const TEntry& entry) {
  if (entry.IsFolder() && !ComparisonTree.ShowFolders) return false;
  return ComparisonTree.ShowHidden || !(entry.Attributes & (atHidden | atSystem));
}

TDeleteOutcome DeleteFileAt(int dirFd, TEntry& entry, const struct stat& listed) {
  const TRemoveResult result = RemoveFileAt(dirFd, entry.Name, entry.Link, &listed);
  if (result.Ok()) return doDeleted;
  const std::string path = FullPath(entry);
  if (result.Outcome == TRemoveResult::roChanged) {
    NoteChanged(path);
    return doChanged;
  }
  Batch.Prompt().Tell(
      Failure("Could not delete", path, result.Error, mkError, "Could not delete " + path));
  return doFailed;
}

TDeleteOutcome DeleteTreeAt(int parentFd, TFolder& folder, const struct stat* listed);

// Deletes what the folder open as dirFd holds. doFailed when the batch stopped.
TDeleteOutcome DeleteContentsAt(int dirFd, TFolder& folder) {
  std::vector<TNamedStatus> items;
  // A folder that cannot be read keeps its contents, and its removal then tells so.
  if (!ListFolderAt(dirFd, items)) items.clear();
  // Folders first, then files, each in name order, as the rows show them.
  std::sort(items.begin(), items.end(), [](const TNamedStatus& a, const TNamedStatus& b) {
    const bool aFolder = S_ISDIR(a.Status.st_mode), bFolder = S_ISDIR(b.Status.st_mode);
    if (aFolder != bFolder) return aFolder;
    return CompareNames(a.Name, b.Name) < 0;
  });
  bool changed = false;
  for (const TNamedStatus& item : items) {
    ProcessMessages();
    if (CancelRequested) Batch.Aborted = true;
    if (Batch.Aborted) break;
    std::unique_ptr<TEntry> entry = WalkedEntry(folder, item);
    if (!ListedForDelete(*entry)) continue;
    TDeleteOutcome outcome;
    if (entry->IsFolder())
      outcome = DeleteTreeAt(dirFd, static_cast<TFolder&>(*entry), &item.Status);
    else if (ConfirmEntry(*entry, false))
      outcome = DeleteFileAt(dirFd, *entry, item.Status);
    else
      continue;  // refused: it stays, and so does the folder
    if (outcome == doFailed) Batch.Aborted = true;
    if (outcome == doChanged) changed = true;
  }
  if (Batch.Aborted) return doFailed;
  return changed ? doChanged : doDeleted;
}

// Deletes the folder name in the folder open as parentFd with its contents, entered without
// following a link and checked against listed (its status) where given.
TDeleteOutcome DeleteTreeAt(int parentFd, TFolder& folder, const struct stat* listed) {
  const std::string path = FullPath(folder);
  TUniqueFd own(OpenFolderAt(parentFd, folder.Name));
  struct stat st;
  const int error = !own.Valid() ? -own.Get() : ::fstat(own.Get(), &st) != 0 ? errno : 0;
  if (error == ELOOP || error == ENOTDIR ||
      (error == 0 && listed && (listed->st_dev != st.st_dev || listed->st_ino != st.st_ino))) {
    NoteChanged(path);
    return doChanged;
  }
  if (error != 0) {
    Batch.Prompt().Tell(RemoveFailure(path, error));
    return doFailed;
  }
  // A folder's own missing write bit is what keeps its contents from being removed: the user
  // has agreed to the delete, so the owner gets it first (and gets it taken back when it stays).
  const mode_t mode = st.st_mode & 07777;
  const bool madeWritable = !(mode & S_IWUSR) && ::fchmod(own.Get(), mode | S_IWUSR) == 0;
  TScopeExit restore([&] {
    if (madeWritable) ::fchmod(own.Get(), mode);
  });
  const TDeleteOutcome contents = DeleteContentsAt(own.Get(), folder);
  if (contents != doDeleted) return contents;
  const TRemoveResult removed = RemoveFolderAt(parentFd, folder.Name);
  if (removed.Outcome == TRemoveResult::roChanged) {
    NoteChanged(path);
    return doChanged;
  }
  if (!removed.Ok()) {
    Batch.Prompt().Tell(RemoveFailure(path, removed.Error));
    return doFailed;
  }
  restore.Dismiss();
  return doDeleted;
}

// Everything the batch left because it changed since it was listed, in one message.
void TellNotDeleted(TPrompter& prompter) {
  constexpr size_t shown = 30;  // a message box holds no more
  const size_t count = Batch.NotDeleted.size();
  if (count == 0) return;
  std::string text = std::to_string(count) + (count == 1 ? " file" : " files") + " not deleted:";
  for (size_t i = 0; i < count && i < shown; ++i)
    text += "\r" + Batch.NotDeleted[i] + " (changed since it was listed)";
  if (count > shown) text += "\r... and " + std::to_string(count - shown) + " more";
  prompter.Tell(text, mkWarning);
}

}  // namespace

bool ConfirmDeleteEntry(TEntry& entry) {
  return ConfirmEntry(entry, true);
}

bool DeleteFolderTree(TFolder& folder) {
  // A folder listed as a link loses the link only; a base folder is never walked.
  if (folder.Link || !folder.Parent) return Deleted(folder.Mechanism->RemoveFolder());
  const std::string path = FullPath(folder);
  TUniqueFd parent(OpenFolderOf(*folder.Parent, false));
  if (!parent.Valid()) {
    if (ReachedThroughLink(-parent.Get()))
      NoteChanged(path);
    else
      Batch.Prompt().Tell(RemoveFailure(path, -parent.Get()));
    return false;
  }
  return DeleteTreeAt(parent.Get(), folder, nullptr) == doDeleted;
}

bool DeleteRowSide(TEntryCompare& row, TSide side) {
  TEntry* entry = row.EntryOn(side);
  if (std::string link = LinkedFolderAbove(*entry); !link.empty())
    return RefuseThroughLink("delete", FullPath(*entry), link, Batch.Prompt());
  if (!ConfirmDeleteEntry(*entry)) return false;
  bool deleted = entry->IsFolder() ? DeleteFolderTree(static_cast<TFolder&>(*entry))
                                   : Deleted(entry->Parent->Mechanism->DeleteEntry(*entry));
  if (!deleted) return false;
  row.SetEntryOn(side, nullptr);
  entry->Parent->RemoveChild(entry);
  row.Status = side == sdLeft ? psRightOnly : psLeftOnly;
  row.ContentsFailed = false;
  return true;
}

bool DeleteSelection(TDisplayList& list, TPrompter& prompter) {
  int leftCount = 0, rightCount = 0;
  for (int i = 0; i < list.Count(); ++i) {
    TEntryCompare* row = list.Row(i);
    if (!list.Selected(i) || ExpandedFolderRow(*row)) continue;
    leftCount += row->Left ? 1 : 0;
    rightCount += row->Right ? 1 : 0;
  }
  int checked = leftCount > 0 && rightCount == 0 ? 1 : rightCount > 0 && leftCount == 0 ? 2 : 0;
  TMessage m = DeleteConfirmMessage(leftCount, rightCount, checked);
  if (prompter.Ask(m) != mrYes) return false;
  int sides = SidesOfInput(m.Input);
  if (sides == 0) return false;

  TBatchFrame frame(list, "Deleting...", false);
  Batch.StartDelete(prompter);
  // The prompter is the caller's: the batch lets go of it when it ends.
  TScopeExit release([] { Batch.Prompter = nullptr; });
  // With one folder on both sides, each file is taken once, as its left entry.
  bool sameBase = ComparisonTree.LeftBaseFolder() == ComparisonTree.RightBaseFolder();
  for (int i = 0; i < list.Count() && !Batch.Aborted;) {
    TEntryCompare* row = list.Row(i);
    if (!list.Selected(i)) {
      ++i;
      continue;
    }
    if (ExpandedFolderRow(*row)) {
      list.SetSelected(i, false);
      ++i;
      continue;
    }
    int remaining = 0;
    for (TSide side : {sdLeft, sdRight}) {
      if (sameBase && side == sdRight) break;
      if (!row->EntryOn(side)) continue;
      ++remaining;
      if ((sides & side) && !Batch.Aborted && DeleteRowSide(*row, side)) --remaining;
    }
    if (remaining == 0) {
      ComparisonTree.RemoveRow(*row);
    } else {
      if (Batch.Aborted) break;
      list.SetSelected(i, false);
      list.RepaintRow(i);
      ++i;
    }
  }
  TellNotDeleted(prompter);
  return true;
}

}  // namespace duovex
