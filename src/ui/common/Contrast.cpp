/*
 * Measures contrast from relative luminance and uses it to adjust text colours. ThemedColor passes
 * a designed colour to LegibleOn, which picks black or white through IsDark and mixes towards it
 * until the ratio is reached.
 */
#include "ui/common/Contrast.h"

#include <algorithm>
#include <cmath>

#include "ui/common/WindowSettings.h"

namespace duovex {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black text gives (L + 0.05) / 0.05 and white 1.05 / (L + 0.05); they meet at L = sqrt(0.0525) -
// 0.05, about 0.179.
bool IsDark(const QColor& background) {
  // Where black and white text have the same contrast.
  return RelativeLuminance(background) < 0.179;
}

QColor LegibleOn(const QColor& colour, const QColor& background, double minimum) {
  const QColor target = IsDark(background) ? QColor(Qt::white) : QColor(Qt::black);
  QColor result = colour;
  // Each step mixes from the original colour, so the shares do not compound; step 40 is pure black
  // or white, returned even if it misses the minimum.
  for (int step = 1; step <= 40 && ContrastRatio(result, background) < minimum; ++step)
    result = Mix(colour, target, step / 40.0);
  return result;
}

QColor ThemedColor(int value, int designed, const QColor& background) {
  const QColor colour = ColorFromValue(value);
  return value == designed ? LegibleOn(colour, background) : colour;
}

}  // namespace duovex
