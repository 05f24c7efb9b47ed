#include "fileops/DeleteFiles.h"

#include <memory>

#include "fileops/BatchFrame.h"
#include "fileops/BatchState.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/LinkGuard.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/FileAttributes.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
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

// Tells of a failed delete or removal; whether it succeeded.
bool Deleted(const TError& error) {
  return !Batch.Prompt().Tell(error);
}

bool ExpandedFolderRow(const TEntryCompare& row) {
  return row.IsFolderRow() && static_cast<const TFolderCompare&>(row).Expanded;
}

}  // namespace

bool ConfirmDeleteEntry(TEntry& entry) {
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
  entry.ReadAttributes();
  if ((entry.Attributes & atReadOnly) && !Batch.ReadOnlyYesToAll &&
      !AskDeleteWarning("Confirm Delete Readonly", path, "is READONLY.\r\rDelete anyway?",
                        Batch.ReadOnlyYesToAll))
    return false;
  return true;
}

bool DeleteFolderTree(TFolder& folder) {
  if (!folder.Link) {
    // A folder's own missing write bit is what keeps its contents from being removed: the user
    // has agreed to the delete, so the owner gets it first (and gets it taken back on failure).
    std::string path = FullPath(folder);
    int attributes = FileGetAttr(path);
    bool madeWritable = attributes >= 0 && (attributes & atReadOnly) &&
                        FileSetAttr(path, attributes & ~atReadOnly) == 0;
    TScopeExit restore([&] {
      if (madeWritable && FileGetAttr(path) >= 0) FileSetAttr(path, attributes);
    });
    bool complete = folder.Mechanism->ReadFolder(
        false, nullptr, [](TFolder& owner, std::unique_ptr<TEntry> entry, bool, bool& stop) {
          if (entry->IsFolder()) {
            if (!DeleteFolderTree(static_cast<TFolder&>(*entry))) Batch.Aborted = true;
          } else if (ConfirmDeleteEntry(*entry) && !Deleted(owner.Mechanism->DeleteEntry(*entry))) {
            Batch.Aborted = true;
          }
          if (Batch.Aborted) stop = true;
        });
    if (!complete) return false;
    if (!Deleted(folder.Mechanism->RemoveFolder())) return false;
    restore.Dismiss();
    return true;
  }
  return Deleted(folder.Mechanism->RemoveFolder());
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
  return true;
}

}  // namespace duovex
