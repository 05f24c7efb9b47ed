#pragma once
// Text colours that stay legible on the list's background under any palette: the contrast ratio
// of two colours as the web's accessibility guidelines define it (1 to 21, from the colours'
// relative luminance), and a colour moved towards black or white, keeping its hue, until it
// reaches a ratio.
#include <QColor>

namespace duovex {

// The ratio normal text needs to be read comfortably.
inline constexpr double MinTextContrast = 4.5;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);
// True for a background darker than mid-grey, where light text reads best.
bool IsDark(const QColor& background);
// colour as it is when it has minimum contrast on background; else mixed with black (on a light
// background) or white (on a dark one) in small steps until it has.
QColor LegibleOn(const QColor& colour, const QColor& background, double minimum = MinTextContrast);
// A colour setting (0x00BBGGRR) as drawn on background: the designed value made legible there,
// any other value (the user's own choice) as it is.
QColor ThemedColor(int value, int designed, const QColor& background);

}  // namespace duovex
