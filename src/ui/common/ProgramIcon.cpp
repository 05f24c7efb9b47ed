#include "ui/common/ProgramIcon.h"

#include <QPainter>

namespace duovex {

namespace {

void PaintPage(QPainter& p, const QRectF& page, const QColor& accent, int changedLine) {
  p.setPen(QPen(QColor(60, 60, 60), page.width() / 24.0));
  p.setBrush(Qt::white);
  p.drawRect(page);
  double step = page.height() / 7.0;
  for (int i = 1; i <= 5; ++i) {
    double y = page.top() + i * step;
    double right = page.right() - page.width() * (i % 2 ? 0.18 : 0.32);
    p.setPen(QPen(i == changedLine ? accent : QColor(110, 110, 110), step * 0.45));
    p.drawLine(QPointF(page.left() + page.width() * 0.16, y), QPointF(right, y));
  }
}

}  // namespace

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  double s = size;
  PaintPage(p, QRectF(s * 0.04, s * 0.06, s * 0.46, s * 0.8), QColor(0, 0, 200), 2);
  PaintPage(p, QRectF(s * 0.50, s * 0.14, s * 0.46, s * 0.8), QColor(200, 0, 0), 3);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}

}  // namespace duovex
