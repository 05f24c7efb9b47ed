#pragma once
// The pieces of one drawn viewer row: the backgrounds, the horizontal and column lines, a half
// row's text cells, the divider between the halves and the copy arrow of a marked row. Each
// draws into the row's rectangle; the form decides what a row shows.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <vector>

#include "text/LineCells.h"

namespace duovex {

inline const QColor kViewerGray(0x80, 0x80, 0x80);
inline const QColor kViewerSilver(0xC0, 0xC0, 0xC0);
inline const QColor kViewerLime(0x00, 0xFF, 0x00);
inline const QColor kViewerTeal(0x00, 0x80, 0x80);

// The raised bar between the halves, from top to bottom at x.
void DrawViewerDivider(QPainter& painter, const QPalette& palette, int x, int top, int bottom);

class TRowPainter {
 public:
  // divider: the x of the bar between the halves; charAdvance: the exact width of a text column.
  TRowPainter(QPainter& painter, const QRect& rect, const QPalette& palette, int divider,
              qreal charAdvance);

  // The whole row, then a half without a line: missingStyle 1 hatches it in the inverse of the
  // window colour, 2 fills it with missingColour, anything else leaves it.
  void FillBackground(const QColor& background);
  void FillMissingHalves(bool hasLeft, bool hasRight, int missingStyle, const QColor& missing);

  // The lines, in this order: the line over a row starting a section, the start and end column
  // marks of the rules (scrolled by offset columns) in both halves, and the two focus lines of a
  // focused row.
  void DrawSectionLine(const QColor& grid);
  void DrawColumnMarks(const QColor& grid, const TColumnRules& columns, int offset);
  void DrawFocusLines(const QColor& focus);

  // The cells of one half from cell first on, starting at x from and clipped to
  // [clipLeft, clipRight); runs of one colour are drawn as one text, a box glyph as a rectangle.
  // The text sits on baseline.
  void DrawCells(const std::vector<TCell>& cells, int first, int from, int clipLeft, int clipRight,
                 const QFont& font, int baseline,
                 const std::function<QColor(TLinePiece)>& colourOf);

  // A line at y under the cells of piece, placed and clipped as DrawCells places them.
  void DrawUnderline(const std::vector<TCell>& cells, int first, int from, int clipLeft,
                     int clipRight, int y, TLinePiece piece, const QColor& colour);

  // The divider over the row.
  void DrawDivider();
  // The copy arrow of a marked row at the divider, its background colour (bottom-left pixel)
  // drawn as background.
  void DrawMarkArrow(const QPixmap& glyph, const QColor& background);

 private:
  QPainter& Painter;
  const QRect Rect;
  const QPalette& Palette;
  const int Divider;
  const qreal CharAdvance;
  const int Top, Bottom;
};

}  // namespace duovex
