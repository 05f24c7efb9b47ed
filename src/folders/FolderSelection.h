#pragma once
// The folder window's selection rules: the side a point of the list is on, the selection a press
// or a search starts from, "Select Newer" and the file-name search.
#include <string>

#include "platform/Side.h"

namespace duovex {

class TDisplayList;

// The side of the list at x, in a list width wide: right past the middle.
TSide SideAt(int x, int width);
// Clears the selection before a press or a search selects a row: only the focused row when it
// is the one row selected, otherwise every row.
void ClearForPress(TDisplayList& list);
// Selects the file rows whose left entry is newer than the right one (older with older set),
// and only those.
void SelectNewer(TDisplayList& list, bool older);
// Clears as a press does, then selects the first shown file row with an entry whose name
// matches text (FileNameMatches: part of the name, or a mask). The row's index, or -1 when none
// matches.
int SelectFirstNamed(TDisplayList& list, const std::string& text);

}  // namespace duovex
