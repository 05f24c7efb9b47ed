/*
 * Keeps the item vector, the focus and each row's DisplayIndex in step. An edit changes the
 * vector, shifts the focus, renumbers from the first moved item and ends in Changed, which tells
 * the view at once or, inside a batch, leaves one notice for the outermost EndUpdate. Rows are
 * only pointed to and never freed here.
 */
#include "folders/DisplayList.h"

#include "folders/CompareRow.h"

namespace duovex {

int TDisplayList::SelectedCount() const {
  int n = 0;
  for (const TDisplayItem& item : Items) n += item.Selected ? 1 : 0;
  return n;
}

void TDisplayList::SelectAll(bool on) {
  for (TDisplayItem& item : Items) item.Selected = on;
}

bool TDisplayList::Insert(int index, TEntryCompare* row) {
  return InsertRows(index, std::vector<TEntryCompare*>{row});
}

bool TDisplayList::InsertRows(int index, const std::vector<TEntryCompare*>& rows) {
  if (index < 0 || index > Count()) return false;
  if (rows.empty()) return true;
  std::vector<TDisplayItem> items;
  items.reserve(rows.size());
  for (TEntryCompare* row : rows) items.push_back(TDisplayItem{row, false});
  Items.insert(Items.begin() + index, items.begin(), items.end());
  // An item at index itself moves too: focus 3 becomes 5 when two rows go in at 3. No focus (-1)
  // stays, as index is at least 0.
  if (FocusIndex >= index) FocusIndex += static_cast<int>(rows.size());
  Renumber(index);
  Changed();
  return true;
}

void TDisplayList::ReplaceRange(int first, int last, std::vector<TDisplayItem> items) {
  // Net growth, negative when shrinking: one item in place of [2, 5) gives -2, so focus 7 becomes
  // 5.
  int added = static_cast<int>(items.size()) - (last - first);
  if (FocusIndex >= last)
    FocusIndex += added;
  else if (FocusIndex >= first)
    FocusIndex = -1;
  Items.erase(Items.begin() + first, Items.begin() + last);
  Items.insert(Items.begin() + first, std::make_move_iterator(items.begin()),
               std::make_move_iterator(items.end()));
  Renumber(first);
  Changed();
}

void TDisplayList::Delete(int index) {
  DeleteRange(index, index + 1);
}

void TDisplayList::DeleteRange(int first, int last) {
  if (first < 0 || last > Count() || first >= last) return;
  // Must come before the erase, while the items still lead to their rows.
  for (int i = first; i < last; ++i) Items[static_cast<size_t>(i)].Row->DisplayIndex = -1;
  Items.erase(Items.begin() + first, Items.begin() + last);
  // Count() is already the new size: deleting [3, 5) of five items moves focus 4 to 2, and
  // emptying the list gives -1.
  if (FocusIndex >= last)
    FocusIndex -= last - first;
  else if (FocusIndex >= first)
    FocusIndex = first < Count() ? first : Count() - 1;
  Renumber(first);
  Changed();
}

void TDisplayList::Clear() {
  for (TDisplayItem& item : Items) item.Row->DisplayIndex = -1;
  Items.clear();
  FocusIndex = -1;
  Changed();
}

void TDisplayList::Renumber(int from) {
  for (size_t i = static_cast<size_t>(from < 0 ? 0 : from); i < Items.size(); ++i)
    Items[i].Row->DisplayIndex = static_cast<int32_t>(i);
}

void TDisplayList::EndUpdate() {
  // A surplus call at depth 0 does nothing.
  if (UpdateDepth > 0 && --UpdateDepth == 0 && PendingChange) {
    PendingChange = false;
    if (View) View->ListChanged();
  }
}

void TDisplayList::Changed() {
  if (UpdateDepth > 0)
    PendingChange = true;
  else if (View)
    View->ListChanged();
}

void TDisplayList::RepaintRow(int index) {
  if (UpdateDepth > 0)
    PendingChange = true;  // the view redraws once the batch ends
  else if (View)
    View->RepaintRow(index);
}

}  // namespace duovex
