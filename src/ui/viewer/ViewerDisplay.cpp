// The file viewer's display: the list of display items, the position kept across rebuilds, the
// status panels and the enabled commands.
#include "ui/viewer/ViewerDisplay.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <algorithm>

#include "platform/qt/Tr.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

// The document's items are rebuilt before the list model is reset, and what reads the new items
// comes after both. Focus is not carried over here: RememberPosition before the rebuild and
// RestorePosition after it do that.
void TViewerDisplay::BuildDisplayList(int top) {
  const int count = Form.Document.Comparison().RowCount();
  Form.Layout.SetHorizontalOffset(0);
  Form.Document.BuildDisplayList();
  Form.Items->Reset();
  // Must follow the reset, because SetTopItem clamps against the number of items the model now
  // reports.
  SetTopItem(top);
  Form.Layout.UpdateScrollRange();
  // The order of the tests matters: zero sections mean a match only once the comparison and the
  // item list are both known to be complete.
  if (Form.Document.Comparison().NoCompare)
    Form.Summary->clear();
  else if (!Form.Document.Comparison().Complete || !Form.Document.Items().Complete())
    Form.Summary->setText(
        TTr::tr("Comparison incomplete"));  // a stopped comparison is never a match
  else if (Form.Document.Items().Sections() > 0)
    Form.Summary->setText(TTr::tr("%1 section(s) different").arg(Form.Document.Items().Sections()));
  else
    Form.Summary->setText(TTr::tr("Files match"));
  Form.Header->update();
  Form.Layout.LayoutStatusBar();
  // The thumbnail is one pixel high per comparison row, and its frame needs one more above and
  // below: 300 rows give a 300 pixel box in a 302 pixel bevel. Rows are counted here, not display
  // items.
  Form.PaintBox->resize(Form.PaintBox->width(), count);
  Form.ThumbBevel->resize(Form.ThumbBevel->width(), count + 2);
  Form.PaintBox->parentWidget()->resize(Form.PaintBox->parentWidget()->width(), count + 2);
  Form.PaintBox->update();
  UpdateLinePanels();
  UpdateThumbnailPointers();
  UpdateCommands();
}

int TViewerDisplay::ItemCount() const {
  return Form.Items->rowCount();
}

int TViewerDisplay::ItemRow(int item) const {
  return Form.Document.Items().Row(item);
}

bool TViewerDisplay::ItemStartsSection(int item) const {
  return Form.Document.Items().StartsSection(item);
}

