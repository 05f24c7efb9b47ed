/*
 * Applies the press rule through the TSelectableRows interface, with TItemViewRows translating its
 * calls to a Qt view's selection model. Rows are counted below the view's root index.
 */
#include "ui/common/SelectOnPress.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace duovex {

int TItemViewRows::RowAt(QPoint point) const {
  QModelIndex index = View->indexAt(point);
  return index.isValid() ? index.row() : -1;
}

bool TItemViewRows::IsSelected(int row) const {
  return View->selectionModel()->isRowSelected(row, View->rootIndex());
}

void TItemViewRows::SetSelected(int row, bool selected) {
  QModelIndex index = View->model()->index(row, 0, View->rootIndex());
  View->selectionModel()->select(
      index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                 QItemSelectionModel::Rows);
}

int TItemViewRows::SelectedCount() const {
  return int(View->selectionModel()->selectedRows().size());
}

void TItemViewRows::DeselectAll() {
  View->selectionModel()->clearSelection();
}

int TItemViewRows::FocusRow() const {
  QModelIndex current = View->selectionModel()->currentIndex();
  return current.isValid() ? current.row() : -1;
}

int TItemViewRows::ClientWidth() const {
  return View->viewport()->width();
}

void SelectOnPress(TSelectableRows& list, QPoint point, int& pressedRow, int& activeSide) {
  // Reset first, so a press on empty space leaves no row from an earlier press.
  pressedRow = -1;
  int row = list.RowAt(point);
  if (row < 0) return;
  if (!list.IsSelected(row)) {
    int count = list.SelectedCount();
    int focus = list.FocusRow();
    // Either branch leaves nothing selected before the pressed row is added; a lone selected focus
    // row is just deselected by itself.
    if (count == 1 && focus >= 0 && list.IsSelected(focus))
      list.SetSelected(focus, false);
    else if (count > 0)
      list.DeselectAll();
    list.SetSelected(row, true);
  }
  pressedRow = row;
  // With a client width of 400, x = 200 gives side 1 and x = 201 gives side 2.
  activeSide = point.x() > list.ClientWidth() / 2 ? 2 : 1;
}

}  // namespace duovex
