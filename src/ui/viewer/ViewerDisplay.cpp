// The file viewer's display: loading and aligning the pair through the document, the list of
// display items, the status panels, and drawing one item with the row painters.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "text/LineCells.h"
#include "ui/common/WindowSettings.h"
#include "ui/viewer/RowPainter.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

// The order matters: aligning needs the loaded lines, and the status panels read flags of the
// loaded sides.
void TViewerForm::LoadSides() {
  Document.LoadSides();
  SynchronizeForDisplay();
  UpdateStatus();
}

void TViewerForm::Reload() {
  SetBusyCursor(true);
  ReleaseSides();
  {
    // The guard puts the normal cursor back even when loading throws, and it does so before the
    // header is repainted.
    TScopeExit idle([] { SetBusyCursor(false); });
    LoadSides();
  }
  Header->update();
}

void TViewerForm::SynchronizeForDisplay() {
  // The session's rules are copied in on each run, so a change of rules takes effect at the next
  // synchronization and not in the middle of one.
  Document.Comparison.Rules.Assign(CurrentSession.TextRules);
  // Synchronize calls ProgressHandler while it runs, so a cancel or strips left from an earlier
  // run must be cleared first; an old Cancelled would stop the new run at its first report.
  SyncProgress->Cancelled = false;
  SyncProgress->Strips[0] = SyncProgress->Strips[1] = TSyncProgress::TStrip();
  {
    // Hides the progress window on every way out, also when Synchronize throws. Hiding it when it
    // was never shown does nothing.
    TScopeExit hide([this] { SyncProgress->hide(); });
    Document.Synchronize();
  }
  MaxLineWidth = Document.Comparison.MaxLineLength;
  BuildDisplayList(0);
}

void TViewerForm::ProgressHandler(int leftCount, int rightCount, int lastLeft, int lastRight,
                                  int searchLeft, int searchRight, int currentMatch, bool& cancel) {
  // Small pairs finish without a progress window: 200 and 250 lines make 450, so the handler
  // returns and leaves cancel as it was.
  if (leftCount + rightCount < 500) return;
  SyncProgress->SetCount(sdLeft, leftCount);
  SyncProgress->SetCount(sdRight, rightCount);
  SyncProgress->SetLast(sdLeft, lastLeft);
  SyncProgress->SetLast(sdRight, lastRight);
  SyncProgress->SetSearch(sdLeft, searchLeft);
  SyncProgress->SetSearch(sdRight, searchRight);
  SyncProgress->SetCurrentMatch(currentMatch);
  SyncProgress->RepaintChanged();
  // Only the first report that gets this far shows the window. It needs a normal cursor for its
  // cancel button, and it must be made modal before show for that to take effect, so that the
  // viewer gets no input while messages are processed below.
  if (!SyncProgress->isVisible()) {
    SetBusyCursor(false);
    SyncProgress->setModal(true);
    SyncProgress->show();
  }
  // A press on cancel is delivered only while messages are processed, so the flag is read after
  // this call.
  ProcessMessages();
  cancel = SyncProgress->Cancelled;
}

// Rebuilds all that depends on the list of items. The document makes its items first and the model
// is reset next, because SetTopItem and the panels count items through the model.
void TViewerForm::BuildDisplayList(int top) {
  const int count = Document.Comparison.RowCount();
  HorizontalOffset = 0;
  Document.BuildDisplayList();
  Items->Reset();
  SetTopItem(top);
  const int client = ListBox->viewport()->width();
  // Each half shows (client - 12) / (2 * char width) columns, the 12 being a 6 pixel text margin
  // in both halves. With a client width of 812 and a char width of 8 that is 50 columns, so a
  // longest line of 120 gives a maximum of 71; a line of 80 would give 31 and is raised to 50.
  ScrollBar->setRange(0, std::max(50, MaxLineWidth - (client - 12) / (2 * CharWidth()) + 1));
  ScrollBar->setValue(HorizontalOffset);
  if (Document.Comparison.NoCompare)
    Summary->clear();
  else if (!Document.Comparison.Complete || !Document.ListComplete)
    Summary->setText("Comparison incomplete");  // a stopped comparison is never a match
  else if (Document.Sections > 0)
    Summary->setText(QString::number(Document.Sections) + " section(s) different");
  else
    Summary->setText("Files match");
  Header->update();
  // The thumbnail has one pixel per comparison row, not per list item, so it covers hidden rows as
  // well. The frame and the content are two pixels higher for the border: 300 rows give 300 and
  // 302.
  PaintBox->resize(PaintBox->width(), count);
  ThumbBevel->resize(ThumbBevel->width(), count + 2);
  PaintBox->parentWidget()->resize(PaintBox->parentWidget()->width(), count + 2);
  PaintBox->update();
  UpdateLinePanels();
  UpdateThumbnailPointers();
  UpdateCommands();
}