int TViewerDisplay::FocusedItem() const {
  QModelIndex current = Form.ListBox->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TViewerDisplay::SetFocusedItem(int item) {
  // NoUpdate leaves the selection alone, but a changed current index still emits currentChanged,
  // which refreshes the line panels and the thumbnail pointers.
  Form.ListBox->selectionModel()->setCurrentIndex(Form.Items->index(item),
                                                  QItemSelectionModel::NoUpdate);
}

std::vector<int> TViewerDisplay::SelectedItems() const {
  std::vector<int> items;
  for (const QModelIndex& index : Form.ListBox->selectionModel()->selectedIndexes())
    items.push_back(index.row());
  // The selection model gives its indexes in no promised order; callers get them ascending.
  std::sort(items.begin(), items.end());
  return items;
}

void TViewerDisplay::SetSelected(int item, bool selected) {
  Form.ListBox->selectionModel()->select(
      Form.Items->index(item),
      selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TViewerDisplay::TopItem() const {
  // The item under a point just inside the viewport's corner is the top one; with nothing there
  // the answer is 0.
  QModelIndex index = Form.ListBox->indexAt(QPoint(1, 1));
  return index.isValid() ? index.row() : 0;
}

void TViewerDisplay::SetTopItem(int item) {
  // An empty list would give clamp an upper bound of -1, below its lower one. Otherwise callers
  // may pass positions outside the list, such as index - 3.
  if (ItemCount() == 0) return;
  item = std::clamp(item, 0, ItemCount() - 1);
  Form.ListBox->scrollTo(Form.Items->index(item), QAbstractItemView::PositionAtTop);
}

void TViewerDisplay::GoToItem(int index, bool deselect) {
  const int count = ItemCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  const int top = TopItem(), page = Form.ListBox->VisibleItemCount();
  // With top 10 and a page of 20, items 13 to 27 do not scroll. Item 12 makes 9 the top and item
  // 28 makes 25 the top, leaving three items above the target where the list is long enough.
  if (index < top + 3 || index > top + page - 3) SetTopItem(index - 3);
  QItemSelectionModel* selection = Form.ListBox->selectionModel();
  selection->clearSelection();
  selection->setCurrentIndex(Form.Items->index(index), QItemSelectionModel::ClearAndSelect);
  if (deselect) selection->select(Form.Items->index(index), QItemSelectionModel::Deselect);
  // Needed for an item that already had the focus, since currentChanged is not emitted then.
  UpdateLinePanels();
}

void TViewerDisplay::RememberPosition() {
  const int item = FocusedItem();
  RememberedLeft = RememberedRight = 1;
  Distance = 0;
  if (item < 0 || item >= ItemCount()) return;
  RememberedLeft = Form.Document.Items().LineOf(item, sdLeft);
  RememberedRight = Form.Document.Items().LineOf(item, sdRight);
  // Focus on item 40 with item 30 on top gives 10; it is negative when the focus is scrolled off
  // above the top.
  Distance = item - TopItem();
}

void TViewerDisplay::RestorePosition() {
  const int found = Form.Document.Items().ItemOfLines(RememberedLeft, RememberedRight);
  if (found < 0) return;
  SetFocusedItem(found);
  // With distance 10, lines found again at item 55 put item 45 on top; SetTopItem clamps the
  // result near the ends. When the lines are not found, focus and scrolling stay as they are.
  SetTopItem(found - Distance);
  UpdateLinePanels();
}

void TViewerDisplay::UpdateStatus() {
  for (TSide side : {sdLeft, sdRight}) {
    QLabel* panel = side == sdLeft ? Form.Info1 : Form.Info2;
    // Read-only wins over modified when a side is both.
    if (Form.Document.Side(side).ReadOnly)
      panel->setText(TTr::tr("Readonly"));
    else if (Form.Document.Side(side).Modified)
      panel->setText(TTr::tr("Modified"));
    else
      panel->clear();
    const TViewerSide& shown = Form.Document.Side(side);
    (side == sdLeft ? Form.Encoding1 : Form.Encoding2)
        ->setText(shown.Stream && !shown.IsFormFile ? QString::fromStdString(shown.Encoding.Label())
                                                    : QString());
  }
  Form.Layout.LayoutStatusBar();
  // UpdateCommands sets the same condition; keep the two in step.
  Form.Actions.SaveAct->setEnabled(Form.Document.Side(sdLeft).Modified ||
                                   Form.Document.Side(sdRight).Modified);
}

void TViewerDisplay::UpdateCommands() {
  const std::vector<int> selected = SelectedItems();
  const bool any = !selected.empty();
  const bool leftEdit = Form.Document.Side(sdLeft).Editable;
  const bool rightEdit = Form.Document.Side(sdRight).Editable;
  const bool marked = Form.Document.Items().AnyMarked(selected);
  // Copying or editing on a side needs a selection and that side editable; undoing marks needs one
  // editable side and a marked item in the selection. The history commands below do not depend on
  // the selection.
  const bool right = any && rightEdit, left = any && leftEdit;
  const bool undo = any && (leftEdit || rightEdit) && marked;
  Form.Actions.EnableEdits(left, right, undo);
  Form.Actions.EnableHistory(Form.Document.CanUndo() && Form.Document.AnyEditable(),
                             Form.Document.CanRedo() && Form.Document.AnyEditable());
  Form.Actions.SaveAct->setEnabled(Form.Document.Side(sdLeft).Modified ||
                                   Form.Document.Side(sdRight).Modified);
}

void TViewerDisplay::UpdateLinePanels() {
  const int item = FocusedItem();
  if (item < 0 || item >= ItemCount()) {
    Form.LineNum1->clear();
    Form.LineNum2->clear();
    return;
  }
  const int left = Form.Document.Items().LineOf(item, sdLeft);
  const int right = Form.Document.Items().LineOf(item, sdRight);
  // A line number of 0 leaves the panel blank.
  Form.LineNum1->setText(left ? QString::number(left) : QString());
  Form.LineNum2->setText(right ? QString::number(right) : QString());
}

void TViewerDisplay::UpdateThumbnailPointers() {
  const int item = FocusedItem();
  const int y = item >= 0 && item < ItemCount() ? ItemRow(item) : 0;
  // The pointers are 9 pixels high, so starting 4 above the row centres them on it: with the box
  // at y 1, row 100 lies at 101 and the pointer covers 97 to 105.
  const int top = Form.PaintBox->y() + y - 4;
  Form.LeftPtr->move(0, top);
  Form.RightPtr->move(Form.PaintBox->x() + Form.PaintBox->width() + 1, top);
  Form.LeftPtr->raise();
  Form.RightPtr->raise();
  // Adding 4 gets back to the row itself, which is kept 20 pixels from the upper and lower edges.
  if (Form.Thumbnail->isVisible()) Form.Thumbnail->ensureVisible(0, top + 4, 0, 20);
}

}  // namespace duovex
