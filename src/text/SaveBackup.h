#pragma once
// The backup the viewer keeps of a file it is about to save over.
#include <string>

#include "platform/Prompter.h"

namespace duovex {

// Keeps the old file under its BackupFileName, asking prompter about a read-only or stubborn old
// backup and a backup that cannot be made. mrYes goes on to writing; mrNo and mrCancel do not.
int KeepBackupBeforeSave(const std::string& fileName, TPrompter& prompter = DefaultPrompter());

}  // namespace duovex