int TViewerForm::ItemCount() const {
  return Items->rowCount();
}

// An item is a position in the list, a row a position in the comparison. They differ once a
// display mode leaves rows out, so an item must pass through here before it indexes
// Comparison.Rows.
int TViewerForm::ItemRow(int item) const {
  return Document.ItemRow(item);
}

bool TViewerForm::ItemStartsSection(int item) const {
  return Document.ItemStartsSection(item);
}

// The focused item is the view's current index, which can exist without being selected; -1 means
// there is none.
int TViewerForm::FocusedItem() const {
  QModelIndex current = ListBox->currentIndex();
  return current.isValid() ? current.row() : -1;
}

std::vector<int> TViewerForm::SelectedItems() const {
  std::vector<int> items;
  for (const QModelIndex& index : ListBox->selectionModel()->selectedIndexes())
    items.push_back(index.row());
  // The selection model returns indexes in the order of its ranges, not from top to bottom.
  std::sort(items.begin(), items.end());
  return items;
}

void TViewerForm::SetSelected(int item, bool selected) {
  ListBox->selectionModel()->select(
      Items->index(item), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TViewerForm::TopItem() const {
  // Finds the item under a point just inside the viewport's corner; an empty list gives 0.
  QModelIndex index = ListBox->indexAt(QPoint(1, 1));
  return index.isValid() ? index.row() : 0;
}

void TViewerForm::SetTopItem(int item) {
  // The early return is needed for the clamp too, whose upper bound would be -1 on an empty list.
  // Callers may pass positions outside the list, as GoToItem does with index - 3.
  if (ItemCount() == 0) return;
  item = std::clamp(item, 0, ItemCount() - 1);
  ListBox->scrollTo(Items->index(item), QAbstractItemView::PositionAtTop);
}

void TViewerForm::GoToItem(int index, bool deselect) {
  const int count = ItemCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  const int top = TopItem(), page = ListBox->VisibleItemCount();
  // Scrolls only when the target is within about three items of an edge or out of view. With top
  // 100 and a page of 30, items 103 to 127 leave the list alone, while 128 makes 125 the top item.
  if (index < top + 3 || index > top + page - 3) SetTopItem(index - 3);
  QItemSelectionModel* selection = ListBox->selectionModel();
  selection->clearSelection();
  selection->setCurrentIndex(Items->index(index), QItemSelectionModel::ClearAndSelect);
  // The item stays current after the deselect, so it keeps the focus lines and the line panels
  // still follow it.
  if (deselect) selection->select(Items->index(index), QItemSelectionModel::Deselect);
  // Called directly because currentChanged is not sent when the item was already the current one.
  UpdateLinePanels();
}

void TViewerForm::RememberPosition() {
  const int item = FocusedItem();
  // Line numbers are kept instead of the item index, since a rebuild can give the same lines
  // another index. Without a focused item the first lines at distance 0 are remembered.
  RememberedLeft = RememberedRight = 1;
  RememberedDistance = 0;
  if (item < 0 || item >= ItemCount()) return;
  RememberedLeft = Document.LineOfItem(item, sdLeft);
  RememberedRight = Document.LineOfItem(item, sdRight);
  RememberedDistance = item - TopItem();
}

void TViewerForm::RestorePosition() {
  const int found = Document.ItemOfLines(RememberedLeft, RememberedRight);
  if (found < 0) return;
  // NoUpdate moves the focus and leaves the selection as it is. The focused item then returns to
  // its old distance from the top: remembered 10 below and found at 52, the list starts at 42.
  ListBox->selectionModel()->setCurrentIndex(Items->index(found), QItemSelectionModel::NoUpdate);
  SetTopItem(found - RememberedDistance);
  UpdateLinePanels();
}

void TViewerForm::UpdateStatus() {
  // The Modified flags are brought up to date first, as the panels and the Save action below read
  // them. "Readonly" takes precedence over "Modified".
  Document.UpdateModified();
  for (TSide side : {sdLeft, sdRight}) {
    QLabel* panel = side == sdLeft ? Info1 : Info2;
    if (Document.Sides[side].ReadOnly)
      panel->setText("Readonly");
    else if (Document.Sides[side].Modified)
      panel->setText("Modified");
    else
      panel->clear();
  }
  SaveAct->setEnabled(Document.Sides.Left().Modified || Document.Sides.Right().Modified);
}

void TViewerForm::UpdateCommands() {
  const std::vector<int> selected = SelectedItems();
  const bool any = !selected.empty();
  const bool leftEdit = Document.Sides.Left().Editable;
  const bool rightEdit = Document.Sides.Right().Editable;
  const bool marked = Document.AnyMarked(selected);
  // Commands that change the right file need a selection and an editable right side, and likewise
  // for the left. Undo needs one editable side and a mark among the selected items. The popup has
  // its own actions, so each state is set twice.
  const bool right = any && rightEdit, left = any && leftEdit;
  const bool undo = any && (leftEdit || rightEdit) && marked;
  for (QAction* a : {CopyRightAct, DeleteRightAct, PopupCopyRight, PopupDeleteRight})
    a->setEnabled(right);
  for (QAction* a : {CopyLeftAct, DeleteLeftAct, PopupCopyLeft, PopupDeleteLeft})
    a->setEnabled(left);
  UndoAct->setEnabled(undo);
  PopupUndo->setEnabled(undo);
  SaveAct->setEnabled(Document.Sides.Left().Modified || Document.Sides.Right().Modified);
}

void TViewerForm::UpdateLinePanels() {
  const int item = FocusedItem();
  if (item < 0 || item >= ItemCount()) {
    LineNum1->clear();
    LineNum2->clear();
    return;
  }
  const int left = Document.LineOfItem(item, sdLeft);
  const int right = Document.LineOfItem(item, sdRight);
  // Line number 0 stands for a side without a line in this row and leaves the panel blank.
  LineNum1->setText(left ? QString::number(left) : QString());
  LineNum2->setText(right ? QString::number(right) : QString());
}

void TViewerForm::UpdateThumbnailPointers() {
  const int item = FocusedItem();
  const int y = item >= 0 && item < ItemCount() ? ItemRow(item) : 0;
  // The pointers are 9 pixels high, so moving up by 4 puts their middle on the row's pixel line:
  // row 50 lies at y 51 of the content and the pointer starts at 47. The scroll below adds the 4
  // back.
  const int top = PaintBox->y() + y - 4;
  LeftPtr->move(0, top);
  RightPtr->move(PaintBox->x() + PaintBox->width() + 1, top);
  LeftPtr->raise();
  RightPtr->raise();
  if (Thumbnail->isVisible()) Thumbnail->ensureVisible(0, top + 4, 0, 20);
}

int TViewerForm::CharWidth() const {
  // At least 1, because callers divide by it.
  return std::max(1, QFontMetrics(ListFont).horizontalAdvance('T'));
}

int TViewerForm::MaxScrollOffset() const {
  // The same column count as in BuildDisplayList, but without the lower limit of 50, so the result
  // is negative when the longest line is much shorter than a half.
  return MaxLineWidth - (ListBox->viewport()->width() - 12) / (2 * CharWidth()) + 1;
}

void TViewerForm::DrawBelowLastItem(QPainter& painter, const QRect& area) {
  const QPalette& pal = ListBox->palette();
  painter.fillRect(area, pal.color(QPalette::Base));
  if (ItemCount() == 0) return;
  // The same position as in DrawItem for a row as wide as the viewport, so that the divider runs
  // on without a step.
  const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
  DrawViewerDivider(painter, pal, divider, area.top(), area.bottom());
}

// Paints from back to front: background, missing halves, lines and column marks, text, divider and
// arrow. Marks set by the edit commands are shown as if already carried out, while the
// comparison's rows are only read.
void TViewerForm::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected,
                           bool focused) {
  if (item < 0 || item >= ItemCount()) return;
  const QPalette& pal = ListBox->palette();
  const int row = ItemRow(item);
  TTextComparison& comparison = Document.Comparison;
  const TSyncRow sync = comparison.Rows.Get(row);
  const int kind = sync.Kind, mark = sync.Mark;
  const TRulesObject& rules = CurrentSession.TextRules;
  TColumnRules columns;
  columns.Start = rules.GetStartColumn();
  // An end column before the start column means no end: start 10 with end 0 gives the range from
  // 10 to 32767.
  columns.End = rules.GetEndColumn() < columns.Start ? 32767 : rules.GetEndColumn();
  columns.TabStop = EffectiveTabStop(rules.GetTabStop());
  // Text columns sit at multiples of the exact advance, so that drawn runs and marks line up.
  const qreal tw = QFontMetricsF(ListFont).horizontalAdvance('T');
  const int divider = rect.left() + rect.width() / 2 + DividerOffset;
  const int top = rect.top(), bottom = rect.bottom();
  TRowPainter rowPainter(painter, rect, pal, divider, tw);

  // Background, then the halves without a line.
  const QColor background = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
  rowPainter.FillBackground(background);
  // A row marked for copying shows the source text in the target half. Whether the half has a line
  // follows the source too, so copying from a side without a line draws the target as missing.
  const TDecodedLine left =
      DecodeLine(mark == rmCopyLeft ? comparison.RightText(row) : comparison.LeftText(row));
  const bool hasLeft = mark == rmCopyLeft ? sync.Right >= 0 : sync.Left >= 0;
  const TDecodedLine right =
      DecodeLine(mark == rmCopyRight ? comparison.LeftText(row) : comparison.RightText(row));
  const bool hasRight = mark == rmCopyRight ? sync.Left >= 0 : sync.Right >= 0;
  rowPainter.FillMissingHalves(hasLeft, hasRight, Options.MissingStyle,
                               ColorFromValue(Options.MissingColor));

  // Grid lines and column marks: silver on a list in the window colour (or white), gray on any
  // other.
  const QColor base = pal.color(QPalette::Base);
  const QColor grid = (base == QApplication::palette().color(QPalette::Base) || base == Qt::white)
                          ? kViewerSilver
                          : kViewerGray;
  // In the filtered modes the line is drawn whatever the option says, as neighbouring items there
  // need not be neighbouring rows.
  if ((Options.HorizLines || Document.DisplayMode != dmShowAll) && ItemStartsSection(item))
    rowPainter.DrawSectionLine(grid);
  rowPainter.DrawColumnMarks(grid, columns, HorizontalOffset);
  if (focused && !selected) rowPainter.DrawFocusLines(pal.color(QPalette::Highlight));

  // Colours and the differing span.
  const QColor similarColour = ColorFromValue(Options.SimilarColor);
  const QColor differentColour = ColorFromValue(Options.DifferentColor);
  QColor rowColour = pal.color(QPalette::Text);
  if (kind == skMinor || kind == skDifferent) rowColour = similarColour;
  if (kind == skLeftOnly || kind == skRightOnly) rowColour = differentColour;
  int spans[4] = {0, 0, 0, 0};
  // Marked rows show the result of the edit, so no differing span is worked out for them and the
  // zeros mean no span.
  if ((kind == skMinor || kind == skDifferent) && mark == rmNone)
    DifferingSpans(left.Chars, right.Chars, columns, spans[0], spans[1], spans[2], spans[3]);

  const QFontMetrics fm(ListFont);
  const int baseline = top + (rect.height() - fm.height()) / 2 + fm.ascent();
  auto drawHalf = [&](const TDecodedLine& line, TSide side, int from, int clipLeft, int clipRight,
                      int spanFirst, int spanLast) {
    const std::vector<TCell> cells = LineCells(line, columns, spanFirst, spanLast, ShowWhitespace);
    // A drawn line can have more cells than the width known so far; the larger value then counts
    // in MaxScrollOffset.
    MaxLineWidth = std::max(MaxLineWidth, static_cast<int>(cells.size()));
    bool single = false, struck = false;
    QColor one;
    // Later tests override earlier ones: link, selection, delete mark, copy mark. A selected row
    // marked for deletion is therefore gray and struck out, not in the highlighted text colour.
    if (Document.LinkRow[side] == row) single = true, one = kViewerLime;
    if (selected) single = true, one = pal.color(QPalette::HighlightedText);
    if (mark == (side == sdLeft ? rmDeleteLeft : rmDeleteRight))
      single = struck = true, one = kViewerGray;
    if (mark == (side == sdLeft ? rmCopyLeft : rmCopyRight)) single = true, one = kViewerTeal;
    QFont font = ListFont;
    font.setStrikeOut(struck);
    rowPainter.DrawCells(cells, HorizontalOffset, from, clipLeft, clipRight, font, baseline,
                         [&](TLinePiece piece) {
                           if (single) return one;
                           if (piece == lpBeforeStart || piece == lpFromEnd) return kViewerGray;
                           if (piece == lpSpan) return differentColour;
                           return rowColour;
                         });
  };
  if (hasLeft)
    drawHalf(left, sdLeft, rect.left() + 6, rect.left(), divider - 1, spans[0], spans[1]);
  if (hasRight)
    drawHalf(right, sdRight, divider + 6, divider, rect.right() + 1, spans[2], spans[3]);

  rowPainter.DrawDivider();
  // No item paints the space below the last one, so the last item carries the divider down to the
  // viewport's end.
  if (item == ItemCount() - 1) {
    const int viewportBottom = ListBox->viewport()->height();
    if (bottom < viewportBottom) DrawViewerDivider(painter, pal, divider, bottom, viewportBottom);
  }
  if (mark == rmCopyRight || mark == rmCopyLeft)
    rowPainter.DrawMarkArrow(mark == rmCopyRight ? CopyRightGlyph : CopyLeftGlyph, background);
}

}  // namespace duovex
