/*
 * A scrolling list of rows of equal height that shows a TDisplayList it only points to. The scroll
 * bar counts rows, not pixels, so its value is the index of the top row and all positions are
 * worked out from it. Selection and focus row live in the display list, while the anchor of range
 * selection lives here. Mouse and keys change the selection, then call SetFocusIndex, which
 * scrolls and repaints, and then emit SelectionChanged. What a row looks like, its tool tip and
 * its accessible cells come from the callbacks DrawItem, ItemToolTip and ItemCells.
 */
#include "ui/main/CompareList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

namespace duovex {

TCompareList::TCompareList(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(1);
}

// The list's link back is cleared only if it still points here, since another view may have taken
// the list over. SetList keeps the same rule for the list it lets go.
TCompareList::~TCompareList() {
  if (Items && Items->View == this) Items->View = nullptr;
}

void TCompareList::SetList(TDisplayList* list) {
  if (Items && Items->View == this) Items->View = nullptr;
  Items = list;
  if (Items) Items->View = this;
  ListChanged();
}

void TCompareList::SetItemHeight(int height) {
  // RowHeight is a divisor throughout this class, so it must never be 0.
  RowHeight = std::max(height, 1);
  UpdateScrollBar();
  viewport()->update();
  AnnounceRowsChanged(this);
}

int TCompareList::TopIndex() const {
  return verticalScrollBar()->value();
}

// Negative values are raised to 0 here; values too large are cut by the scroll bar's own range.
void TCompareList::SetTopIndex(int index) {
  verticalScrollBar()->setValue(std::max(index, 0));
}

// Counts whole rows only: 105 pixels at 20 per row give 5, without the partly visible sixth. The
// result is at least 1, even in a very low window.
int TCompareList::VisibleRows() const {
  return std::max(viewport()->height() / RowHeight, 1);
}

int TCompareList::IndexAt(const QPoint& point) const {
  // Integer division rounds toward zero, so without this test a point just above the viewport
  // would count as the top row.
  if (point.y() < 0) return -1;
  // With top row 10 and rows of 20 pixels, y = 45 gives 10 + 2 = row 12.
  int index = TopIndex() + point.y() / RowHeight;
  return index < Count() ? index : -1;
}

QRect TCompareList::ItemRect(int index) const {
  return QRect(0, (index - TopIndex()) * RowHeight, viewport()->width(), RowHeight);
}

// An index past the end clears the focus row. The old row is repainted to remove its focus frame,
// the new one to draw it.
void TCompareList::SetFocusIndex(int index) {
  if (!Items) return;
  int old = Items->FocusIndex;
  Items->FocusIndex = index < Count() ? index : -1;
  if (old >= 0) RepaintRow(old);
  if (Items->FocusIndex >= 0) {
    EnsureVisible(Items->FocusIndex);
    RepaintRow(Items->FocusIndex);
  }
  AnnounceFocusRow(this, Items->FocusIndex);
}

// Scrolls no further than needed. With top row 10 and 5 visible rows, row 17 makes 13 the top row,
// which puts 17 last.
void TCompareList::EnsureVisible(int index) {
  if (index < 0) return;
  int top = TopIndex();
  if (index < top)
    SetTopIndex(index);
  else if (index >= top + VisibleRows())
    SetTopIndex(index - VisibleRows() + 1);
}

// Does not emit SelectionChanged; a caller that needs the signal emits it, as AccessibleSelectRow
// does.
void TCompareList::SelectOnly(int index) {
  if (!Items) return;
  Items->SelectAll(false);
  if (index >= 0 && index < Count()) Items->SetSelected(index, true);
  Anchor = index;
  SetFocusIndex(index);
  viewport()->update();
}

// Has to run after the number of rows changes, to bring the focus row, the anchor and the scroll
// range back within it. In an emptied list the focus row becomes -1.
void TCompareList::ListChanged() {
  if (Items && Items->FocusIndex >= Count()) Items->FocusIndex = Count() - 1;
  if (Anchor >= Count()) Anchor = -1;
  UpdateScrollBar();
  viewport()->update();
}

QString TCompareList::AccessibleCell(int row, int column) const {
  if (!ItemCells || row < 0 || row >= Count()) return {};
  const QStringList cells = ItemCells(row);
  return column >= 0 && column < cells.size() ? cells[column] : QString();
}

bool TCompareList::AccessibleRowSelected(int row) const {
  return Items && row >= 0 && row < Count() && Items->Selected(row);
}

void TCompareList::AccessibleSelectRow(int row, bool select, bool only) {
  if (!Items || row < 0 || row >= Count()) return;
  if (select && only) {
    SelectOnly(row);
  } else {
    Items->SetSelected(row, select);
    RepaintRow(row);
  }
  emit SelectionChanged();
}

void TCompareList::RepaintRow(int index) {
  // Rows above the top are off screen; -1 is a row that just left the list.
  if (index < TopIndex()) return;
  // One row more than VisibleRows is allowed for, because the row cut off at the bottom edge needs
  // repainting too.
  if (index >= TopIndex() + VisibleRows() + 1) return;
  viewport()->update(ItemRect(index));
}

void TCompareList::UpdateScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  int visible = std::max(viewport()->height() / RowHeight, 1);
  // The range ends where the last page is full: 100 rows with 20 visible give a highest top row of
  // 80.
  bar->setRange(0, std::max(Count() - visible, 0));
  bar->setPageStep(visible);
}

