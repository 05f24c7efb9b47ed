#pragma once
// Copying the selected rows of the folder window from one side to the other, with backups and
// confirmations, and synchronising the sides. Every question and failure goes through the
// prompter of the copy's options; the rows changed are re-evaluated and repainted as the copy goes.
#include <string>

#include "fileops/BatchState.h"
#include "platform/Side.h"

namespace duovex {

class TDisplayList;
class TEntry;
class TEntryCompare;
class TFolder;

// Copies every selected row that has an entry on side from (left: copied to the right, right: to
// the left) and is not an expanded folder row (with MakeOpenFolders, an expanded folder row
// missing on the target is made, without its contents). True when at least one row was handed to
// the copy.
bool CopySelection(TDisplayList& list, TSide from, const TCopyOptions& options);
// Makes the directory (a final "/" dropped), owner-only: when the batch ends it takes the mode,
// owner and times of its counterpart on the source side. Whether that worked.
bool CreateFolder(const std::string& path);

// The steps of a batch (Batch holds its state). CopyRow answers whether the row left the list.
bool CopyRow(TDisplayList& list, TEntryCompare& row, TSide from);
// Copies the whole folder, whatever the file masks and the display's hidden and folder choices
// say, through Batch.TargetMechanism, walking both sides by descriptor: links are copied as links
// and never entered, special files and entries changed since they were listed are noted in
// Batch.NotCopied. False when the batch was stopped.
bool CopyFolderContents(TFolder& folder);
// Whether a file may replace its counterpart: yes unless the target is newer and the user (or an
// earlier to-all answer) says no.
bool ConfirmReplaceOlder(TEntry& source);

}  // namespace duovex
