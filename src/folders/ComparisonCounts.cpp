/*
 * Tallies the file rows in the display list by status, leaving out folder rows and rows that are
 * not in the list.
 */
#include "folders/ComparisonCounts.h"

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/EntryComparison.h"

namespace duovex {

TComparisonCounts CountComparison(const TDisplayList& list) {
  TComparisonCounts counts;
  for (int i = 0; i < list.Count(); ++i) {
    const TEntryCompare* row = list.Row(i);
    if (row->IsFolderRow()) continue;
    switch (row->Status) {
      case psMatch:
        ++counts.Matches;
        break;
      case psLeftOnly:
        ++counts.LeftOnly;
        break;
      case psRightOnly:
        ++counts.RightOnly;
        break;
      // Takes every other status, so the four counts add up to the file rows listed.
      default:
        ++counts.Mismatches;
    }
  }
  return counts;
}

}  // namespace duovex
