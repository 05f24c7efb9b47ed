#include "folders/FolderSelection.h"

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "platform/TextCase.h"

namespace duovex {

TSide SideAt(int x, int width) {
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
      int order = ComparePairTimes(*row->Left, *row->Right);
      select = older ? order < 0 : order > 0;
    }
    list.SetSelected(i, select);
  }
}

int SelectFirstNamed(TDisplayList& list, const std::string& text) {
  ClearForPress(list);
  for (int i = 0; i < list.Count(); ++i) {
    const TEntryCompare* row = list.Row(i);
    if (row->IsFolderRow()) continue;
    bool match = false;
    for (const TEntry* entry : {row->Left, row->Right})
      if (entry && entry->Name.size() >= text.size() &&
          SameTextIgnoringCase(entry->Name.substr(0, text.size()), text))
        match = true;
    if (!match) continue;
    list.SetSelected(i, true);
    return i;
  }
  return -1;
}

}  // namespace duovex
