/*
 * Paints the speed buttons' pictures from shapes rather than stored images. ToolIcon wraps a glyph
 * code in an icon engine; when Qt asks that engine for a picture, it takes ink and paper from the
 * application's palette, maps the target onto a 16 by 16 grid and calls Draw, which builds the
 * glyph from the small shape helpers. The helpers leave their pen, brush and font set on the
 * painter, and later shapes cover earlier ones, so the order of calls within a glyph matters.
 */
#include "ui/main/ToolGlyphs.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace duovex {

namespace {

// The outline and text colour follows the palette, so that the glyphs read on a dark bar as on
// a light one; the panes are filled with the palette's base. The signal colours are mid tones
// that stand out from both.
struct TInk {
  QColor Ink;    // outlines, letters
  QColor Paper;  // inside the panes
};
const QColor Red(225, 30, 30);
const QColor Blue(40, 90, 235);
const QColor Grey(140, 140, 140);
const QColor Green(20, 160, 20);

// Two small panes side by side, the outline of every glyph that shows both sides.
void Panes(QPainter& p, const TInk& ink) {
  p.setPen(ink.Ink);
  p.setBrush(ink.Paper);
  p.drawRect(1, 2, 6, 11);
  p.drawRect(9, 2, 6, 11);
}

// The panes filled with a colour each (Paper leaves one empty), with a mark inside a pane.
void FilledPanes(QPainter& p, const TInk& ink, const QColor& left, const QColor& right) {
  Panes(p, ink);
  // With a one-unit pen, a rectangle at x 1 and 6 wide has its outline on columns 1 and 7. The
  // inside is therefore columns 2 to 6 and rows 3 to 12, which a 5 by 10 fill covers without
  // touching the outline.
  p.fillRect(2, 3, 5, 10, left);
  p.fillRect(10, 3, 5, 10, right);
}

// A small upward wedge in the pane at x: the newer side.
void NewerMark(QPainter& p, const TInk& ink, int x) {
  // Goes after the fill, since the wedge is paper-coloured and shows only against it. x is the
  // pane's first inside column: 2 gives the corners (4, 5), (7, 10) and (1, 10).
  p.setPen(Qt::NoPen);
  p.setBrush(ink.Paper);
  p.drawPolygon(QPolygon({QPoint(x + 2, 5), QPoint(x + 5, 10), QPoint(x - 1, 10)}));
}

// A sign in bold type of pixelSize, centred in box.
void BoldSign(QPainter& p, const QString& sign, const QColor& colour, int pixelSize,
              const QRect& box) {
  QFont font = p.font();
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, sign);
}

// A relation sign drawn large across the glyph: "=", "≠" or "*".
void RelationSign(QPainter& p, const QString& sign, const QColor& colour) {
  // The box starts one unit above the grid and is 18 high, so its middle stays at 8 while the type
  // has a spare unit above and below.
  BoldSign(p, sign, colour, 16, QRect(0, -1, 16, 18));
}

// Three bars per pane; a colour of Qt::transparent leaves the bar out.
void Bars(QPainter& p, const TInk& ink, const QColor (&left)[3], const QColor (&right)[3]) {
  Panes(p, ink);
  for (int i = 0; i < 3; ++i) {
    // Tops at 4, 7 and 10: two units of bar and one of gap, within the pane's rows 3 to 12.
    int y = 4 + i * 3;
    if (left[i] != Qt::transparent) p.fillRect(2, y, 5, 2, left[i]);
    if (right[i] != Qt::transparent) p.fillRect(10, y, 5, 2, right[i]);
  }
}

