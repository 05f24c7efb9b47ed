/*
 * Converts between settings texts and live widgets, and draws path texts in limited space.
 * FontOfText and ApplyWindowPos leave the parsing to shared functions and apply the result;
 * WindowPosOf does the reverse for a window. PaintTwoPartBar uses ShortenPath to fit each of its
 * two texts into its half. The functions keep no state between calls.
 */
#include "ui/main/FormHelpers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "app/CommonServices.h"
#include "platform/qt/QtText.h"

namespace duovex::formhelpers {

QFont FontOfText(const std::string& text, const QFont& base, QColor& colour) {
  TFontSpec spec;
  // The base family is the starting value that the text is applied to. A size of 0 or less becomes
  // 8 points.
  spec.Name = FromQString(base.family());
  ApplyFontText(text, spec);
  QFont font = base;
  font.setFamily(ToQString(spec.Name));
  font.setPointSize(spec.Size > 0 ? spec.Size : 8);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  colour = ColorOf(spec.Color);
  return font;
}

void ApplyWindowPos(QWidget& window, const std::string& text) {
  TWindowPlacement placement;
  switch (ParseWindowPos(text, placement)) {
    case WindowPosKind::Unchanged:
      return;
    case WindowPosKind::Maximize:
      // Added to the present state, so other state flags survive.
      window.setWindowState(window.windowState() | Qt::WindowMaximized);
      return;
    case WindowPosKind::Bounds:
      window.move(placement.Left, placement.Top);
      window.resize(placement.Width, placement.Height);
      return;
  }
}

std::string WindowPosOf(const QWidget& window) {
  TWindowPlacement placement;
  placement.Maximized = window.isMaximized();
  // A maximized window gives its normal size. pos() counts the frame and the size does not, which
  // matches move() and resize() in ApplyWindowPos.
  QRect frame = window.isMaximized() ? window.normalGeometry() : window.geometry();
  placement.Left = window.pos().x();
  placement.Top = window.pos().y();
  placement.Width = frame.width();
  placement.Height = frame.height();
  return WindowPosText(placement);
}

QString ShortenPath(const QString& path, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(path) <= width) return path;
  // Keep the first folder (the root's child) and as many trailing parts as fit.
  QStringList parts = path.split('/');
  bool trailing = path.endsWith('/');
  if (trailing) parts.removeLast();
  int keepFrom = 2;  // "", first folder, ... rest
  // Each pass drops one more middle part: "/srv/a/b/c" becomes "/srv/.../b/c", then "/srv/.../c",
  // then "/srv/...". That last form is returned even if it is still too wide.
  while (keepFrom < parts.size()) {
    QStringList shown = parts.mid(0, std::min<int>(2, parts.size()));
    shown << "..." << parts.mid(keepFrom + 1);
    QString text = shown.join('/') + (trailing ? "/" : "");
    if (metrics.horizontalAdvance(text) <= width || keepFrom + 1 >= parts.size()) return text;
    ++keepFrom;
  }
  // Reached only by paths of at most two parts, such as "/srv", which have no middle to drop.
  return metrics.elidedText(path, Qt::ElideLeft, width);
}

void PaintTwoPartBar(QPainter& painter, const QWidget& bar, const QWidget& list,
                     const QString& left, const QString& right) {
  const QPalette& palette = bar.palette();
  // The list's left edge in the bar's coordinates, found through the window that both must share.
  int listLeft =
      list.mapTo(bar.window(), QPoint(0, 0)).x() - bar.mapTo(bar.window(), QPoint(0, 0)).x();
  // For a list 600 wide at offset 0 and a bar 620 wide the divider is 302: the left part covers 0
  // to 300, the right one starts at 304 and is 316 wide.
  int divider = list.width() / 2 + listLeft + 2;
  int top = 2;
  int height = bar.height() - 4;
  QRect parts[2] = {QRect(listLeft, top, divider - 2 - listLeft, height),
                    QRect(divider + 2, top, bar.width() - divider - 2, height)};
  const QString texts[2] = {left, right};
  painter.fillRect(bar.rect(), palette.color(QPalette::Button));
  for (int i = 0; i < 2; ++i) {
    QRect r = parts[i];
    // In a very narrow bar a part can have no width left.
    if (r.width() <= 0) continue;
    painter.setPen(palette.color(QPalette::Dark));
    // Dark lines at the top and left with light ones at the bottom and right make the part look
    // sunken.
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(palette.color(QPalette::ButtonText));
    QFontMetrics metrics(bar.font());
    QString text = ShortenPath(texts[i], metrics, r.width() - 6);
    painter.drawText(QRect(r.left() + 6, r.top() + 1, r.width() - 6, r.height() - 1),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }
}

// Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the lower 24
// are ignored.
QColor ColorOf(int bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace duovex::formhelpers
