#pragma once
// What the folder window's commands on the selected rows do to them: opening or closing a
// folder row, the paths a file row opens, expanding every folder below the selected ones, and
// adjusting the timestamps of one side's entries.
#include <string>
#include <vector>

#include "platform/Side.h"

namespace duovex {

class TDisplayList;
class TEntryCompare;
class TTreeCompare;

// Expands a closed folder row, collapses an open one; false (and nothing done) for a file row.
bool ToggleFolderRow(TTreeCompare& tree, TEntryCompare& row);
// The full paths of the row's two entries, empty for a missing side.
struct TRowPaths {
  std::string Left;
  std::string Right;
};
TRowPaths RowPaths(const TEntryCompare& row);

// One row selected: expands every folder below it when it is a folder row. Several: the same
// for each selected folder row in list order, until a walk is cancelled. Expansion inserts
// unselected rows below each folder, so the list's length is read anew for every row.
void ExpandSelectedFolders(TTreeCompare& tree, TDisplayList& list);
// The time-zone "Modify" command: moves the modification time of each selected row's entry on
// side by hours, so that it is the time the row showed, and re-reads the row (its attributes for a
// folder row). Answers the full paths whose time could not be changed.
std::vector<std::string> AdjustSelectedTimestamps(TTreeCompare& tree, TDisplayList& list,
                                                  TSide side, int hours);

}  // namespace duovex
