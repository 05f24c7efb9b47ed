/*
 * Carries out commands on rows: the list tells which rows are selected or focused, and the tree
 * does the expanding, collapsing and reclassifying. The tree changes the list while it works, so a
 * loop here must either read the list's length again at each step or gather its row pointers
 * before the first change.
 */
#include "folders/SelectedRows.h"

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"

namespace duovex {

bool ToggleFolderRow(TTreeCompare& tree, TEntryCompare& row) {
  if (!row.IsFolderRow()) return false;
  auto& folder = static_cast<TFolderCompare&>(row);
  if (folder.Expanded)
    tree.CollapseRow(folder);
  else
    tree.ExpandRow(folder);
  return true;
}

TRowPaths RowPaths(const TEntryCompare& row) {
  return {row.Left ? FullPath(*row.Left) : std::string(),
          row.Right ? FullPath(*row.Right) : std::string()};
}

void ExpandSelectedFolders(TTreeCompare& tree, TDisplayList& list) {
  int selected = list.SelectedCount();
  if (selected == 1) {
    int focus = list.FocusIndex;
    // The one selected row is looked up through the focus; a focus outside the list, such as -1,
    // expands nothing.
    TEntryCompare* row = focus >= 0 && focus < list.Count() ? list.Row(focus) : nullptr;
    if (row && row->IsFolderRow()) tree.ExpandBelow(static_cast<TFolderCompare*>(row));
  } else if (selected > 1) {
    for (int i = 0; i < list.Count(); ++i) {
      if (!list.Selected(i) || !list.Row(i)->IsFolderRow()) continue;
      if (!tree.ExpandBelow(static_cast<TFolderCompare*>(list.Row(i)))) break;
    }
  }
}

std::vector<std::string> AdjustSelectedTimestamps(TTreeCompare& tree, TDisplayList& list,
                                                  TSide side, int hours) {
  // The rows first: re-reading a row can take it out of the list.
  std::vector<TEntryCompare*> rows;
  // Rows without an entry on side are left out here, which is what allows the second loop to
  // dereference EntryOn(side) unchecked.
  for (int i = 0; i < list.Count(); ++i)
    if (list.Selected(i) && list.Row(i)->EntryOn(side)) rows.push_back(list.Row(i));
  std::vector<std::string> failed;
  for (TEntryCompare* row : rows) {
    TEntry& entry = *row->EntryOn(side);
    if (!entry.AdjustTimestamp(hours)) failed.push_back(FullPath(entry));
    // The time read is the new one on disk, which is the time the row showed before.
    if (!row->IsFolderRow()) tree.ReclassifyRow(*row);
  }
  return failed;
}

}  // namespace duovex
