#pragma once
// What the folder window's commands on the selected rows do to them: expanding every folder
// below the selected ones, and adjusting the timestamps of one side's entries.
#include "platform/Side.h"

namespace duovex {

class TDisplayList;
class TTreeCompare;

// One row selected: expands every folder below it when it is a folder row. Several: the same
// for each selected folder row in list order, until a walk is cancelled. Expansion inserts
// unselected rows below each folder, so the list's length is read anew for every row.
void ExpandSelectedFolders(TTreeCompare& tree, TDisplayList& list);
// Asks the folder mechanism of each selected row's entry on side to move its time by hours (the
// time-zone "Modify" command); the entry's attributes are read again.
void AdjustSelectedTimestamps(TDisplayList& list, TSide side, int hours);

}  // namespace duovex
