/*
 * Paints the layers of one row straight onto the caller's painter, so a later call covers what an
 * earlier one drew and the order of calls decides what stays visible. Text and underlines share
 * one geometry: cell i begins at from + (i - first) * CharAdvance, which keeps an underline below
 * its text at any scroll position. Both clip to their half and restore the painter afterwards. The
 * line and divider steps leave their last pen set, so each step sets its own.
 */
#include "ui/viewer/RowPainter.h"

#include <QImage>
#include <string>

namespace duovex {

// Six one-pixel lines cover x - 3 to x + 2, so a divider at 100 fills columns 97 to 102. The light
// colour near the left edge and the two darker ones at the right make the bar look raised.
void DrawViewerDivider(QPainter& painter, const QPalette& pal, int x, int top, int bottom) {
  const QColor colours[6] = {pal.color(QPalette::Button), pal.color(QPalette::Light),
                             pal.color(QPalette::Button), pal.color(QPalette::Button),
                             pal.color(QPalette::Dark),   pal.color(QPalette::Shadow)};
  for (int i = 0; i < 6; ++i) {
    painter.setPen(colours[i]);
    painter.drawLine(x - 3 + i, top, x - 3 + i, bottom);
  }
}

TRowPainter::TRowPainter(QPainter& painter, const QRect& rect, const QPalette& palette, int divider,
                         qreal charAdvance)
    : Painter(painter),
      Rect(rect),
      Palette(palette),
      Divider(divider),
      CharAdvance(charAdvance),
      Top(rect.top()),
      Bottom(rect.bottom()) {}

void TRowPainter::FillBackground(const QColor& background) {
  Painter.fillRect(Rect, background);
}

void TRowPainter::FillMissingHalves(bool hasLeft, bool hasRight, int missingStyle,
                                    const QColor& missing) {
  auto fillMissing = [&](const QRect& half) {
    if (missingStyle == 1) {
      // The pattern brush paints just the hatch lines, so the background filled before shows
      // between them. A white base gives black lines, a base of (30, 30, 30) gives (225, 225,
      // 225).
      const QColor window = Palette.color(QPalette::Base);
      const QColor inverse(255 - window.red(), 255 - window.green(), 255 - window.blue());
      Painter.fillRect(half, QBrush(inverse, Qt::BDiagPattern));
    } else if (missingStyle == 2) {
      Painter.fillRect(half, missing);
    }
  };
  // The left half ends one pixel before Divider and the right half begins on it. QRect::right() is
  // the last column inside the row, hence the + 1: a row over 0 to 199 with the divider at 100
  // gives two halves of 100 pixels.
  if (!hasLeft) fillMissing(QRect(Rect.left(), Top, Divider - Rect.left(), Rect.height()));
  if (!hasRight) fillMissing(QRect(Divider, Top, Rect.right() - Divider + 1, Rect.height()));
}

void TRowPainter::DrawSectionLine(const QColor& grid) {
  Painter.setPen(grid);
  Painter.drawLine(Rect.left(), Top, Rect.right(), Top);
}

// The lines lie one pixel inside the row, so the upper one leaves the Top line of DrawSectionLine
// visible.
void TRowPainter::DrawFocusLines(const QColor& focus) {
  Painter.setPen(focus);
  Painter.drawLine(Rect.left(), Top + 1, Rect.right(), Top + 1);
  Painter.drawLine(Rect.left(), Bottom - 1, Rect.right(), Bottom - 1);
}

void TRowPainter::DrawColumnMarks(const QColor& grid, const TColumnRules& columns, int offset) {
  Painter.setPen(grid);
  // The mark is left out once its column is scrolled away, and for a Start of 1. With Start 9,
  // offset 0 and an advance of 8 it lies at 64 + 5 = 69 pixels into each half.
  if (columns.Start - 1 > offset) {
    const int x = qRound((columns.Start - 1 - offset) * CharAdvance) + 5;
    Painter.drawLine(Rect.left() + x, Top, Rect.left() + x, Bottom);
    Painter.drawLine(Divider + x, Top, Divider + x, Bottom);
  }
  // An End of 32767 stands for no end column. The two tests below keep a mark in its own half: the
  // left one must not pass the divider, and the right one must not slip to its left when x turns
  // negative by scrolling.
  if (columns.End != 32767) {
    const int x = qRound((columns.End - offset) * CharAdvance) + 5;
    if (Rect.left() + x < Divider) Painter.drawLine(Rect.left() + x, Top, Rect.left() + x, Bottom);
    if (x > 0) Painter.drawLine(Divider + x, Top, Divider + x, Bottom);
  }
}

void TRowPainter::DrawCells(const std::vector<TCell>& cells, int first, int from, int clipLeft,
                            int clipRight, const QFont& font, int baseline,
                            const std::function<QColor(TLinePiece)>& colourOf) {
  const qreal tw = CharAdvance;
  Painter.setFont(font);
  Painter.save();
  Painter.setClipRect(QRect(clipLeft, Top, std::max(0, clipRight - clipLeft), Rect.height()));
  // Cells beyond the clip are not visited, which keeps long lines cheap. With first 10, 400 pixels
  // of room and an advance of 8 the limit is 10 + 50 + 2 = 62; the two extra cells cover the
  // truncated division and a cell cut by the edge.
  const int maxCells = first + static_cast<int>((clipRight - from) / tw) + 2;
  const int end = std::min(static_cast<int>(cells.size()), maxCells);
  int i = first;
  while (i < end) {
    if (cells[size_t(i)].Glyph == 0) {  // the second half of a wide character
      ++i;
      continue;
    }
    const QColor colour = colourOf(cells[size_t(i)].Piece);
    // The position comes from the cell index and not from the width of the text before it, so
    // rounding in the font's widths can't add up along the line.
    const qreal x = from + (i - first) * tw;
    Painter.setPen(colour);
    if (cells[size_t(i)].Glyph == 1) {
      Painter.drawRect(QRectF(x + 1, Top + 3, tw - 3, Rect.height() - 7));
      ++i;
      continue;
    }
    // A run stops after a wide character, so that each starts at its own cell whatever width
    // the font gives it.
    std::u32string run;
    while (i < end && cells[size_t(i)].Glyph != 1 && colourOf(cells[size_t(i)].Piece) == colour) {
      const TCell& cell = cells[size_t(i++)];
      run.push_back(cell.Glyph);
      if (cell.Mark) run.push_back(cell.Mark);
      if (IsWideChar(cell.Glyph)) {
        if (i < end && cells[size_t(i)].Glyph == 0) ++i;
        break;
      }
    }
    if (!run.empty())
      Painter.drawText(QPointF(x, baseline), QString::fromUcs4(run.data(), qsizetype(run.size())));
  }
  Painter.restore();
}

void TRowPainter::DrawUnderline(const std::vector<TCell>& cells, int first, int from, int clipLeft,
                                int clipRight, int y, TLinePiece piece, const QColor& colour) {
  Painter.save();
  Painter.setClipRect(QRect(clipLeft, Top, std::max(0, clipRight - clipLeft), Rect.height()));
  Painter.setPen(colour);
  // A baseline offset that falls below a low row would be clipped away, so the line is held inside
  // the row.
  y = std::min(y, Bottom - 1);
  for (int i = first; i < static_cast<int>(cells.size()); ++i) {
    if (cells[size_t(i)].Piece != piece) continue;
    int last = i;
    while (last + 1 < static_cast<int>(cells.size()) && cells[size_t(last + 1)].Piece == piece)
      ++last;
    const qreal x0 = from + (i - first) * CharAdvance, x1 = from + (last + 1 - first) * CharAdvance;
    // Runs come from left to right, so nothing after this one can be visible either.
    if (x0 > clipRight) break;
    Painter.drawLine(QPointF(x0, y), QPointF(x1 - 1, y));
    i = last;
  }
  Painter.restore();
}

void TRowPainter::DrawDivider() {
  DrawViewerDivider(Painter, Palette, Divider, Top, Bottom);
}

void TRowPainter::DrawMarkArrow(const QPixmap& pixmap, const QColor& background) {
  // The image is a copy of the pixmap, so recolouring it leaves the caller's glyph unchanged.
  QImage glyph = pixmap.toImage();
  if (glyph.isNull()) return;
  glyph = glyph.convertToFormat(QImage::Format_ARGB32);
  // Read before the loop, since the loop overwrites this very pixel.
  const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (glyph.pixel(x, y) == transparent) glyph.setPixel(x, y, background.rgb());
  Painter.drawImage(Divider - 4, Bottom - 4 - glyph.height() + 1, glyph);
}

}  // namespace duovex
