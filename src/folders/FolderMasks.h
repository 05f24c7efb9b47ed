#pragma once
// Folder masks: filters that end with "/" ("-node_modules/", "build*/") apply to folders only, by
// name at any depth; the other filters apply to files only.
#include <string>

#include "platform/StringList.h"

namespace duovex {

// Whether the filter is a folder mask (ends with "/").
bool IsFolderMask(const std::string& filter);
// Whether the masks hold a file mask (a non-empty filter that is not a folder mask).
bool HasFileMasks(const TStringList& masks);
// Whether a folder of this name is listed under the masks' folder masks, taken in order: an
// including one that matches takes the folder in, an excluding one ("-" first) leaves it out.
// A folder no folder mask names is listed unless there is an including folder mask.
bool FolderPassesMasks(const TStringList& masks, const std::string& name);

}  // namespace duovex
