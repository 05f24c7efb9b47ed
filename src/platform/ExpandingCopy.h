#pragma once
// Copying one entry of a tree, as an archiving copy would: a regular file with its bytes (holes
// kept, shared extents where the file system offers them), owner, extended attributes, mode and
// times; a symbolic link as a link with its own target text. A compressed ("SZDD") source is
// written out expanded. The source is opened relative to its folder's descriptor and never
// through a link, and checked against what the caller listed: one that changed since (into a
// link, a folder or another file) is not copied. The new contents go to an unnamed file in the
// target's folder (a hidden spare name where the file system has none), flushed to disk and only
// then given the target's name: a copy that fails at any step (read error, damaged source, full
// disk, cancel, the process killed) leaves an existing target as it was. A target that is a link
// is a name: the copy replaces the link and what it pointed to stays. Talks to nobody: the caller
// reports the failure.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/StagedCopies.h"

namespace duovex {

class TCopyWorker;

struct TCopyResult {
  enum TStage : int { csNone, csSource, csTarget, csCopy, csChanged };
  // csSource: source not opened; csTarget: target not created; csChanged: the source is no
  // longer what was listed (Error ELOOP for a link, EISDIR, ENXIO or ESTALE for another object)
  TStage Failed = csNone;
  int Error = 0;            // errno of the failure; ECANCELED when keepGoing stopped the copy
  int ExtendedError = 0;    // errno of an extended attribute the target refused (the copy is made)
  bool HandedOver = false;  // the file is being written by the settings' Worker, which tells
  bool Ok() const { return Failed == csNone; }
};

// What one batch of copies remembers from copy to copy: its files with several names, so that
// names sharing a file in the source share one in the copy (the first copy of each, by the
// source's device and inode), and the first target that refused extended attributes, told once.
class TCopyMemo {
 public:
  struct TMade {
    std::string Path;  // the copy's full path
    dev_t Device = 0;
    ino_t Inode = 0;
  };
  const TMade* Find(const struct stat& source) const;
  void Remember(const struct stat& source, TMade made);
  // Keeps the first refusal only.
  void NoteExtendedRefused(const std::string& path, int error) {
    if (ExtendedError == 0) {
      ExtendedError = error;
      ExtendedRefusedOn = path;
    }
  }
  int ExtendedError = 0;
  std::string ExtendedRefusedOn;
  // While set, a copy that replaces a file is left in Staged, unnamed, for the caller to place
  // with the others (Staged.PlaceAll) instead of being flushed and named on its own.
  bool StageReplacements = false;
  TStagedCopies Staged;

 private:
  std::map<std::pair<dev_t, ino_t>, TMade> Made;
};

// What the caller knows of a copy besides the two places.
struct TCopySettings {
  // Asked between blocks of data; answering false cancels the copy.
  std::function<bool()> KeepGoing;
  // The target's modification time is the source's moved by this (the difference of two sides'
  // time-zone offsets, so that the copy shows the source's time on its own side).
  int64_t ShiftSeconds = 0;
  // What the listing found there: the source is copied only while it is still that kind of
  // entry, and with Listed, still that device and inode.
  enum TListedAs : uint8_t { laAnything, laFile, laLink };
  TListedAs ListedAs = laAnything;
  const struct stat* Listed = nullptr;
  // Listed was read by the caller's own walk just now: the source is not looked at again before
  // it is opened (what is opened is still checked against it).
  bool ListedNow = false;
  // The target folder was made empty by this batch's walk: no target is looked for, and one that
  // appears there meanwhile is left as it is (the copy fails with EEXIST).
  bool TargetFolderNew = false;
  // The batch's files with several names, and the target's full path to remember them by.
  TCopyMemo* Memo = nullptr;
  std::string TargetPath;
  // When set, a new file with enough data may be handed to it to write while the caller goes on
  // (SourcePath and TargetPath then name it in what the worker tells).
  TCopyWorker* Worker = nullptr;
  std::string SourcePath;
};

// Copies sourceName in the folder open as sourceDir to targetName in the folder open as
// targetDir.
TCopyResult CopyEntryAt(int sourceDir, const std::string& sourceName, int targetDir,
                        const std::string& targetName, const TCopySettings& settings);

// The same by paths, the folders of both opened as they are (links followed there); the source
// itself is taken as it is found.
TCopyResult ExpandingCopy(const std::string& source, const std::string& target,
                          const std::function<bool()>& keepGoing = {}, int64_t shiftSeconds = 0);

}  // namespace duovex