bool TCompareList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    int index = IndexAt(help->pos());
    QString text = index >= 0 && ItemToolTip ? ItemToolTip(index) : QString();
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      // The row's rectangle ties the tip to that row, so it disappears once the mouse leaves it.
      QToolTip::showText(help->globalPos(), text, viewport(), ItemRect(index));
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void TCompareList::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QRect area = event->rect();
  // Only rows touching the exposed area are drawn, so repainting a single row stays cheap.
  int first = TopIndex() + area.top() / RowHeight;
  int last = std::min(Count() - 1, TopIndex() + area.bottom() / RowHeight);
  for (int i = first; i <= last; ++i) {
    QRect rect = ItemRect(i);
    // Saving and clipping keep the callback from painting over neighbouring rows or passing its
    // pen and font on to the next one.
    painter.save();
    painter.setClipRect(rect);
    if (DrawItem) DrawItem(painter, rect, i, Items->Selected(i));
    painter.restore();
    if (i == Items->FocusIndex && hasFocus()) {
      QStyleOptionFocusRect option;
      option.initFrom(this);
      option.rect = rect;
      option.backgroundColor = palette().color(QPalette::Base);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
  }
}

void TCompareList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
}

// The distances given count rows, not pixels, so the contents are not shifted but drawn anew.
void TCompareList::scrollContentsBy(int, int) {
  viewport()->update();
}

// Selects both ends and all between them, in either direction; without an anchor (-1) only the row
// "to". Items must not be null, which the callers check.
void TCompareList::SelectRange(int from, int to, bool keepOthers) {
  if (!keepOthers) Items->SelectAll(false);
  if (from < 0) from = to;
  for (int i = std::min(from, to); i <= std::max(from, to); ++i) Items->SetSelected(i, true);
}

void TCompareList::mousePressEvent(QMouseEvent* event) {
  // Emitted for every button, and also where there is no list or no row under the mouse, before
  // the selection changes.
  emit Pressed(event);
  if (!Items || event->button() != Qt::LeftButton) return;
  int index = IndexAt(event->position().toPoint());
  if (index < 0) return;
  Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::ShiftModifier) {
    // Shift leaves the anchor in place, so further Shift presses turn around the same row: with
    // anchor 4, pressing 9 and then 2 selects 4 to 9 and then 2 to 4.
    SelectRange(Anchor, index, mods & Qt::ControlModifier);
  } else if (mods & Qt::ControlModifier) {
    Items->SetSelected(index, !Items->Selected(index));
    Anchor = index;
  } else {
    Items->SelectAll(false);
    Items->SetSelected(index, true);
    Anchor = index;
  }
  Dragging = true;
  SetFocusIndex(index);
  viewport()->update();
  emit SelectionChanged();
}

