/*
 * Works out each folder row's Inside from its direct children. The result is stored in the row and
 * a parent reads only the stored value of its child folders, so updates must run from the deepest
 * changed row towards the root. Both walks end by climbing the Parent chain for that reason.
 */
#include "folders/FolderInside.h"

#include "folders/Entry.h"
#include "folders/EntryComparison.h"

namespace duovex {

namespace {

// What a child row tells its parent.
TInsideState StateOf(const TEntryCompare& child) {
  if (!child.IsFolderRow()) return child.Status == psMatch ? isSame : isDiffers;
  if (!child.Left || !child.Right) return isDiffers;  // a folder on one side only
  return static_cast<TInsideState>(static_cast<const TFolderCompare&>(child).Inside);
}

// A folder that could not be read lists as empty: what it holds is not known.
bool Unreadable(const TEntry* entry) {
  return entry && entry->IsFolder() && static_cast<const TFolder*>(entry)->ListError != 0;
}

void UpdateSubtree(TFolderCompare& row) {
  for (const auto& child : row.Children)
    if (child->IsFolderRow()) UpdateSubtree(static_cast<TFolderCompare&>(*child));
  UpdateInside(row);
}

}  // namespace

void UpdateInside(TFolderCompare& row) {
  TInsideState state =
      row.Expanded && !Unreadable(row.Left) && !Unreadable(row.Right) ? isSame : isUnknown;
  // A difference ends the loop because no later child can outweigh it, while an unknown child does
  // not: same, unknown, differs gives isDiffers, and same, unknown, same stays isUnknown.
  for (size_t i = 0; row.Expanded && i < row.Children.size() && state != isDiffers; ++i) {
    const TInsideState child = StateOf(*row.Children[i]);
    if (child != isSame) state = child;
  }
  row.Inside = state;
}

void UpdateInsideUpwards(TEntryCompare& row) {
  if (row.IsFolderRow()) UpdateInside(static_cast<TFolderCompare&>(row));
  for (TFolderCompare* folder = row.Parent; folder; folder = folder->Parent) UpdateInside(*folder);
}

void UpdateInsideBelow(TFolderCompare& top) {
  UpdateSubtree(top);
  // Starts at the parent, since UpdateSubtree has already finished top itself.
  for (TFolderCompare* folder = top.Parent; folder; folder = folder->Parent) UpdateInside(*folder);
}

bool DiffersInside(const TEntryCompare& row) {
  return row.IsFolderRow() && static_cast<const TFolderCompare&>(row).Inside == isDiffers;
}

}  // namespace duovex
