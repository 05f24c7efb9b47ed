/*
 * Shows the compared rows as a list, a header and a thumbnail, and passes mouse input on to the
 * form's parts. The list model holds little more than a row count: the delegate hands the item
 * number to the form's painter, which does the drawing. The view goes by that stored count, so the
 * model must be reset whenever the document's items change. Header and thumbnail keep no copy of
 * the data and read the document again at each paint.
 */
#include "ui/viewer/ViewerControls.h"

#include <QMouseEvent>
#include <QPainter>

#include <QScrollBar>

#include "text/LineCells.h"
#include "ui/common/TwoPartBar.h"
#include "ui/common/WindowSettings.h"
#include "ui/viewer/ViewerAccessible.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

TViewerListModel::TViewerListModel(const TViewerDocument& document, QObject* parent)
    : QAbstractListModel(parent), Document(document) {}

int TViewerListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : Count;
}

QVariant TViewerListModel::data(const QModelIndex& index, int role) const {
  // Checked against the document's own count, not the stored one, as the items may have become
  // fewer since the last Reset.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Document.Items().Count())
    return {};
  return Document.Items().StartsSection(index.row()) ? QString("x") : QString();
}

void TViewerListModel::Reset() {
  // The count changes between the two calls so that attached views drop their old indexes and
  // selection and then read the new number.
  beginResetModel();
  Count = Document.Items().Count();
  endResetModel();
}

TViewerList::TViewerList(TViewerForm* form, QWidget* parent) : QListView(parent), Form(form) {
  setObjectName("ListBox");
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
  setItemDelegate(new TViewerItemDelegate(form, this));
}

int TViewerList::AccessibleRowCount() const {
  return model() ? model()->rowCount() : 0;
}

QStringList TViewerList::AccessibleColumns() const {
  return ViewerCellColumns();
}

QString TViewerList::AccessibleCell(int row, int column) const {
  const QStringList cells = ViewerItemCells(*Form, row);
  return column >= 0 && column < cells.size() ? cells[column] : QString();
}

bool TViewerList::AccessibleRowSelected(int row) const {
  return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

int TViewerList::AccessibleFocusRow() const {
  return currentIndex().isValid() ? currentIndex().row() : -1;
}

QRect TViewerList::AccessibleRowRect(int row) const {
  return model() ? visualRect(model()->index(row, 0)) : QRect();
}

void TViewerList::AccessibleSelectRow(int row, bool select, bool only) {
  if (!model() || !selectionModel()) return;
  const QModelIndex index = model()->index(row, 0);
  // Only this case moves the current item as well and clears the rest of the selection; the other
  // changes the one row and leaves focus and other rows alone.
  if (select && only)
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  else
    selectionModel()->select(index,
                             select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TViewerList::ItemAt(const QPoint& pos) const {
  QModelIndex index = indexAt(pos);
  return index.isValid() ? index.row() : -1;
}

int TViewerList::VisibleItemCount() const {
  // Counts whole rows, but at least 1: a height of 330 with 16 pixel items gives 20, a height of
  // 10 still gives 1.
  return std::max(1, viewport()->height() / ItemHeight);
}

// The base class paints the rows, then the space under the last one is filled. A last row ending
// at pixel 199 puts the start at 200; in an empty list it stays 0 and the whole viewport is
// filled.
void TViewerList::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  QPainter painter(viewport());
  int count = model() ? model()->rowCount() : 0;
  int below = 0;
  if (count > 0) {
    QRect last = visualRect(model()->index(count - 1, 0));
    below = last.isValid() ? last.bottom() + 1 : viewport()->height();
    if (last.bottom() < 0) below = 0;
  }
  if (below < viewport()->height())
    Form->Painter.DrawBelowLastItem(
        painter, QRect(0, below, viewport()->width(), viewport()->height() - below));
}

// The base class is not called, so Qt's own double-click handling does not run; a click on empty
// space finds item -1 and is ignored.
void TViewerList::mouseDoubleClickEvent(QMouseEvent* event) {
  int item = ItemAt(event->position().toPoint());
  if (item >= 0) Form->Search.SelectSection(item);
}

TViewerItemDelegate::TViewerItemDelegate(TViewerForm* form, QObject* parent)
    : QStyledItemDelegate(parent), Form(form) {}

void TViewerItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const bool focused = option.state & QStyle::State_HasFocus;
  painter->save();
  // An exception must not pass through Qt's painting code, and catching it here also keeps each
  // save paired with its restore.
  try {
    Form->Painter.DrawItem(*painter, option.rect, index.row(), selected, focused);
  } catch (const std::exception&) {
    // A line store error abandons this redraw; the next one tries again.
  }
  painter->restore();
}

// With uniform item sizes the view measures one item and applies it to all, so this height has to
// suit every row.
QSize TViewerItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return QSize(100, Form->ListBox->ItemHeight);
}

