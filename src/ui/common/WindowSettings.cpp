/*
 * Carries values between Qt windows, fonts and colours and the plain records TWindowPlacement and
 * TFontSpec, whose texts are parsed and written by the core functions of the same names. Reading
 * fills a record from the Qt object and formats it; applying parses the text into a record and
 * sets the Qt object from that. A stored position passes through ClampToScreen before it reaches
 * the window.
 */
#include "ui/common/WindowSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/CommonServices.h"
#include "platform/qt/QtText.h"

namespace duovex {

// x() and y() include the frame while width() and height() leave it out, which is the same split
// that move() and resize() use in ApplyWindowPos, so a saved position comes back unshifted.
std::string WindowPosText(const QWidget* window) {
  TWindowPlacement p;
  p.Maximized = window->isMaximized();
  p.Left = window->x();
  p.Top = window->y();
  p.Width = window->width();
  p.Height = window->height();
  return duovex::WindowPosText(p);
}

// The size is cut first, so that the upper limit of each clamp cannot fall below its lower one.
// With an area 1920 wide starting at 0, bounds at left 1500 and 800 wide move to left 1120.
QRect ClampToScreen(const QRect& bounds, QScreen* fallback) {
  QScreen* screen = QGuiApplication::screenAt(bounds.center());
  if (!screen) screen = fallback ? fallback : QGuiApplication::primaryScreen();
  if (!screen) return bounds;
  const QRect area = screen->availableGeometry();
  const int width = std::min(bounds.width(), area.width());
  const int height = std::min(bounds.height(), area.height());
  const int left = std::clamp(bounds.left(), area.left(), area.left() + area.width() - width);
  const int top = std::clamp(bounds.top(), area.top(), area.top() + area.height() - height);
  return QRect(left, top, width, height);
}

void ApplyWindowPos(QWidget* window, const std::string& text) {
  TWindowPlacement p;
  switch (ParseWindowPos(text, p)) {
    case wpUnchanged:
      return;
    case wpMaximize:
      // The flag is added to the present state, so other state flags stay set.
      window->setWindowState(window->windowState() | Qt::WindowMaximized);
      return;
    case wpBounds: {
      const QRect bounds = ClampToScreen(
          QRect(p.Left, p.Top, std::max(p.Width, 0), std::max(p.Height, 0)), window->screen());
      window->move(bounds.topLeft());
      window->resize(bounds.size());
      return;
    }
  }
}

void PlaceAtFirstStart(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Multiplying before dividing keeps the rounding loss below one pixel: 1920 x 1040 gives 1280 x
  // 693.
  const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
  window->resize(size);
  // The frame is not known before the window is shown; the client area is centred.
  window->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
}

// Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. Bits above the lowest 24
// are ignored.
QColor ColorFromValue(int value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ValueOfColor(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

std::string FontToText(const QFont& font, const QColor& colour) {
  TFontSpec spec;
  spec.Name = FromQString(font.family());
  // A font sized in pixels reports -1 for both sizes, so the record then holds -1.
  spec.Size = font.pointSize() > 0 ? font.pointSize() : int(std::lround(font.pointSizeF()));
  spec.Bold = font.bold();
  spec.Italic = font.italic();
  spec.Color = ValueOfColor(colour);
  return duovex::FontToText(spec);
}

// The record starts from the font's present values, so whatever the parser leaves alone is written
// back unchanged.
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
