/*
 * Draws small button pictures in code rather than loading image files. ToolIcon makes a clear 16 x
 * 16 pixmap and hands a painter on it to Draw, which picks one case and builds the picture from
 * the helpers above it or from plain painter calls. Later strokes cover earlier ones, so the order
 * of calls within a case is part of the picture. The helpers leave their pen, brush and font set
 * on the painter, which works because each painter serves a single glyph.
 */
#include "ui/main/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace duovex {

namespace {

const QColor Ink(40, 40, 40);
const QColor Red(220, 0, 0);
const QColor Blue(0, 0, 220);
const QColor Grey(128, 128, 128);
const QColor Green(0, 150, 0);

// Two small panes side by side, the outline of every glyph that shows both sides.
void Panes(QPainter& p) {
  // With a one-pixel pen, drawRect covers one pixel more than its width and height: the left pane
  // spans x 1 to 7 and the right one 9 to 15, with column 8 clear between them. The insides are
  // therefore x 2 to 6 and 10 to 14.
  p.setPen(Ink);
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 6, 11);
  p.drawRect(9, 2, 6, 11);
}

// Three bars per pane; a colour of Qt::transparent leaves the bar out.
void Bars(QPainter& p, const QColor (&left)[3], const QColor (&right)[3]) {
  Panes(p);
  for (int i = 0; i < 3; ++i) {
    // Gives bar tops at y 4, 7 and 10, each two pixels high, so one clear row parts them. A width
    // of 5 fills a pane's inside without touching its outline.
    int y = 4 + i * 3;
    if (left[i] != Qt::transparent) p.fillRect(2, y, 5, 2, left[i]);
    if (right[i] != Qt::transparent) p.fillRect(10, y, 5, 2, right[i]);
  }
}

// The two shapes mirror each other about x = 8: a tip at 14 answers one at 2. y is the centre row;
// at the default 8 the head runs from 3 to 13.
void Arrow(QPainter& p, bool toRight, const QColor& colour, int y = 8) {
  QPainterPath path;
  if (toRight) {
    path.moveTo(3, y - 2);
    path.lineTo(9, y - 2);
    path.lineTo(9, y - 5);
    path.lineTo(14, y);
    path.lineTo(9, y + 5);
    path.lineTo(9, y + 2);
    path.lineTo(3, y + 2);
  } else {
    path.moveTo(13, y - 2);
    path.lineTo(7, y - 2);
    path.lineTo(7, y - 5);
    path.lineTo(2, y);
    path.lineTo(7, y + 5);
    path.lineTo(7, y + 2);
    path.lineTo(13, y + 2);
  }
  path.closeSubpath();
  p.setPen(Ink);
  p.setBrush(colour);
  p.drawPath(path);
}

void Folder(QPainter& p, bool open) {
  p.setPen(QColor(96, 72, 0));
  p.setBrush(QColor(248, 208, 72));
  p.drawRect(1, 4, 11, 8);
  p.drawRect(1, 3, 4, 1);
  if (open) {
    QPolygon flap;
    flap << QPoint(3, 7) << QPoint(14, 7) << QPoint(12, 12) << QPoint(1, 12);
    p.setBrush(QColor(255, 236, 150));
    p.drawPolygon(flap);
  }
}

// Sits in the lower right corner over whatever is already drawn there, so it must be called after
// the picture it marks.
void Sign(QPainter& p, const QString& text, const QColor& colour) {
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRect(8, 6, 8, 10), Qt::AlignCenter, text);
}

