#pragma once
// What a screen reader reads of an item of the viewer's list: each side's line number and text,
// and how the lines compare in words.
#include <QStringList>

namespace duovex {

class TViewerForm;

// The columns' names, in the order of ViewerItemCells.
QStringList ViewerCellColumns();
// Left line number and text, the state ("same", "differs", "left only"), right line number and
// text; a side without a line has empty texts.
QStringList ViewerItemCells(TViewerForm& form, int item);

}  // namespace duovex
