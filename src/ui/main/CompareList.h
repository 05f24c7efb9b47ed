#pragma once
// TCompareList: the owner-drawn, multi-select list of the folder window. It shows the items of the
// comparison tree's display list, keeps their selection and focus in the list itself, and leaves
// the drawing of a row and the meaning of clicks and command keys to the window.
#include <QAbstractScrollArea>
#include <functional>

#include "folders/DisplayList.h"
#include "ui/common/AccessibleTable.h"

namespace duovex {

class TCompareList : public QAbstractScrollArea,
                     public TDisplayListView,
                     public TAccessibleRowSource {
  Q_OBJECT

 public:
  explicit TCompareList(QWidget* parent = nullptr);
  ~TCompareList() override;

  void SetList(TDisplayList* list);
  TDisplayList* List() const { return Items; }
  int Count() const { return Items ? Items->Count() : 0; }

  int ItemHeight() const { return RowHeight; }
  void SetItemHeight(int height);
  int TopIndex() const;
  void SetTopIndex(int index);
  int VisibleRows() const;
  // The row under a point of the viewport, -1 when none.
  int IndexAt(const QPoint& point) const;
  QRect ItemRect(int index) const;
  int FocusIndex() const { return Items ? Items->FocusIndex : -1; }
  // Moves the focus rectangle (no change of selection) and scrolls it into view.
  void SetFocusIndex(int index);
  void EnsureVisible(int index);
  void SelectOnly(int index);

  // Draws one row into its rectangle.
  std::function<void(QPainter&, const QRect&, int index, bool selected)> DrawItem;
  // The tool tip of one row; an empty text shows none.
  std::function<QString(int index)> ItemToolTip;
  // What screen readers read of the rows: the columns' names and one row's texts, one a column.
  QStringList CellColumns;
  std::function<QStringList(int index)> ItemCells;

  // TDisplayListView
  void ListChanged() override;
  void RepaintRow(int index) override;

  // TAccessibleRowSource
  int AccessibleRowCount() const override { return Count(); }
  QStringList AccessibleColumns() const override { return CellColumns; }
  QString AccessibleCell(int row, int column) const override;
  bool AccessibleRowSelected(int row) const override;
  int AccessibleFocusRow() const override { return FocusIndex(); }
  QRect AccessibleRowRect(int row) const override { return ItemRect(row); }
  QWidget* AccessibleRowsWidget() const override { return viewport(); }
  void AccessibleSelectRow(int row, bool select, bool only) override;

 signals:
  // Any mouse press in the viewport, before the list acts on it.
  void Pressed(QMouseEvent* event);
  // The selection or focus changed through the mouse or a navigation key.
  void SelectionChanged();
  void DoubleClicked();
  // A key the list does not navigate with; handled set to true when the window took it.
  void CommandKey(QKeyEvent* event, bool& handled);

 protected:
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollBar();
  void SelectRange(int from, int to, bool keepOthers);
  void MoveFocusByKey(int index, Qt::KeyboardModifiers modifiers);

  TDisplayList* Items = nullptr;
  int RowHeight = 16;
  int Anchor = -1;
  bool Dragging = false;
};

}  // namespace duovex
