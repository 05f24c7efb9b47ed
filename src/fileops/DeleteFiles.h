#pragma once
// Deleting the selected rows' files and folders on the sides the user chooses, asking before each
// folder is removed with its contents and before each read-only entry is deleted.
#include "platform/Prompter.h"
#include "platform/Side.h"

namespace duovex {

class TDisplayList;
class TEntry;
class TEntryCompare;
class TFolder;

// Asks for the sides (TDeleteConfirm), then deletes. A row left without entries is removed.
// False when the user chose nothing or declined. The questions and failures go to prompter.
bool DeleteSelection(TDisplayList& list, TPrompter& prompter = DefaultPrompter());

// The steps of a delete batch (Batch holds its state).
// Deletes the row's entry on side and clears it from the row; false when refused or failed.
bool DeleteRowSide(TEntryCompare& row, TSide side);
// Asks before a folder (unless folders are yes-to-all) and before a read-only entry (likewise).
bool ConfirmDeleteEntry(TEntry& entry);
// Deletes a folder's contents, then the folder, walked by descriptor from the base folder and never
// entering a link: a link inside is removed as a name, and a folder listed as a link loses only
// the link. A refused, hidden or unlisted entry stays and so the folder stays too; one that
// changed since it was listed stays and is named when the batch ends.
bool DeleteFolderTree(TFolder& folder);

}  // namespace duovex
