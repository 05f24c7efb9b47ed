// The file viewer's painter: one item drawn with the row painters, and the area below the last.
#include "ui/viewer/ViewerPainter.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "core/Globals.h"
#include "text/ChangeSpans.h"
#include "text/LineCells.h"
#include "ui/common/Contrast.h"
#include "ui/common/WindowSettings.h"
#include "ui/viewer/RowPainter.h"
#include "ui/viewer/ViewerColours.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

void TViewerPainter::DrawBelowLastItem(QPainter& painter, const QRect& area) {
  const QPalette& pal = Form.ListBox->palette();
  painter.fillRect(area, pal.color(QPalette::Base));
  if (Form.Display.ItemCount() == 0) return;
  const int divider = Form.Layout.DividerX();
  DrawViewerDivider(painter, pal, divider, area.top(), area.bottom());
}

void TViewerPainter::DrawItem(QPainter& painter, const QRect& rect, int item, bool selected,
                              bool focused) {
  if (item < 0 || item >= Form.Display.ItemCount()) return;
  const QPalette& pal = Form.ListBox->palette();
  const QFont listFont = Form.GetListFont();
  const int row = Form.Display.ItemRow(item);
  TTextComparison& comparison = Form.Document.LineSource();
  const TSyncRow sync = comparison.Rows.Get(row);
  const int kind = sync.Kind, mark = sync.Mark;
  const TRulesObject& rules = CurrentSession.TextRules;
  TColumnRules columns;
  columns.Start = rules.GetStartColumn();
  columns.End = rules.GetEndColumn() < columns.Start ? 32767 : rules.GetEndColumn();
  columns.TabStop = EffectiveTabStop(rules.GetTabStop());
  // Text columns sit at multiples of the exact advance, so that drawn runs and marks line up.
  const qreal tw = QFontMetricsF(listFont).horizontalAdvance('T');
  const int divider = rect.left() + rect.width() / 2 + Form.Layout.DividerOffset();
  const int top = rect.top(), bottom = rect.bottom();
  TRowPainter rowPainter(painter, rect, pal, divider, tw);

  // Background, then the halves without a line.
  const QColor background = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
  rowPainter.FillBackground(background);
  // A line is decoded as far as the row can show it: each character takes a cell at least. Lines
  // of up to MinDecoded characters are decoded whole, so that their differing spans are found
  // on all of them.
  constexpr size_t MinDecoded = 65536;
  const size_t shown = static_cast<size_t>(std::max(0, Form.Layout.HorizontalOffset())) +
                       static_cast<size_t>(rect.width() / std::max<qreal>(tw, 1)) + 2;
  const size_t decoded = std::max(shown, MinDecoded);
  const TDecodedLine left = DecodeLine(
      mark == rmCopyLeft ? comparison.RightText(row) : comparison.LeftText(row), decoded);
  const bool hasLeft = mark == rmCopyLeft ? sync.Right >= 0 : sync.Left >= 0;
  const TDecodedLine right = DecodeLine(
      mark == rmCopyRight ? comparison.LeftText(row) : comparison.RightText(row), decoded);
  const bool hasRight = mark == rmCopyRight ? sync.Left >= 0 : sync.Right >= 0;
  const TViewerColours colours = ViewerColours(Form.Options, pal);
  rowPainter.FillMissingHalves(hasLeft, hasRight, Form.Options.MissingStyle, colours.Missing);

  // Grid lines and column marks: silver on a list in the window colour (or white), gray on any
  // other, a dark grey on a dark base.
  const QColor base = pal.color(QPalette::Base);
  const QColor grid = IsDark(base) ? QColor(0x60, 0x60, 0x60)
                      : (base == QApplication::palette().color(QPalette::Base) || base == Qt::white)
                          ? kViewerSilver
                          : kViewerGray;
  if ((Form.Options.HorizLines || Form.Document.DisplayMode() != dmShowAll) &&
      Form.Display.ItemStartsSection(item))
    rowPainter.DrawSectionLine(grid);
  rowPainter.DrawColumnMarks(grid, columns, Form.Layout.HorizontalOffset());
  if (focused && !selected) rowPainter.DrawFocusLines(pal.color(QPalette::Highlight));

  // Colours and the differing span.
  const QColor& similarColour = colours.Similar;
  const QColor& differentColour = colours.Different;
  QColor rowColour = pal.color(QPalette::Text);
  if (kind == skMinor || kind == skDifferent) rowColour = similarColour;
  if (kind == skLeftOnly || kind == skRightOnly) rowColour = differentColour;
  TLineChanges changes;
  if ((kind == skMinor || kind == skDifferent) && mark == rmNone)
    changes = ChangeSpans(left.Chars, right.Chars, columns, rules.GetMinor(mdCase));

  const QFontMetrics fm(listFont);
  const int baseline = top + (rect.height() - fm.height()) / 2 + fm.ascent();
  auto drawHalf = [&](const TDecodedLine& line, TSide side, int from, int clipLeft, int clipRight,
                      const std::vector<TChangeSpan>& spans) {
    const std::vector<TCell> cells =
        LineCells(line, columns, SpanPieces(spans), Form.Layout.ShowWhitespace());
    Form.Layout.WidenLines(static_cast<int>(cells.size()));
    bool single = false, struck = false;
    QColor one;
    if (Form.Document.LinkRow(side) == row) single = true, one = colours.Link;
    if (selected) single = true, one = pal.color(QPalette::HighlightedText);
    if (mark == (side == sdLeft ? rmDeleteLeft : rmDeleteRight))
      single = struck = true, one = colours.Deleted;
    if (mark == (side == sdLeft ? rmCopyLeft : rmCopyRight)) single = true, one = colours.Copied;
    QFont font = listFont;
    font.setStrikeOut(struck);
    rowPainter.DrawCells(cells, Form.Layout.HorizontalOffset(), from, clipLeft, clipRight, font,
                         baseline, [&](TLinePiece piece) {
                           if (single) return one;
                           if (piece == lpBeforeStart || piece == lpFromEnd) return colours.Deleted;
                           if (piece == lpSpan) return differentColour;
                           return rowColour;
                         });
    // A minor change keeps the row's colour and is underlined in the similar colour.
    if (!single)
      rowPainter.DrawUnderline(cells, Form.Layout.HorizontalOffset(), from, clipLeft, clipRight,
                               baseline + 2, lpMinorSpan, similarColour);
  };
  if (hasLeft) drawHalf(left, sdLeft, rect.left() + 6, rect.left(), divider - 1, changes.Left);
  if (hasRight) drawHalf(right, sdRight, divider + 6, divider, rect.right() + 1, changes.Right);

  rowPainter.DrawDivider();
  if (item == Form.Display.ItemCount() - 1) {
    const int viewportBottom = Form.ListBox->viewport()->height();
    if (bottom < viewportBottom) DrawViewerDivider(painter, pal, divider, bottom, viewportBottom);
  }
  if (mark == rmCopyRight || mark == rmCopyLeft)
    rowPainter.DrawMarkArrow(mark == rmCopyRight ? Form.CopyRightGlyph : Form.CopyLeftGlyph,
                             background);
}

}  // namespace duovex
