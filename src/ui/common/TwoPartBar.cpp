/*
 * Paints the two halves of the bar so that they line up with the halves of the list.
 * PaintTwoPartBar works out both rectangles in the paint box's coordinates, and PaintPart fills,
 * frames and labels each one.
 */
#include "ui/common/TwoPartBar.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QWidget>

#include "platform/qt/QtText.h"
#include "ui/common/ShortenPath.h"

namespace duovex {

namespace {

// The viewport leaves out a vertical scroll bar, so the halves are those of the visible rows.
int ClientWidth(const QWidget* list) {
  if (auto* area = qobject_cast<const QAbstractScrollArea*>(list)) return area->viewport()->width();
  return list->width();
}

void PaintPart(QPainter& p, const QWidget* box, const QRect& part, const QString& text,
               bool highlighted) {
  const QPalette& palette = box->palette();
  p.fillRect(part,
             highlighted ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
  // Dark lines at the top and left with light ones opposite make the part look sunken.
  p.setPen(palette.color(QPalette::Dark));
  p.drawLine(part.topLeft(), part.topRight());
  p.drawLine(part.topLeft(), part.bottomLeft());
  p.setPen(palette.color(QPalette::Light));
  p.drawLine(part.bottomLeft(), part.bottomRight());
  p.drawLine(part.topRight(), part.bottomRight());
  p.setPen(highlighted ? palette.color(QPalette::HighlightedText)
                       : palette.color(QPalette::ButtonText));
  QFontMetrics metrics(p.font());
  // The width is reduced by the same 6 pixels as the text's indent, so a shortened path ends
  // inside the part.
  QString shown = ShortenPath(text, metrics, part.width() - 6);
  QRect textRect(part.left() + 6, part.top() + 1, part.width() - 6, part.height() - 1);
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

}  // namespace

void PaintTwoPartBar(QPainter& painter, const QWidget* paintBox, const QWidget* list,
                     const std::string& leftText, const std::string& rightText, bool highlight,
                     int activeSide) {
  int listLeft = paintBox->mapFromGlobal(list->mapToGlobal(QPoint(0, 0))).x();
  // With the list at x = 10 and 400 pixels wide the divider is 212: the left part ends at 210 and
  // the right one starts at 214, as QRect includes its corner points.
  int divider = ClientWidth(list) / 2 + listLeft + 2;
  int top = 2, bottom = paintBox->height() - 3;
  QRect left(QPoint(listLeft, top), QPoint(divider - 2, bottom));
  QRect right(QPoint(divider + 2, top), QPoint(paintBox->width() - 1, bottom));
  PaintPart(painter, paintBox, left, FileNameToQString(leftText), highlight && activeSide == 1);
  PaintPart(painter, paintBox, right, FileNameToQString(rightText), highlight && activeSide == 2);
}

}  // namespace duovex
