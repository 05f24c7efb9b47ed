// The file viewer's display: loading and aligning the pair, the list of display items, the status
// panels, and drawing one item.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "core/Globals.h"
#include "platform/CancelRequested.h"
#include "platform/FormConverter.h"
#include "platform/Platform.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"
#include "ui/viewer/ViewerPaint.h"

namespace duovex {

namespace {

const QColor kGray(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

}  // namespace

void TViewerForm::LoadSides() {
  for (int side = 1; side <= 2; ++side) {
    LoadSide(Sides[side], NoEdit);
    FormHeader[side] = false;
    if (Sides[side].IsFormFile && Sides[side].Stream) {
      // Saving writes the form back in the layout it was read in.
      FILE* f = fopen(Sides[side].FileName.c_str(), "rb");
      if (f) {
        char head[64];
        size_t n = fread(head, 1, sizeof head, f);
        fclose(f);
        FormHeader[side] = HasFormResourceHeader(std::string_view(head, n));
      }
    }
  }
  Comparison.AttachLeft(Sides[1].Stream.get());
  Comparison.AttachRight(Sides[2].Stream.get());
  SynchronizeForDisplay();
  UpdateStatus();
}

void TViewerForm::Reload() {
  SetBusyCursor(true);
  ReleaseSides();
  try {
    LoadSides();
  } catch (...) {
    SetBusyCursor(false);
    throw;
  }
  SetBusyCursor(false);
  Header->update();
}

void TViewerForm::SynchronizeForDisplay() {
  Comparison.Rules.Assign(CurrentSession.TextRules);
  SyncProgress->Cancelled = false;
  SyncProgress->Strips[0] = SyncProgress->Strips[1] = TSyncProgress::Strip();
  int result;
  try {
    result = Comparison.Synchronize();
  } catch (...) {
    SyncProgress->hide();
    throw;
  }
  if (result == -1) Sides[1].Editable = Sides[2].Editable = false;
  SyncProgress->hide();
  MaxLineWidth = Comparison.MaxLineLength;
  BuildDisplayList(0);
}

void TViewerForm::ProgressHandler(int leftCount, int rightCount, int lastLeft, int lastRight,
                                  int searchLeft, int searchRight, int currentMatch, bool& cancel) {
  if (leftCount + rightCount < 500) return;
  SyncProgress->SetCount(1, leftCount);
  SyncProgress->SetCount(2, rightCount);
  SyncProgress->SetLast(1, lastLeft);
  SyncProgress->SetLast(2, lastRight);
  SyncProgress->SetSearch(1, searchLeft);
  SyncProgress->SetSearch(2, searchRight);
  SyncProgress->SetCurrentMatch(currentMatch);
  SyncProgress->RepaintChanged();
  if (!SyncProgress->isVisible()) {
    SetBusyCursor(false);
    SyncProgress->setModal(true);
    SyncProgress->show();
  }
  ProcessMessages();
  cancel = SyncProgress->Cancelled;
}

void TViewerForm::BuildDisplayList(int top) {
  const int count = Comparison.RowCount();
  ProgressWindow* progress = count > 2000 ? Platform().Progress : nullptr;
  if (progress) {
    CancelRequested = false;
    progress->SetCaption("Formatting Text for Display...");
    progress->SetItem("0% complete");
    progress->Show();
  }
  std::vector<TViewerItem> items;
  items.reserve(static_cast<size_t>(count));
  HorizontalOffset = 0;
  Sections = 0;
  bool previousMatch = true;
  int shownPercent = -1;
  for (int row = 0; row < count; ++row) {
    const TSyncKind kind = Comparison.RowKind(row);
    const bool match = kind == skMatch;
    const bool start = match != previousMatch;
    if (start && !match) ++Sections;
    previousMatch = match;
    bool shown = true;
    if (DisplayMode == dmJustChanges) shown = kind != skMatch;
    if (DisplayMode == dmJustMajorChanges)
      shown = kind == skDifferent || kind == skLeftOnly || kind == skRightOnly;
    if (shown) items.push_back({row, start});
    if (progress) {
      // The text changes a hundred times; messages run whenever it does.
      const int percent = static_cast<int>((row + 1) * 100LL / count);
      if (percent != shownPercent) {
        shownPercent = percent;
        progress->SetItem(std::to_string(percent) + "% complete");
        ProcessMessages();
      }
      if (CancelRequested) {
        Sides[1].Editable = Sides[2].Editable = false;
        break;
      }
    }
  }
  if (progress) progress->Hide();
  Items->SetItems(std::move(items));
  SetTopItem(top);
  const int client = ListBox->viewport()->width();
  ScrollBar->setRange(0, std::max(50, MaxLineWidth - (client - 12) / (2 * CharWidth()) + 1));
  ScrollBar->setValue(HorizontalOffset);
  if (Comparison.NoCompare)
    Summary->clear();
  else if (Sections > 0)
    Summary->setText(QString::number(Sections) + " section(s) different");
  else
    Summary->setText("Files match");
  Header->update();
  PaintBox->resize(PaintBox->width(), count);
  ThumbBevel->resize(ThumbBevel->width(), count + 2);
  PaintBox->parentWidget()->resize(PaintBox->parentWidget()->width(), count + 2);
  PaintBox->update();
  UpdateLinePanels();
  UpdateThumbnailPointers();
  UpdateCommands();
}

int TViewerForm::ItemCount() const {
  return static_cast<int>(Items->Items.size());
}

int TViewerForm::ItemRow(int item) const {
  return Items->Items[static_cast<size_t>(item)].Row;
}

bool TViewerForm::ItemStartsSection(int item) const {
  return Items->Items[static_cast<size_t>(item)].SectionStart;
}

int TViewerForm::FocusedItem() const {
  QModelIndex current = ListBox->currentIndex();
  return current.isValid() ? current.row() : -1;
}

std::vector<int> TViewerForm::SelectedItems() const {
  std::vector<int> items;
  for (const QModelIndex& index : ListBox->selectionModel()->selectedIndexes())
    items.push_back(index.row());
  std::sort(items.begin(), items.end());
  return items;
}

void TViewerForm::SetSelected(int item, bool selected) {
  ListBox->selectionModel()->select(
      Items->index(item), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TViewerForm::TopItem() const {
  QModelIndex index = ListBox->indexAt(QPoint(1, 1));
  return index.isValid() ? index.row() : 0;
}

void TViewerForm::SetTopItem(int item) {
  if (ItemCount() == 0) return;
  item = std::clamp(item, 0, ItemCount() - 1);
  ListBox->scrollTo(Items->index(item), QAbstractItemView::PositionAtTop);
}

void TViewerForm::GoToItem(int index, bool deselect) {
  const int count = ItemCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  const int top = TopItem(), page = ListBox->VisibleItemCount();
  if (index < top + 3 || index > top + page - 3) SetTopItem(index - 3);
  QItemSelectionModel* selection = ListBox->selectionModel();
  selection->clearSelection();
  selection->setCurrentIndex(Items->index(index), QItemSelectionModel::ClearAndSelect);
  if (deselect) selection->select(Items->index(index), QItemSelectionModel::Deselect);
  UpdateLinePanels();
}

void TViewerForm::RememberPosition() {
  const int item = FocusedItem();
  RememberedLeft = RememberedRight = 1;
  RememberedDistance = 0;
  if (item < 0 || item >= ItemCount()) return;
  RememberedLeft = Comparison.LeftLineNumber(ItemRow(item));
  RememberedRight = Comparison.RightLineNumber(ItemRow(item));
  RememberedDistance = item - TopItem();
}

void TViewerForm::RestorePosition() {
  int found = -1;
  for (int i = 0; i < ItemCount() && found < 0; ++i)
    if (Comparison.LeftLineNumber(ItemRow(i)) == RememberedLeft) found = i;
  for (int i = 0; i < ItemCount() && found < 0; ++i)
    if (Comparison.RightLineNumber(ItemRow(i)) == RememberedRight) found = i;
  if (found < 0) return;
  ListBox->selectionModel()->setCurrentIndex(Items->index(found), QItemSelectionModel::NoUpdate);
  SetTopItem(found - RememberedDistance);
  UpdateLinePanels();
}

bool TViewerForm::SideModified(int side) const {
  for (int row = 0; row < Comparison.RowCount(); ++row) {
    const int mark = Comparison.RowMark(row);
    if (side == 1 && (mark == rmCopyLeft || mark == rmDeleteLeft)) return true;
    if (side == 2 && (mark == rmCopyRight || mark == rmDeleteRight)) return true;
  }
  return false;
}

void TViewerForm::UpdateStatus() {
  QLabel* panels[3] = {nullptr, Info1, Info2};
  for (int side = 1; side <= 2; ++side) {
    Sides[side].Modified = SideModified(side);
    if (Sides[side].ReadOnly)
      panels[side]->setText("Readonly");
    else if (Sides[side].Modified)
      panels[side]->setText("Modified");
    else
      panels[side]->clear();
  }
  SaveAct->setEnabled(Sides[1].Modified || Sides[2].Modified);
}

void TViewerForm::UpdateCommands() {
  const std::vector<int> selected = SelectedItems();
  const bool any = !selected.empty();
  const bool leftEdit = Sides[1].Editable, rightEdit = Sides[2].Editable;
  bool marked = false;
  for (int item : selected)
    if (item < ItemCount() && Comparison.RowMark(ItemRow(item)) != rmNone) marked = true;
  const bool right = any && rightEdit, left = any && leftEdit;
  const bool undo = any && (leftEdit || rightEdit) && marked;
  for (QAction* a : {CopyRightAct, DeleteRightAct, PopupCopyRight, PopupDeleteRight})
    a->setEnabled(right);
  for (QAction* a : {CopyLeftAct, DeleteLeftAct, PopupCopyLeft, PopupDeleteLeft})
    a->setEnabled(left);
  UndoAct->setEnabled(undo);
  PopupUndo->setEnabled(undo);
  SaveAct->setEnabled(Sides[1].Modified || Sides[2].Modified);
}

void TViewerForm::UpdateLinePanels() {
  const int item = FocusedItem();
  if (item < 0 || item >= ItemCount()) {
    LineNum1->clear();
    LineNum2->clear();
    return;
  }
  const int left = Comparison.LeftLineNumber(ItemRow(item));
  const int right = Comparison.RightLineNumber(ItemRow(item));
  LineNum1->setText(left ? QString::number(left) : QString());
  LineNum2->setText(right ? QString::number(right) : QString());
}

void TViewerForm::UpdateThumbnailPointers() {
  const int item = FocusedItem();
  const int y = item >= 0 && item < ItemCount() ? ItemRow(item) : 0;
  const int top = PaintBox->y() + y - 4;
  LeftPtr->move(0, top);
  RightPtr->move(PaintBox->x() + PaintBox->width() + 1, top);
  LeftPtr->raise();
  RightPtr->raise();
  if (Thumbnail->isVisible()) Thumbnail->ensureVisible(0, top + 4, 0, 20);
}

int TViewerForm::CharWidth() const {
  return std::max(1, QFontMetrics(ListFont).horizontalAdvance('T'));
}

int TViewerForm::MaxScrollOffset() const {
  return MaxLineWidth - (ListBox->viewport()->width() - 12) / (2 * CharWidth()) + 1;
}

namespace {

void DrawDivider(QPainter& painter, const QPalette& pal, int x, int top, int bottom) {
  const QColor colours[6] = {pal.color(QPalette::Button), pal.color(QPalette::Light),
                             pal.color(QPalette::Button), pal.color(QPalette::Button),
                             pal.color(QPalette::Dark),   pal.color(QPalette::Shadow)};
  for (int i = 0; i < 6; ++i) {
    painter.setPen(colours[i]);
    painter.drawLine(x - 3 + i, top, x - 3 + i, bottom);
  }
}

}  // namespace

void TViewerForm::DrawBelowLastItem(QPainter& painter, const QRect& area) {
  const QPalette& pal = ListBox->palette();
  painter.fillRect(area, pal.color(QPalette::Base));
  if (ItemCount() == 0) return;
  const int divider = ListBox->viewport()->width() / 2 + DividerOffset;
  DrawDivider(painter, pal, divider, area.top(), area.bottom());
}

void TViewerForm::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected,
                           bool focused) {
  if (item < 0 || item >= ItemCount()) return;
  const QPalette& pal = ListBox->palette();
  const int row = ItemRow(item);
  const TSyncRow sync = Comparison.Rows.Get(row);
  const int kind = sync.Kind, mark = sync.Mark;
  const TRulesObject& rules = CurrentSession.TextRules;
  TColumnRules columns;
  columns.Start = rules.GetStartColumn();
  columns.End = rules.GetEndColumn() < columns.Start ? 32767 : rules.GetEndColumn();
  columns.TabStop = EffectiveTabStop(rules.GetTabStop());
  // Text columns sit at multiples of the exact advance, so that drawn runs and marks line up.
  const qreal tw = QFontMetricsF(ListFont).horizontalAdvance('T');
  const int divider = rect.left() + rect.width() / 2 + DividerOffset;
  const int top = rect.top(), bottom = rect.bottom();

  // Background, then the halves without a line.
  const QColor background = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
  painter.fillRect(rect, background);
  const TDecodedLine left =
      DecodeLine(mark == rmCopyLeft ? Comparison.RightText(row) : Comparison.LeftText(row));
  const bool hasLeft = mark == rmCopyLeft ? sync.Right >= 0 : sync.Left >= 0;
  const TDecodedLine right =
      DecodeLine(mark == rmCopyRight ? Comparison.LeftText(row) : Comparison.RightText(row));
  const bool hasRight = mark == rmCopyRight ? sync.Left >= 0 : sync.Right >= 0;
  auto fillMissing = [&](const QRect& half) {
    if (MissingStyle == 1) {
      const QColor window = pal.color(QPalette::Base);
      const QColor inverse(255 - window.red(), 255 - window.green(), 255 - window.blue());
      painter.fillRect(half, QBrush(inverse, Qt::BDiagPattern));
    } else if (MissingStyle == 2) {
      painter.fillRect(half, MissingColor);
    }
  };
  if (!hasLeft) fillMissing(QRect(rect.left(), top, divider - rect.left(), rect.height()));
  if (!hasRight) fillMissing(QRect(divider, top, rect.right() - divider + 1, rect.height()));

  // Grid lines and column marks.
  // Silver on a list in the window colour (or white), gray on any other.
  const QColor base = pal.color(QPalette::Base);
  const QColor grid = (base == QApplication::palette().color(QPalette::Base) || base == Qt::white)
                          ? kSilver
                          : kGray;
  painter.setPen(grid);
  if ((HorizLines || DisplayMode != dmShowAll) && ItemStartsSection(item))
    painter.drawLine(rect.left(), top, rect.right(), top);
  if (columns.Start - 1 > HorizontalOffset) {
    const int x = qRound((columns.Start - 1 - HorizontalOffset) * tw) + 5;
    painter.drawLine(rect.left() + x, top, rect.left() + x, bottom);
    painter.drawLine(divider + x, top, divider + x, bottom);
  }
  if (columns.End != 32767) {
    const int x = qRound((columns.End - HorizontalOffset) * tw) + 5;
    if (rect.left() + x < divider) painter.drawLine(rect.left() + x, top, rect.left() + x, bottom);
    if (x > 0) painter.drawLine(divider + x, top, divider + x, bottom);
  }
  if (focused && !selected) {
    painter.setPen(pal.color(QPalette::Highlight));
    painter.drawLine(rect.left(), top + 1, rect.right(), top + 1);
    painter.drawLine(rect.left(), bottom - 1, rect.right(), bottom - 1);
  }

  // Colours and the differing span.
  QColor rowColour = pal.color(QPalette::Text);
  if (kind == skMinor || kind == skDifferent) rowColour = SimilarColor;
  if (kind == skLeftOnly || kind == skRightOnly) rowColour = DifferentColor;
  int spans[4] = {0, 0, 0, 0};
  if ((kind == skMinor || kind == skDifferent) && mark == rmNone)
    DifferingSpans(left.Chars, right.Chars, columns, spans[0], spans[1], spans[2], spans[3]);

  const QFontMetrics fm(ListFont);
  const int baseline = top + (rect.height() - fm.height()) / 2 + fm.ascent();
  auto drawHalf = [&](const TDecodedLine& line, int side, int from, int clipLeft, int clipRight,
                      int spanFirst, int spanLast) {
    const std::vector<TCell> cells = LineCells(line, columns, spanFirst, spanLast, ShowWhitespace);
    MaxLineWidth = std::max(MaxLineWidth, static_cast<int>(cells.size()));
    bool single = false, struck = false;
    QColor one;
    if ((side == 1 ? LinkLeftRow : LinkRightRow) == row) single = true, one = kLime;
    if (selected) single = true, one = pal.color(QPalette::HighlightedText);
    if (mark == (side == 1 ? rmDeleteLeft : rmDeleteRight)) single = struck = true, one = kGray;
    if (mark == (side == 1 ? rmCopyLeft : rmCopyRight)) single = true, one = kTeal;
    QFont font = ListFont;
    font.setStrikeOut(struck);
    painter.setFont(font);
    painter.save();
    painter.setClipRect(QRect(clipLeft, top, std::max(0, clipRight - clipLeft), rect.height()));
    auto colourOf = [&](TLinePiece piece) {
      if (single) return one;
      if (piece == lpBeforeStart || piece == lpFromEnd) return kGray;
      if (piece == lpSpan) return DifferentColor;
      return rowColour;
    };
    const int first = HorizontalOffset;
    const int maxCells = first + static_cast<int>((clipRight - from) / tw) + 2;
    const int end = std::min(static_cast<int>(cells.size()), maxCells);
    int i = first;
    while (i < end) {
      const QColor colour = colourOf(cells[size_t(i)].Piece);
      const qreal x = from + (i - first) * tw;
      painter.setPen(colour);
      if (cells[size_t(i)].Glyph == 1) {
        painter.drawRect(QRectF(x + 1, top + 3, tw - 3, rect.height() - 7));
        ++i;
        continue;
      }
      std::u32string run;
      while (i < end && cells[size_t(i)].Glyph != 1 && colourOf(cells[size_t(i)].Piece) == colour)
        run.push_back(cells[size_t(i++)].Glyph);
      painter.drawText(QPointF(x, baseline), QString::fromUcs4(run.data(), qsizetype(run.size())));
    }
    painter.restore();
  };
  if (hasLeft) drawHalf(left, 1, rect.left() + 6, rect.left(), divider - 1, spans[0], spans[1]);
  if (hasRight) drawHalf(right, 2, divider + 6, divider, rect.right() + 1, spans[2], spans[3]);

  DrawDivider(painter, pal, divider, top, bottom);
  if (item == ItemCount() - 1) {
    const int viewportBottom = ListBox->viewport()->height();
    if (bottom < viewportBottom) DrawDivider(painter, pal, divider, bottom, viewportBottom);
  }
  if (mark == rmCopyRight || mark == rmCopyLeft) {
    QImage glyph = (mark == rmCopyRight ? CopyRightGlyph : CopyLeftGlyph).toImage();
    if (!glyph.isNull()) {
      glyph = glyph.convertToFormat(QImage::Format_ARGB32);
      const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
      for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
          if (glyph.pixel(x, y) == transparent) glyph.setPixel(x, y, background.rgb());
      painter.drawImage(divider - 4, bottom - 4 - glyph.height() + 1, glyph);
    }
  }
}

}  // namespace duovex
