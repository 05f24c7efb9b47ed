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
// Makes the directory (a final "/" dropped); whether that worked.
bool CreateFolder(const std::string& path);

// The steps of a batch (Batch holds its state). CopyRow answers whether the row left the list.
bool CopyRow(TDisplayList& list, TEntryCompare& row, TSide from);
// Copies a folder's contents, whatever the file masks say, through Batch.TargetMechanism; false
// when the listing was stopped. Folders reached through a link are not entered.
bool CopyFolderContents(TFolder& folder);
// Whether a file may replace its counterpart: yes unless the target is newer and the user (or an
// earlier to-all answer) says no.
bool ConfirmReplaceOlder(TEntry& source);

}  // namespace duovex
