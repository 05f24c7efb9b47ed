#pragma once
// Copying one file, writing a compressed ("SZDD") source out expanded and any other source as it
// is. The data goes to a temporary file in the target's folder, which gets the source's
// modification time, is flushed to disk and only then renamed over the target: a copy that fails
// at any step (read error, damaged source, full disk, cancel) removes the temporary file and leaves
// an existing target as it was. A target that is a symbolic link is a name: the new file replaces
// the link and what it pointed to stays as it was. The new file is writable, with the replaced
// file's other permission bits (a new target's and a replaced link's come from the source). Talks
// to nobody: the caller reports the failure.
#include <cstdint>
#include <functional>
#include <string>

namespace duovex {

struct TCopyResult {
  enum TStage : int { csNone, csSource, csTarget, csCopy };
  TStage Failed = csNone;  // csSource: source not opened; csTarget: target not created
  int Error = 0;           // errno of the failure; ECANCELED when keepGoing stopped the copy
  bool Ok() const { return Failed == csNone; }
};

// keepGoing is asked between blocks of data; answering false cancels the copy. The target's
// modification time is the source's moved by shiftSeconds (the difference of two sides'
// time-zone offsets, so that the copy shows the source's time on its own side).
TCopyResult ExpandingCopy(const std::string& source, const std::string& target,
                          const std::function<bool()>& keepGoing = {}, int64_t shiftSeconds = 0);

}  // namespace duovex