void Letter(QPainter& p, const QString& text, const QColor& colour) {
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

void Draw(QPainter& p, TToolGlyph glyph) {
  const QColor none = Qt::transparent;
  // There is no default case: a value outside the enum draws nothing and the icon stays clear.
  switch (glyph) {
    case tgSession:
      Panes(p);
      p.fillRect(1, 2, 15, 3, QColor(0, 0, 128));
      break;
    case tgSyncRight:
    case tgSyncLeft:
      Panes(p);
      Arrow(p, glyph == tgSyncRight, Green);
      break;
    case tgAnyFiles:
      Bars(p, {Ink, Red, Blue}, {Ink, Red, none});
      break;
    case tgMismatched:
      Bars(p, {Red, none, Blue}, {Red, none, none});
      break;
    case tgMatching:
      Bars(p, {Ink, none, Ink}, {Ink, none, Ink});
      break;
    case tgDoubleSides:
      Bars(p, {Ink, Red, none}, {Ink, Red, none});
      break;
    case tgMismatchedDouble:
      Bars(p, {Red, none, Red}, {Red, none, Red});
      break;
    case tgSingleSides:
      Bars(p, {Blue, none, none}, {none, none, Blue});
      break;
    case tgLeftOlder:
      Bars(p, {Grey, none, Grey}, {Red, none, Red});
      break;
    case tgLeftNewer:
      Bars(p, {Red, none, Red}, {Grey, none, Grey});
      break;
    case tgExpandAll:
      Folder(p, true);
      Sign(p, "+", Ink);
      break;
    case tgCollapseAll:
      Folder(p, false);
      Sign(p, "-", Ink);
      break;
    case tgRefresh: {
      p.setPen(QPen(Green, 2));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: the arc
      // starts at 30 degrees and sweeps 300 to end at 330, leaving a gap on the right.
      p.drawArc(QRect(2, 2, 12, 12), 30 * 16, 300 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(Green);
      p.drawPolygon(QPolygon({QPoint(10, 0), QPoint(15, 4), QPoint(9, 6)}));
      break;
    }
    case tgSelectAll:
      Bars(p, {Ink, Ink, Ink}, {Ink, Ink, Ink});
      p.setPen(QPen(QColor(0, 0, 128), 1, Qt::DotLine));
      // Panes left a white brush set; without this the rectangle would be filled and hide the
      // bars.
      p.setBrush(Qt::NoBrush);
      p.drawRect(0, 1, 15, 13);
      break;
    case tgSelectNewer:
      Panes(p);
      p.fillRect(2, 7, 13, 3, QColor(0, 0, 128));
      p.fillRect(2, 4, 5, 2, Red);
      p.fillRect(2, 11, 5, 1, Ink);
      break;
    case tgQuickCompare:
      Panes(p);
      Letter(p, "=", Red);
      break;
    case tgCopyRight:
    case tgCopyLeft:
      Arrow(p, glyph == tgCopyRight, QColor(0, 0, 200));
      break;
    case tgDelete:
      p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(4, 4, 12, 12);
      p.drawLine(12, 4, 4, 12);
      break;
    case tgBackup:
      p.setPen(Ink);
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(2, 5, 9, 9);
      p.setBrush(Qt::white);
      p.drawRect(5, 2, 9, 9);
      Sign(p, "~", Blue);
      break;
    case tgRules:
      Letter(p, "R", QColor(0, 0, 128));
      break;
    case tgOptions:
      p.setPen(Ink);
      p.setBrush(QColor(200, 200, 200));
      p.drawEllipse(QRect(3, 3, 10, 10));
      p.setBrush(Qt::white);
      p.drawEllipse(QRect(6, 6, 4, 4));
      break;
    case tgReport:
      p.setPen(Ink);
      p.setBrush(Qt::white);
      p.drawRect(3, 1, 10, 14);
      for (int y = 4; y < 14; y += 3) p.drawLine(5, y, 11, y);
      break;
    case tgExit:
      p.setPen(Ink);
      p.setBrush(QColor(160, 100, 40));
      p.drawRect(3, 1, 9, 14);
      p.fillRect(9, 8, 2, 2, Qt::yellow);
      break;
    case tgSortName:
      Letter(p, "N", Ink);
      break;
    case tgSortType:
      Letter(p, "T", Ink);
      break;
    case tgSortDate:
      Letter(p, "D", Ink);
      break;
    case tgSortSize:
      Letter(p, "S", Ink);
      break;
  }
}

}  // namespace

QIcon ToolIcon(TToolGlyph glyph) {
  QPixmap pixmap(16, 16);
  // A new pixmap holds undefined pixels, which would show wherever the glyph paints nothing.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  Draw(painter, glyph);
  return QIcon(pixmap);
}

}  // namespace duovex
