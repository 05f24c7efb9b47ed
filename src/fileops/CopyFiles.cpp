#include "fileops/CopyFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "fileops/BatchFrame.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/LinkGuard.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/FileAttributes.h"
#include "platform/FolderListing.h"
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
bool TargetFileExists(TFolderMechanism& mechanism, const std::string& path) {
  if (IsLinkAt(path)) return true;
  if (mechanism.FileExists(path)) return true;
  int attributes = FileGetAttr(path);
  return attributes >= 0 && !(attributes & atFolder);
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
  return targetFolder.AddUnlisted(std::move(entry));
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

// The file half of CopyRow, from the questions to the copy.
bool CopyFileRow(TDisplayList& list, TEntryCompare& row, TSide from, TFolder& targetFolder) {
  TSide to = OtherSide(from);
  TEntry& source = *row.EntryOn(from);
  TFolderMechanism& targetMechanism = *targetFolder.Mechanism;
  std::string sourcePath = FullPath(source);
  std::string targetPath = CounterpartPath(source);
  ShowProgressItem(RelativePath(source));
  source.ReadAttributes();
  if (source.Attributes & atSystem) {
    ++Batch.SpecialSkipped;
    return false;
  }
  bool sourceReadOnly = source.Attributes & atReadOnly;

  bool targetExists = TargetFileExists(targetMechanism, targetPath);
  bool targetReadOnly = false;
  if (targetExists) {
    if (!row.EntryOn(to)) row.SetEntryOn(to, AddTargetEntry(targetFolder, source.Name, false));
    row.EntryOn(to)->ReadAttributes();
    // A link is replaced, never written through: what it points to keeps its bits.
    targetReadOnly = (row.EntryOn(to)->Attributes & atReadOnly) && !IsLinkAt(targetPath);
  }
  TEntry* target = row.EntryOn(to);

  int answer = mrYes;
  if (targetReadOnly && !Batch.ReadOnlyYesToAll)
    answer = AskWithAll("Target file is ReadOnly\r" + targetPath + "\r\rCopy anyway?", mkWarning,
                        Batch.ReadOnlyYesToAll);
  if (answer == mrYes && target && !Batch.OlderYesToAll &&
      ComparePairTimes(source.Time, target->Time) < 0) {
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

  if (Batch.Prompt().Tell(source.Parent->Mechanism->CopyEntry(source, targetMechanism))) {
    // The old target stays as it was, read-only bit included.
    if (madeWritable) FileSetAttr(targetPath, atReadOnly | atArchive);
    Batch.Aborted = true;
    return false;
  }
  if (!target) {
    target = AddTargetEntry(targetFolder, source.Name, false);
    row.SetEntryOn(to, target);
  }
  if (sourceReadOnly) {
    target->Attributes = atReadOnly | atArchive;
    Batch.Prompt().Tell(targetMechanism.WriteAttributes(*target));
  }
  target->RefreshEntry();
  ClassifyRow(row);
  return ShowOrHide(list, row);
}

// Refuses a folder copy whose target lies inside its source (the copy would copy itself without
// end) or whose source lies inside its target, and a file copied onto itself; links are resolved
// so another spelling of the same place is caught too. Tells why; true when the copy may go on.
bool CopyStaysOutOfItself(TEntry& source) {
  std::string sourcePath = FullPath(source);
  std::string targetPath = CounterpartPath(source);
  if (!source.IsFolder()) {
    // A link at the target is a name of its own, replaced rather than written through: the
    // folders are resolved, not the files.
    const std::string to =
        ResolvedPath(ExtractFileDir(targetPath)) + "/" + ExtractFileName(targetPath);
    const std::string from =
        ResolvedPath(ExtractFileDir(sourcePath)) + "/" + ExtractFileName(sourcePath);
    if (from != to) return true;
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
  return ::mkdir(folder.c_str(), 0777) == 0;
}

bool CopyRow(TDisplayList& list, TEntryCompare& row, TSide from) {
  TSide to = OtherSide(from);
  TEntry& source = *row.EntryOn(from);
  auto* targetFolder = static_cast<TFolder*>(row.Parent->EntryOn(to));
  if (!CopyStaysOutOfItself(source)) return false;
  std::string targetPath = CounterpartPath(source);
  const std::string& targetBase =
      to == sdLeft ? ComparisonTree.LeftBaseFolder() : ComparisonTree.RightBaseFolder();
  std::string link =
      LinkedFolderOnPath(targetBase, source.IsFolder() ? targetPath : ExtractFileDir(targetPath));
  if (!link.empty()) return RefuseThroughLink("copy to", targetPath, link, Batch.Prompt());
  if (!targetFolder) {
    if (!Batch.CreateYesToAll) {
      std::string text = "Create folder?\r" + ExtractFilePath(CounterpartPath(source));
      if (AskWithAll(text, mkConfirmation, Batch.CreateYesToAll) != mrYes) return false;
    }
    targetFolder = CreateMissingFolders(row, from);
    if (!targetFolder) {
      int error = errno;
      std::string path = CounterpartPath(source);
      Batch.Prompt().Tell(
          Failure("Could not open destination file", path, error, mkError,
                  "Could not open destination file " + path + "\r" + ErrorCodeText(error)));
      Batch.Aborted = true;
      return false;
    }
  }
  if (!source.IsFolder()) return CopyFileRow(list, row, from, *targetFolder);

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

void CopyListedEntry(TEntry& entry, bool exclude, bool& stop) {
  ProcessMessages();
  if (CancelRequested) Batch.Aborted = true;
  if (!Batch.Aborted && !exclude) {
    ShowProgressItem(RelativePath(entry));
    if (entry.IsFolder()) {
      if (!entry.Link && !CopyFolderContents(static_cast<TFolder&>(entry))) Batch.Aborted = true;
    } else if (entry.Attributes & atSystem) {
      ++Batch.SpecialSkipped;  // a FIFO, socket or device: told once at the end of the batch
    } else if (ConfirmReplaceOlder(entry) && !Batch.Aborted) {
      TFolderMechanism& target = *Batch.TargetMechanism;
      std::string targetPath = CounterpartPath(entry);
      if (TargetFileExists(target, targetPath)) {
        TEntry existing(nullptr, targetPath);  // a parentless entry's full path is its name
        target.ReadAttributes(existing);
        TError error;
        if (Batch.MakeBackups) {
          error = target.MakeBackup(targetPath);
        } else if ((existing.Attributes & atReadOnly) && !IsLinkAt(targetPath)) {
          existing.Attributes &= ~atReadOnly;
          error = target.WriteAttributes(existing);
        }
        if (Batch.Prompt().Tell(error)) Batch.Aborted = true;
      }
      if (!Batch.Aborted && Batch.Prompt().Tell(entry.Parent->Mechanism->CopyEntry(entry, target)))
        Batch.Aborted = true;
    }
  }
  if (Batch.Aborted) stop = true;
}

}  // namespace

bool CopyFolderContents(TFolder& folder) {
  std::string counterpart = CounterpartPath(folder);
  if (IsLinkAt(counterpart)) {
    RefuseThroughLink("copy to", counterpart, counterpart, Batch.Prompt());
    return true;  // the rest of the batch goes on
  }
  if (!IsFolderAt(counterpart)) CreateFolder(counterpart);
  bool complete = folder.Mechanism->ReadFolder(
      false, nullptr, [](TFolder&, std::unique_ptr<TEntry> entry, bool exclude, bool& stop) {
        CopyListedEntry(*entry, exclude, stop);
      });
  if (folder.ListError != 0) {
    // Its copy is an empty folder, not a copy: say so, and go on with the batch.
    ++Batch.UnreadableFolders;
    std::string path = FullPath(folder);
    Batch.Prompt().Tell(Failure("Cannot read folder", path, folder.ListError, mkError,
                                "Cannot read folder " + path + " (" +
                                    std::strerror(folder.ListError) +
                                    ")\rIts contents were not copied."));
  }
  return complete;
}

bool ConfirmReplaceOlder(TEntry& source) {
  TFolderMechanism& target = *Batch.TargetMechanism;
  std::string targetPath = CounterpartPath(source);
  if (Batch.OlderYesToAll || !TargetFileExists(target, targetPath)) return true;
  TEntry existing(nullptr, targetPath);
  target.RefreshEntry(existing);
  // A hidden file's refreshed time is -1; a newer hidden target is asked about all the same.
  TListedItem item;
  if (existing.Time == -1 && ReadItem(targetPath, item)) existing.Time = item.Time;
  if (ComparePairTimes(source.Time, existing.Time) >= 0) return true;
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
    return list.Selected(i) && row->EntryOn(from) &&
           !(row->IsFolderRow() && static_cast<TFolderCompare*>(row)->Expanded);
  };
  int count = 0;
  for (int i = 0; i < list.Count(); ++i) count += qualifies(i) ? 1 : 0;
  if (count == 0) {
    prompter.Tell("No files selected", mkWarning);
    return false;
  }
  const std::string& sourceBase = from == sdLeft ? left : right;
  const std::string& targetBase = from == sdLeft ? right : left;
  if (options.ConfirmCopy && prompter.Ask("Copy " + std::to_string(count) + " items(s)\r\rfrom " +
                                              sourceBase + "\rto " + targetBase,
                                          mkConfirmation, mbOK | mbCancel) != mrOk)
    return false;

  Batch.StartCopy(options);
  // The prompter is the caller's: the batch lets go of it when it ends.
  TScopeExit release([] { Batch.Prompter = nullptr; });
  TBatchFrame frame(list, "Copying...", true);
  int focus = list.FocusIndex;
  for (int i = 0; i < list.Count();) {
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
    if (Batch.Aborted) break;
  }
  list.FocusIndex = focus < list.Count() ? focus : list.Count() - 1;
  if (Batch.SpecialSkipped > 0)
    prompter.Tell(std::to_string(Batch.SpecialSkipped) + " special files skipped", mkInformation);
  return true;
}

bool SynchronizeSides(TDisplayList& list, TSide from, const TCopyOptions& options) {
  int count = 0;
  list.BeginUpdate();
  for (int i = 0; i < list.Count(); ++i) {
    list.SetSelected(i, false);
    TEntryCompare* row = list.Row(i);
    TEntry* source = row->EntryOn(from);
    TEntry* other = row->EntryOn(OtherSide(from));
    if (!row->IsFolderRow() && source &&
        (!other || ComparePairTimes(source->Time, other->Time) > 0)) {
      list.SetSelected(i, true);
      ++count;
    }
  }
  list.EndUpdate();
  list.Changed();
  if (count == 0) {
    options.Prompt().Tell("No files to sync", mkWarning);
    return false;
  }
  TCopyOptions confirmed = options;
  confirmed.ConfirmCopy = true;
  return CopySelection(list, from, confirmed);
}

}  // namespace duovex
