/*
 * Paints an image with one colour made transparent. Changing the glyph or the translation setting
 * rebuilds a prepared pixmap from the untouched original, and painting just draws that pixmap at
 * the top left, unscaled.
 */
#include "fileops/ui/QxLogo.h"

#include <QMouseEvent>
#include <QPainter>

namespace duovex {

TQxLogo::TQxLogo(QWidget* parent) : QWidget(parent) {
  resize(100, 75);
}

void TQxLogo::SetGlyph(const QImage& glyph) {
  Glyph = glyph;
  Prepare();
}

void TQxLogo::SetTranslate3D(bool on) {
  Translate = on;
  Prepare();
}

void TQxLogo::Prepare() {
  if (Glyph.isNull()) {
    Prepared = QPixmap();
    update();
    return;
  }
  QImage image = Glyph.convertToFormat(QImage::Format_ARGB32);
  // Read before the loop, which overwrites this very pixel.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  const QRgb highlight = palette().color(QPalette::Light).rgb();
  const QRgb shadow = palette().color(QPalette::Dark).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QRgb rgb = line[x] | 0xFF000000u;
      // Tested before the translations, so a white or grey background becomes transparent and not
      // a 3D colour. Alpha is forced opaque on both sides, so only the colour counts.
      if (rgb == (transparent | 0xFF000000u))
        line[x] = 0;
      else if (Translate && rgb == qRgb(255, 255, 255))
        line[x] = highlight;
      else if (Translate && rgb == qRgb(128, 128, 128))
        line[x] = shadow;
    }
  }
  Prepared = QPixmap::fromImage(image);
  update();
}

void TQxLogo::paintEvent(QPaintEvent*) {
  if (Prepared.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, Prepared);
}

void TQxLogo::mousePressEvent(QMouseEvent* event) {
  emit MousePressed(event);
  // An ignored press is passed on by Qt to the parent widget.
  event->ignore();
}

}  // namespace duovex