// y is the middle of the shaft: at 8 the shaft runs from 6 to 10 and the head from 3 to 13. The
// left arrow mirrors the right one about x = 8, so 3, 9 and 14 become 13, 7 and 2; change both
// branches together.
void Arrow(QPainter& p, const TInk& ink, bool toRight, const QColor& colour, int y = 8) {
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
  p.setPen(ink.Ink);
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

// Keeps to the lower right of the grid, so that most of the picture drawn before it stays visible.
void Sign(QPainter& p, const QString& text, const QColor& colour) {
  BoldSign(p, text, colour, 10, QRect(8, 6, 8, 10));
}

void Letter(QPainter& p, const QString& text, const QColor& colour) {
  QFont font = p.font();
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Expects a painter already scaled to the grid and leaves its state changed; paint saves and
// restores around the call.
void Draw(QPainter& p, const TInk& ink, TToolGlyph glyph) {
  const QColor none = Qt::transparent;
  switch (glyph) {
    case tgSession:
      Panes(p, ink);
      p.fillRect(1, 2, 15, 3, Blue);
      break;
    case tgSyncRight:
    case tgSyncLeft:
      Panes(p, ink);
      Arrow(p, ink, glyph == tgSyncRight, Green);
      break;
    case tgAnyFiles:
      Bars(p, ink, {ink.Ink, Red, Blue}, {ink.Ink, Red, none});
      break;
    case tgMismatched:
      RelationSign(p, QString::fromUtf8("\u2260"), Red);
      break;
    case tgMatching:
      RelationSign(p, "=", Green);
      break;
    case tgDoubleSides:
      FilledPanes(p, ink, ink.Ink, ink.Ink);
      break;
    case tgMismatchedDouble:
      FilledPanes(p, ink, Red, Red);
      // Paper-coloured strokes on the red fill, so they must follow it.
      p.setPen(QPen(ink.Paper, 2));
      p.drawLine(4, 10, 4, 5);
      p.drawLine(12, 10, 12, 5);
      break;
    case tgSingleSides:
      FilledPanes(p, ink, Blue, ink.Paper);
      break;
    case tgLeftOlder:
      FilledPanes(p, ink, Grey, Red);
      NewerMark(p, ink, 10);
      break;
    case tgLeftNewer:
      FilledPanes(p, ink, Red, Grey);
      NewerMark(p, ink, 2);
      break;
    case tgExpandAll:
      Folder(p, true);
      Sign(p, "+", ink.Ink);
      break;
    case tgCollapseAll:
      Folder(p, false);
      Sign(p, "-", ink.Ink);
      break;
    case tgRefresh: {
      p.setPen(QPen(Green, 2));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
      // arc starts at 30 degrees and sweeps 300, leaving a 60-degree gap at the right. The
      // arrowhead sits at the gap's upper end.
      p.drawArc(QRect(2, 2, 12, 12), 30 * 16, 300 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(Green);
      p.drawPolygon(QPolygon({QPoint(10, 0), QPoint(15, 4), QPoint(9, 6)}));
      break;
    }
    case tgSelectAll:
      Bars(p, ink, {ink.Ink, ink.Ink, ink.Ink}, {ink.Ink, ink.Ink, ink.Ink});
      p.setPen(QPen(Blue, 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(0, 1, 15, 13);
      break;
    case tgSelectNewer:
      Panes(p, ink);
      p.fillRect(2, 7, 13, 3, Blue);
      p.fillRect(2, 4, 5, 2, Red);
      p.fillRect(2, 11, 5, 1, ink.Ink);
      break;
    case tgQuickCompare:
      Panes(p, ink);
      Letter(p, "=", Red);
      break;
    case tgCopyRight:
    case tgCopyLeft:
      Arrow(p, ink, glyph == tgCopyRight, Blue);
      break;
    case tgDelete:
      p.setPen(QPen(Red, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(4, 4, 12, 12);
      p.drawLine(12, 4, 4, 12);
      break;
    case tgBackup:
      p.setPen(ink.Ink);
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(2, 5, 9, 9);
      p.setBrush(ink.Paper);
      p.drawRect(5, 2, 9, 9);
      Sign(p, "~", Blue);
      break;
    case tgRules:
      Letter(p, "R", Blue);
      break;
    case tgOptions:
      p.setPen(ink.Ink);
      p.setBrush(QColor(200, 200, 200));
      p.drawEllipse(QRect(3, 3, 10, 10));
      p.setBrush(ink.Paper);
      p.drawEllipse(QRect(6, 6, 4, 4));
      break;
    case tgReport:
      p.setPen(ink.Ink);
      p.setBrush(ink.Paper);
      p.drawRect(3, 1, 10, 14);
      for (int y = 4; y < 14; y += 3) p.drawLine(5, y, 11, y);
      break;
    case tgExit:
      p.setPen(ink.Ink);
      p.setBrush(QColor(160, 100, 40));
      p.drawRect(3, 1, 9, 14);
      p.fillRect(9, 8, 2, 2, Qt::yellow);
      break;
    case tgSortName:
      Letter(p, "N", ink.Ink);
      break;
    case tgSortType:
      Letter(p, "T", ink.Ink);
      break;
    case tgSortDate:
      Letter(p, "D", ink.Ink);
      break;
    case tgSortSize:
      Letter(p, "S", ink.Ink);
      break;
  }
}

// Paints the glyph at any size and device pixel ratio, in the palette of the moment it is drawn.
class TToolGlyphEngine : public QIconEngine {
 public:
  explicit TToolGlyphEngine(TToolGlyph glyph) : Glyph(glyph) {}
  // The glyph code is the engine's whole state, so a new engine with the same code is a full copy.
  QIconEngine* clone() const override { return new TToolGlyphEngine(Glyph); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QGuiApplication::palette();
    const QPalette::ColorGroup group =
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
    const TInk ink{palette.color(group, QPalette::ButtonText),
                   palette.color(group, QPalette::Base)};
    painter->save();
    painter->translate(rect.topLeft());
    // A 24 by 24 target gives a factor of 1.5. Moving to the corner comes first, because a
    // translation after the scaling would itself be scaled.
    painter->scale(rect.width() / 16.0, rect.height() / 16.0);
    if (mode == QIcon::Disabled) painter->setOpacity(0.5);
    Draw(*painter, ink, Glyph);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // size is in logical units: 16 by 16 at scale 2 makes a 32 by 32 pixmap with ratio 2, and the
    // painter still works in 16 by 16, which is why paint gets the unscaled size.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap starts with undefined contents, and the glyphs leave parts of the grid
    // unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

 private:
  TToolGlyph Glyph;
};

}  // namespace

QIcon ToolIcon(TToolGlyph glyph) {
  // The icon takes ownership of the engine and deletes it.
  return QIcon(new TToolGlyphEngine(glyph));
}

}  // namespace duovex
