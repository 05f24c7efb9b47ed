#pragma once
// The state of one copy or delete batch, reset at the start of each, and the options a copy
// batch runs under (the folder window fills them from its settings and its backup switch).
#include <string>
#include <vector>

#include "platform/ExpandingCopy.h"
#include "platform/Prompter.h"

namespace duovex {

class TEntryCompare;
class TFolderMechanism;

struct TCopyOptions {
  bool ConfirmCopy = true;        // ask before copying
  bool ConfirmCreate = true;      // ask before creating folders
  bool ConfirmReadonly = true;    // ask before overwriting read-only files
  bool MakeBackups = false;       // keep each replaced file as its backup
  bool MakeOpenFolders = false;   // an open folder row missing on the target is made (synchronize)
  TPrompter* Prompter = nullptr;  // asks the questions and tells the failures; null: the default
  TPrompter& Prompt() const { return Prompter ? *Prompter : DefaultPrompter(); }
};

struct TBatchState {
  bool Aborted = false;  // stop the batch after the current item
  // Create missing target folders without asking; in a delete batch: remove further folders
  // without asking.
  bool CreateYesToAll = false;
  bool ReadOnlyYesToAll = false;  // overwrite (delete) read-only entries without asking
  bool OlderYesToAll = false;     // replace newer targets with older sources without asking
  bool OlderNoToAll = false;      // never replace newer targets with older sources
  bool MakeBackups = false;
  int SpecialSkipped = 0;     // FIFOs, sockets and devices a copy passed over (never copyable)
  int UnreadableFolders = 0;  // source folders a copy could not list (each one reported)
  // What a copy passed over, each "path (why)", told together when the batch ends.
  std::vector<std::string> NotCopied;
  // What a delete left because it changed since it was listed, each a path, told at the end.
  std::vector<std::string> NotDeleted;
  // Target folders the copy made above its rows, given their sources' modes and times at the end.
  std::vector<std::string> MadeFolders;
  TCopyMemo Memo;  // the copies' files with several names, a target refusing extended attributes
  // The rows whose copies wait in Memo.Staged for their names, in the same order; MadeWritable:
  // its read-only target was made writable for the copy (read-only again should it fail).
  struct TStagedRow {
    TEntryCompare* Row = nullptr;
    bool MadeWritable = false;
  };
  std::vector<TStagedRow> StagedRows;
  // While a folder's contents are copied: the mechanism of the target side's folder, and the
  // thread that writes its larger files.
  TFolderMechanism* TargetMechanism = nullptr;
  TCopyWorker* Worker = nullptr;
  TPrompter* Prompter = nullptr;  // the batch's questions and failures; null: DefaultPrompter()

  void StartCopy(const TCopyOptions& options);
  void StartDelete(TPrompter& prompter);
  TPrompter& Prompt() const { return Prompter ? *Prompter : DefaultPrompter(); }
};

// The batch that runs now (there is at most one at a time); the fileops layer's only process
// state, defined in fileops/BatchState.cpp.
extern TBatchState Batch;

// No batch: the state of a new TBatchState.
void ResetBatchState();

}  // namespace duovex
