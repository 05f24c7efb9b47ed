/*
 * Sets the selection of display list rows by index, from entry times or names, with folder rows
 * never chosen by either rule.
 */
#include "folders/FolderSelection.h"

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "folders/FindInTree.h"
#include "platform/TextCase.h"

namespace duovex {

TSide SideAt(int x, int width) {
  // The halving drops the remainder: at width 101 the middle is 50, so x 50 is left and 51 is
  // right.
  return x > width / 2 ? sdRight : sdLeft;
}

void ClearForPress(TDisplayList& list) {
  if (list.SelectedCount() == 1 && list.FocusIndex >= 0 && list.Selected(list.FocusIndex))
    list.SetSelected(list.FocusIndex, false);
  else
    list.SelectAll(false);
}

void SelectNewer(TDisplayList& list, bool older) {
  for (int i = 0; i < list.Count(); ++i) {
    const TEntryCompare* row = list.Row(i);
    bool select = false;
    if (!row->IsFolderRow() && row->Left && row->Right) {
      // Equal times give 0, which selects the row in neither direction.
      int order = ComparePairTimes(*row->Left, *row->Right);
      select = older ? order < 0 : order > 0;
    }
    // Written for unsuitable rows too, so that an earlier selection on them is dropped.
    list.SetSelected(i, select);
  }
}

int SelectFirstNamed(TDisplayList& list, const std::string& text) {
  ClearForPress(list);
  for (int i = 0; i < list.Count(); ++i) {
    const TEntryCompare* row = list.Row(i);
    if (row->IsFolderRow()) continue;
    if (!(row->Left && FileNameMatches(text, row->Left->Name)) &&
        !(row->Right && FileNameMatches(text, row->Right->Name)))
      continue;
    list.SetSelected(i, true);
    return i;
  }
  return -1;
}

}  // namespace duovex
