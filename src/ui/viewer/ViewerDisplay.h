#pragma once
// The file viewer's display: the list of display items as the list shows them (focus, selection,
// scrolling), a remembered position across rebuilds, the status panels and the enabled commands.
#include <vector>

#include "platform/Side.h"

namespace duovex {

class TViewerForm;

class TViewerDisplay {
 public:
  explicit TViewerDisplay(TViewerForm& form) : Form(form) {}
  TViewerDisplay(const TViewerDisplay&) = delete;
  TViewerDisplay& operator=(const TViewerDisplay&) = delete;

  // The document's display items rebuilt and shown from top, with the summary, the thumbnail and
  // the panels following.
  void BuildDisplayList(int top);

  // The items of the list as the list shows them.
  int ItemCount() const;
  int ItemRow(int item) const;
  bool ItemStartsSection(int item) const;
  int FocusedItem() const;  // -1 for none
  // Moves the focus to item, leaving the selection as it is.
  void SetFocusedItem(int item);
  std::vector<int> SelectedItems() const;
  void SetSelected(int item, bool selected);
  // Focuses and selects item (only focuses it when deselect), scrolling it into view with three
  // items around it.
  void GoToItem(int index, bool deselect);
  int TopItem() const;
  void SetTopItem(int item);

  // The focused item's lines and its distance from the top, to find them again after a rebuild.
  void RememberPosition();
  void RestorePosition();
  int RememberedLine(TSide side) const { return side == sdLeft ? RememberedLeft : RememberedRight; }
  int RememberedDistance() const { return Distance; }

  void UpdateStatus();  // the "Modified"/"Readonly" panels, "Save" enabled
  void UpdateCommands();
  void UpdateLinePanels();
  void UpdateThumbnailPointers();

 private:
  TViewerForm& Form;
  int RememberedLeft = 1, RememberedRight = 1, Distance = 0;
};

}  // namespace duovex
