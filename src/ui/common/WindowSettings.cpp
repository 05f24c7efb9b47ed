#include "ui/common/WindowSettings.h"

#include <QWidget>
#include <cmath>

#include "core/CommonServices.h"
#include "platform/qt/QtText.h"

namespace duovex {

std::string WindowPosText(const QWidget* window) {
  TWindowPlacement p;
  p.Maximized = window->isMaximized();
  p.Left = window->x();
  p.Top = window->y();
  p.Width = window->width();
  p.Height = window->height();
  return duovex::WindowPosText(p);
}

void ApplyWindowPos(QWidget* window, const std::string& text) {
  TWindowPlacement p;
  switch (ParseWindowPos(text, p)) {
    case wpUnchanged:
      return;
    case wpMaximize:
      window->setWindowState(window->windowState() | Qt::WindowMaximized);
      return;
    case wpBounds:
      window->move(p.Left, p.Top);
      window->resize(std::max(p.Width, 0), std::max(p.Height, 0));
      return;
  }
}

QColor ColorFromValue(int value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ValueOfColor(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

std::string FontToText(const QFont& font, const QColor& colour) {
  TFontSpec spec;
  spec.Name = FromQString(font.family());
  spec.Size = font.pointSize() > 0 ? font.pointSize() : int(std::lround(font.pointSizeF()));
  spec.Bold = font.bold();
  spec.Italic = font.italic();
  spec.Color = ValueOfColor(colour);
  return duovex::FontToText(spec);
}

void ApplyFontText(const std::string& text, QFont& font, QColor* colour) {
  TFontSpec spec;
  spec.Name = FromQString(font.family());
  spec.Size = font.pointSize();
  spec.Bold = font.bold();
  spec.Italic = font.italic();
  spec.Color = colour ? ValueOfColor(*colour) : 0;
  duovex::ApplyFontText(text, spec);
  font.setFamily(ToQString(spec.Name));
  if (spec.Size > 0) font.setPointSize(spec.Size);  // Qt refuses sizes of 0 and below
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  if (colour) *colour = ColorFromValue(spec.Color);
}

}  // namespace duovex
