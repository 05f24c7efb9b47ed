#pragma once
// What a screen reader reads of an item of the viewer's list: each side's line number and text,
// and how the lines compare in words.
#include <QString>

namespace duovex {

class TViewerForm;

// "left 5: text; right 6: text; differs"; a side without a line reads "left: no line".
QString ViewerItemText(TViewerForm& form, int item);

}  // namespace duovex