TViewerHeader::TViewerHeader(TViewerForm* form, QWidget* parent) : QWidget(parent), Form(form) {
  setObjectName("Header");
  setFixedHeight(20);
}

// Both left edges are mapped to the window to get the list's offset inside the header. With the
// list at 10, the header at 4 and a viewport 600 wide, the border is 300 + 6 + 2 = 308: 307 is
// left, 308 is right.
TSide TViewerHeader::SideAt(int x) const {
  const int listLeft =
      Form->ListBox->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
  return x < Form->ListBox->viewport()->width() / 2 + listLeft + 2 ? sdLeft : sdRight;
}

void TViewerHeader::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintTwoPartBar(painter, this, Form->ListBox, Form->Document.Side(sdLeft).FileName,
                  Form->Document.Side(sdRight).FileName, true, Form->Layout.CurrentSide());
}

void TViewerHeader::mousePressEvent(QMouseEvent* event) {
  Form->Layout.SetCurrentSide(SideAt(static_cast<int>(event->position().x())));
}

void TViewerHeader::mouseDoubleClickEvent(QMouseEvent* event) {
  // The side is set first because OpenFileCommand asks for a file for the current side.
  Form->Layout.SetCurrentSide(SideAt(static_cast<int>(event->position().x())));
  Form->Commands.OpenFileCommand();
}

TThumbnailBox::TThumbnailBox(TViewerForm* form, QWidget* parent) : QWidget(parent), Form(form) {
  setObjectName("PaintBox");
}

void TThumbnailBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const int width = this->width(), half = width / 2;
  const QColor window = palette().color(QPalette::Base);
  painter.fillRect(area, window);
  const int rows = Form->Document.Comparison().RowCount();
  // A pixel's y is also its row number, and only the part to be repainted is visited: with 100
  // rows and an area from 50 to 150, rows 50 to 99 are drawn.
  for (int y = std::max(0, area.top()); y <= std::min(rows - 1, area.bottom()); ++y) {
    switch (Form->Document.Comparison().RowKind(y)) {
      case skMatch:
        break;
      case skMinor:
        painter.fillRect(0, y, width, 1, ColorFromValue(Form->Options.SimilarColor));
        break;
      case skDifferent:
        painter.fillRect(0, y, width, 1, ColorFromValue(Form->Options.DifferentColor));
        break;
      case skLeftOnly:
        painter.fillRect(0, y, half, 1, ColorFromValue(Form->Options.DifferentColor));
        break;
      case skRightOnly:
        // The right part takes the odd pixel: a width of 15 splits into 7 and 8.
        painter.fillRect(half, y, width - half, 1, ColorFromValue(Form->Options.DifferentColor));
        break;
    }
  }
}

void TThumbnailBox::FocusPixelRow(int y) {
  const int count = Form->Display.ItemCount();
  if (count == 0) return;
  // Starts at the last item, so a click below all rows lands there. With items on rows 2, 5 and 9
  // and y = 6, the search rejects row 5, then accepts row 9.
  int item = count - 1;
  // Items are in row order: the first whose row is at or below the pixel row.
  int lo = 0, hi = count - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (Form->Display.ItemRow(mid) >= y) {
      item = mid;
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  Form->Display.GoToItem(item, true);
}

void TThumbnailBox::mousePressEvent(QMouseEvent* event) {
  FocusPixelRow(static_cast<int>(event->position().y()));
}

void TThumbnailBox::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the left button keeps moving the focus; above the box y turns negative and the
  // first item is chosen.
  if (event->buttons() & Qt::LeftButton) FocusPixelRow(static_cast<int>(event->position().y()));
}

}  // namespace duovex
