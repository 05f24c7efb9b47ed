#pragma once
// Removing one entry of a tree relative to its folder's descriptor. A link is removed as a name
// and never followed; the entry found is first checked against what the caller listed, so one
// that changed since (into a link, a folder or another object) is left where it is.
#include <sys/stat.h>

#include <string>

namespace duovex {

struct TRemoveResult {
  enum TOutcome : int { roDone, roChanged, roFailed };
  // roChanged: the entry is no longer what was listed (Error ELOOP for a link, EISDIR or
  // ENOTDIR for the other kind, ESTALE for another object); roFailed: it could not be removed
  TOutcome Outcome = roDone;
  int Error = 0;
  bool Ok() const { return Outcome == roDone; }
};

// Removes the file or link name in the folder open as dirFd. listedLink: it was listed as a link;
// listed, when given, is its status from the listing, checked by device and inode. A regular file
// is first opened for writing (a running program refuses that), being made owner-writable for it
// when it is read-only; a file that stays gets its mode back.
TRemoveResult RemoveFileAt(int dirFd, const std::string& name, bool listedLink,
                           const struct stat* listed);
// Removes the empty folder name in the folder open as dirFd; a link or file standing there now is
// changed and stays.
TRemoveResult RemoveFolderAt(int dirFd, const std::string& name);
// Gives the object at name in the folder open as dirFd the owner's write bit (set) or takes every
// write bit away (clear), never through a link. Answers 0 or errno (ELOOP for a link).
int SetWritableAt(int dirFd, const std::string& name, bool writable);

}  // namespace duovex
