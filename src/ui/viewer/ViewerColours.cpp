/*
 * Derives the line colours afresh from the viewer options and the list's palette on every call and
 * keeps nothing, so a changed palette or option shows only once the caller asks again.
 */
#include "ui/viewer/ViewerColours.h"

#include <QPalette>

#include "core/SettingsKeys.h"
#include "core/ViewerOptions.h"
#include "ui/common/Contrast.h"
#include "ui/common/WindowSettings.h"
#include "ui/viewer/RowPainter.h"

namespace duovex {

TViewerColours ViewerColours(const TViewerOptions& options, const QPalette& listPalette) {
  const QColor base = listPalette.color(QPalette::Base);
  TViewerColours colours;
  colours.Text = listPalette.color(QPalette::Text);
  colours.Similar = ThemedColor(options.SimilarColor, settings::SimilarColorDefault, base);
  colours.Different = ThemedColor(options.DifferentColor, settings::DifferentColorDefault, base);
  colours.Link = LegibleOn(kViewerLime, base);
  colours.Deleted = LegibleOn(kViewerGray, base);
  colours.Copied = LegibleOn(kViewerTeal, base);
  // The designed silver would glare on a dark base: a grey a little lighter than the base.
  colours.Missing = ColorFromValue(options.MissingColor);
  // Only the default value is swapped, so another colour the user chose stays on a dark base too.
  // lighter(220) multiplies the brightness by 2.2: 40 becomes 88.
  if (options.MissingColor == settings::MissingColorDefault && IsDark(base))
    colours.Missing = base.lighter(220);
  return colours;
}

}  // namespace duovex
