#pragma once
// The backup of an entry about to be replaced, one routine for the copies and the viewer's saving.
#include <string>

namespace duovex {

// Keeps the entry at path under the name backup, replacing an old backup in one step; path itself
// stays as it is until its replacement is renamed over it, so a failed write loses nothing.
//  - A symbolic link is backed up as a link to the same place.
//  - A file gets a second name (a hard link) where the file system allows one, which keeps all
//    it has; elsewhere the backup is a copy, owner-only until it holds the file's bytes, then
//    given its owner (where allowed), extended attributes, permission bits and times: never
//    wider permissions than the file's.
//  - Nothing is opened through a link: the entry and the backup are named relative to their
//    folders, each opened once.
// The backup is made under a temporary name beside it and renamed into place; a failure removes
// that temporary name and leaves an old backup as it was. Answers 0, or the errno of the failure
// (a file system primitive, as WriteFileReplacing).
[[nodiscard]] int KeepBackup(const std::string& path, const std::string& backup);
// The same for name and backupName in the folder open as dirFd.
[[nodiscard]] int KeepBackupAt(int dirFd, const std::string& name, const std::string& backupName);

}  // namespace duovex
