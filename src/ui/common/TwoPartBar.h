#pragma once
// The two-part bar under and above the side-by-side lists: a sunken part over each half of the
// list, each with its text; with highlight set, the active side's part is drawn highlighted.
#include <string>

class QPainter;
class QWidget;

namespace duovex {

// Paints on painter, which draws on paintBox; list is the side-by-side list whose halves the
// parts follow. activeSide: 1 left, 2 right.
void PaintTwoPartBar(QPainter& painter, const QWidget* paintBox, const QWidget* list,
                     const std::string& leftText, const std::string& rightText, bool highlight,
                     int activeSide);

}  // namespace duovex
