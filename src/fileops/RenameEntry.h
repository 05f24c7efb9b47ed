#pragma once
// The folder window's rename command.
#include "platform/Prompter.h"
#include "platform/Side.h"

namespace duovex {

class TEntryCompare;

// Asks for a new name for the row's entry on side (TRenameDlg), renames it and refreshes the
// tree so that the entry is paired afresh. False when cancelled, refused or the side is empty.
// The question and a failure go to prompter.
bool RenameRowEntry(TEntryCompare& row, TSide side, TPrompter& prompter = DefaultPrompter());

}  // namespace duovex
