#pragma once
// The colours the viewer draws its lines in, from the list's palette and the viewer options: the
// designed ones made legible on the palette's base, the user's own as chosen.
#include <QColor>

class QPalette;

namespace duovex {

struct TViewerOptions;

struct TViewerColours {
  QColor Text;       // matching lines
  QColor Similar;    // minor and other differences
  QColor Different;  // a line on one side only, and the differing span
  QColor Link;       // the linked line
  QColor Deleted;    // a line marked deleted, and text outside the compared columns
  QColor Copied;     // a line copied across
  QColor Missing;    // behind the half of a row without a line (no text on it)
};

TViewerColours ViewerColours(const TViewerOptions& options, const QPalette& listPalette);

}  // namespace duovex
