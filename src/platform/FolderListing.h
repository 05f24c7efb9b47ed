#pragma once
// Listing a folder (its names, then fstatat of each, a large folder's calls shared with a helper
// thread), the attributes and packed times of its entries, file masks, and the order of names.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/DosTime.h"         // PackedTimeOf, for the times of listed items
#include "platform/FileAttributes.h"  // the TAttribute bits of listed items
#include "platform/TextCase.h"        // CompareTextIgnoringCase, which CompareNames refines

namespace duovex {

struct TListedItem {
  std::string Name;
  uint32_t Attributes = 0;  // TAttribute bits
  int64_t Size = 0;
  int32_t Time = 0;  // modification time, local, as a packed DOS date and time
  // The nanoseconds of the modification time past Time's 2-second step (0 to 1999999999).
  uint32_t TimeFraction = 0;
  bool Link = false;  // the name is a symbolic link (the other fields describe its target)
};

// Lists the folder at path ("." and ".." left out) after what items holds, in directory order.
// An entry is described by what its link points to; a broken link is a file. False (errno
// telling why) when the folder can't be opened. A path too long for the system is opened one
// folder at a time, each relative to the one above, so depth is not limited by PATH_MAX. Safe to
// call from several threads at once.
bool ListFolder(const std::string& path, std::vector<TListedItem>& items);
// Opens the folder at path for reading, as ListFolder does (a path too long for the system
// too); answers the descriptor, or -1 with errno set.
int OpenFolder(const std::string& path);
// Runs task on the listing's helper thread while the caller runs own, and returns when both are
// done; when the helper is busy, the caller runs task itself after own. What task throws is
// thrown here; when own throws, task has finished or was never started. For listing two folders
// at once: task must not touch what own does.
void RunBeside(const std::function<void()>& task, const std::function<void()>& own);
// Describes the entry at path as ListFolder would; false when it does not exist.
bool ReadItem(const std::string& path, TListedItem& item);

// Whether the name matches the mask, ignoring the case of A-Z: "*" any run, "?" one byte;
// "*.*" matches every name.
bool MaskMatches(const std::string& mask, const std::string& name);
// CompareTextIgnoringCase (A-Z folded), with ties broken by the plain bytes: 0 only for identical
// names.
int CompareNames(const std::string& a, const std::string& b);

}  // namespace duovex
