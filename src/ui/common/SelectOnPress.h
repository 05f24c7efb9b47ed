#pragma once
// The selection rule of a mouse press in a side-by-side list, over a small view of the list's rows
// so that the folder window's list and the viewer's rows can both use it.
#include <QPoint>

class QAbstractItemView;

namespace duovex {

class TSelectableRows {
 public:
  virtual ~TSelectableRows() = default;
  virtual int RowAt(QPoint point) const = 0;  // -1: no row there
  virtual bool IsSelected(int row) const = 0;
  virtual void SetSelected(int row, bool selected) = 0;
  virtual int SelectedCount() const = 0;
  virtual void DeselectAll() = 0;
  virtual int FocusRow() const = 0;  // -1: none
  virtual int ClientWidth() const = 0;
};

// The rows of a QAbstractItemView (a QListView, for instance).
class TItemViewRows : public TSelectableRows {
 public:
  explicit TItemViewRows(QAbstractItemView* view) : View(view) {}
  int RowAt(QPoint point) const override;
  bool IsSelected(int row) const override;
  void SetSelected(int row, bool selected) override;
  int SelectedCount() const override;
  void DeselectAll() override;
  int FocusRow() const override;
  int ClientWidth() const override;

 private:
  QAbstractItemView* View;
};

// A press at point: the row under it becomes selected (an unselected row replaces the selection, a
// selected one keeps it whole); pressedRow becomes that row (-1 when none, and nothing else
// changes), activeSide 2 when the press lies right of half the client width, else 1.
void SelectOnPress(TSelectableRows& list, QPoint point, int& pressedRow, int& activeSide);

}  // namespace duovex