void TCompareList::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging || !(event->buttons() & Qt::LeftButton) || !Items || Count() == 0) return;
  // Keeps a drag outside the viewport on a row at its edge; below the last row of a short list,
  // the last row is taken.
  int y = std::clamp(static_cast<int>(event->position().y()), 0, viewport()->height() - 1);
  int index = IndexAt(QPoint(0, y));
  if (index < 0) index = Count() - 1;
  // Moves within one row change nothing and send no signal.
  if (index == Items->FocusIndex) return;
  SelectRange(Anchor, index, event->modifiers() & Qt::ControlModifier);
  SetFocusIndex(index);
  viewport()->update();
  emit SelectionChanged();
}

// The first press of the pair has already selected the row, so only the signal is left to send.
void TCompareList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (IndexAt(event->position().toPoint()) < 0) return;
  emit DoubleClicked();
}

// The list must not be empty, or the clamp would have its upper limit below its lower one;
// keyPressEvent makes sure of that. Plain keys select just the new row, Shift extends from the
// anchor, and Ctrl alone moves the focus row while the selection stays.
void TCompareList::MoveFocusByKey(int index, Qt::KeyboardModifiers modifiers) {
  index = std::clamp(index, 0, Count() - 1);
  if (modifiers & Qt::ShiftModifier) {
    SelectRange(Anchor < 0 ? index : Anchor, index, modifiers & Qt::ControlModifier);
  } else if (!(modifiers & Qt::ControlModifier)) {
    Items->SelectAll(false);
    Items->SetSelected(index, true);
    Anchor = index;
  }
  SetFocusIndex(index);
  viewport()->update();
  emit SelectionChanged();
}

void TCompareList::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  // A connected slot sees the key first and can claim it by setting handled, even when no list is
  // set.
  emit CommandKey(event, handled);
  if (handled || !Items) return;
  int focus = Items->FocusIndex;
  // A page is one row less than what is visible, so a row of the old page stays in sight: 20
  // visible rows move by 19.
  int page = std::max(VisibleRows() - 1, 1);
  Qt::KeyboardModifiers mods = event->modifiers();
  if (Count() == 0) return;
  switch (event->key()) {
    case Qt::Key_Up:
      MoveFocusByKey(focus < 0 ? 0 : focus - 1, mods);
      break;
    case Qt::Key_Down:
      // Without a focus row (-1) this gives row 0, so Down starts at the top as Up does.
      MoveFocusByKey(focus + 1, mods);
      break;
    case Qt::Key_PageUp:
      MoveFocusByKey(focus - page, mods);
      break;
    case Qt::Key_PageDown:
      MoveFocusByKey(focus + page, mods);
      break;
    case Qt::Key_Home:
      MoveFocusByKey(0, mods);
      break;
    case Qt::Key_End:
      MoveFocusByKey(Count() - 1, mods);
      break;
    case Qt::Key_Space:
      // Ctrl+Space toggles the focused row, as in any extended-selection list.
      if ((mods & Qt::ControlModifier) && focus >= 0) {
        Items->SetSelected(focus, !Items->Selected(focus));
        Anchor = focus;
        RepaintRow(focus);
        emit SelectionChanged();
      }
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
  }
}

void TCompareList::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // paintEvent draws the focus frame only while the list has the keyboard focus, so the row is
  // repainted here and in focusOutEvent.
  if (FocusIndex() >= 0) RepaintRow(FocusIndex());
  AnnounceFocusRow(this, FocusIndex());
}

void TCompareList::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  if (FocusIndex() >= 0) RepaintRow(FocusIndex());
}

}  // namespace duovex
