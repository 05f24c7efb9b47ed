#pragma once
// Whether anything below a folder row differs: each folder row's Inside, worked out from its
// child rows once they are listed, so that a closed or distant folder row can tell it.
#include "folders/CompareRow.h"

namespace duovex {

// The row's Inside from its children: isDiffers when a file row below is not a match or a folder
// row below is one-sided or differs inside; else isUnknown when a folder row below is not known;
// else isSame. A row that is not expanded is isUnknown.
void UpdateInside(TFolderCompare& row);
// UpdateInside of the folder rows above row, nearest first (and of row itself when it is one).
void UpdateInsideUpwards(TEntryCompare& row);
// UpdateInside of every folder row of the subtree, the deepest first, then of those above it.
void UpdateInsideBelow(TFolderCompare& top);
// Whether the row is a folder row something below which is known to differ.
bool DiffersInside(const TEntryCompare& row);

}  // namespace duovex
