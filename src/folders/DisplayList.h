#pragma once
// The display list: the rows of the comparison tree that pass the display filter, in tree order,
// with the selection and focus the folder window works on. The window draws from it and is told
// of changes through TDisplayListView; redrawing is suspended around batches.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace duovex {

class TEntryCompare;

class TDisplayListView {
 public:
  virtual ~TDisplayListView() = default;
  // Items were inserted or removed (told once when an outermost batch ends).
  virtual void ListChanged() = 0;
  // One row's look changed; index -1 when the row just left the list.
  virtual void RepaintRow(int index) = 0;
};

struct TDisplayItem {
  TEntryCompare* Row = nullptr;
  bool Selected = false;
};

class TDisplayList {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  TEntryCompare* Row(int index) const { return Items[static_cast<size_t>(index)].Row; }
  bool Selected(int index) const { return Items[static_cast<size_t>(index)].Selected; }
  void SetSelected(int index, bool on) { Items[static_cast<size_t>(index)].Selected = on; }
  int SelectedCount() const;
  void SelectAll(bool on);

  // Inserts a row's item at index (0..Count); false when the index is out of range.
  bool Insert(int index, TEntryCompare* row);
  // Inserts the rows' items at index in one step; false when the index is out of range.
  bool InsertRows(int index, const std::vector<TEntryCompare*>& rows);
  // Replaces items [first, last) with items and renumbers from first; the focus follows its row
  // where it stays in the list.
  void ReplaceRange(int first, int last, std::vector<TDisplayItem> items);
  // Deletes the item at index and renumbers the rows after it.
  void Delete(int index);
  // Deletes items [first, last) and renumbers the rows after them.
  void DeleteRange(int first, int last);
  // Empties the list (rows shown get displayIndex -1).
  void Clear();
  // Sets every row's displayIndex from its position, from index on.
  void Renumber(int from = 0);

  // Redrawing is suspended while at least one batch is open.
  void BeginUpdate() { ++UpdateDepth; }
  void EndUpdate();
  void Changed();
  void RepaintRow(int index);

  std::vector<TDisplayItem> Items;
  int FocusIndex = -1;  // the focused item, -1 for none
  TDisplayListView* View = nullptr;

 private:
  int UpdateDepth = 0;
  bool PendingChange = false;
};

}  // namespace duovex
