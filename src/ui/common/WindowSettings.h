#pragma once
// The settings texts of a window's position and of a font, applied to and read from Qt objects.
#include <QColor>
#include <QFont>
#include <QRect>
#include <string>

class QScreen;
class QWidget;

namespace duovex {

// "Maximize" for a maximised window, else its left, top, width and height.
std::string WindowPosText(const QWidget* window);
// Empty text changes nothing; "Maximize" in any case maximises (bounds untouched); otherwise the
// four numbers read set left, top, width and height, clamped to the available screen (a position
// saved on a larger or another screen never puts the window out of reach).
void ApplyWindowPos(QWidget* window, const std::string& text);
// bounds moved (and shrunk where larger) into the available area of the screen holding its
// centre, or of fallback (else the primary screen) when no screen holds it.
QRect ClampToScreen(const QRect& bounds, QScreen* fallback = nullptr);

// The folder window's first-start place, when no position is stored: two thirds of the available
// area of its screen in each direction, centred on it.
void PlaceAtFirstStart(QWidget* window);

// The font text of font with colour: "Arial;10;B", "Courier New;9;BI;$FF0000".
std::string FontToText(const QFont& font, const QColor& colour = Qt::black);
// Sets the name, size, bold and italic of font, and colour when given; a part that is not a number
// leaves the rest as it was.
void ApplyFontText(const std::string& text, QFont& font, QColor* colour = nullptr);

// Colour values as the settings file keeps them: 0x00BBGGRR.
QColor ColorFromValue(int value);
int ValueOfColor(const QColor& colour);

}  // namespace duovex
