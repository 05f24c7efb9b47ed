/*
 * Counts build up row by row in counters the caller owns; a side's counter and the free space read
 * for its base folder are then joined into one text.
 */
#include "folders/FolderStatus.h"

#include "core/CommonServices.h"
#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "platform/Paths.h"

namespace duovex {

void CountRow(const TEntryCompare& row, TBySide<TSideCount>& counts) {
  if (row.IsFolderRow()) return;
  for (TSide side : {sdLeft, sdRight}) {
    // A row with entries of 10 and 12 bytes adds one file to each side, 10 bytes left and 12
    // right.
    if (const TEntry* entry = row.EntryOn(side)) {
      ++counts[side].Files;
      counts[side].Bytes += entry->Size;
    }
  }
}

std::string SideStatusText(const std::string& baseFolder, const TSideCount& count,
                           int64_t freeSpace, bool selection) {
  if (baseFolder.empty()) return std::string();
  std::string text = std::to_string(count.Files) + " file(s), " + SizeText(count.Bytes);
  if (freeSpace >= 0)
    text += "  (" + SizeText(freeSpace) + " free on " + MountPointOf(baseFolder) + ")";
  if (selection) text = "Selected: " + text;
  return text;
}

TBySide<int64_t> BaseFreeSpace(const std::string& left, const std::string& right) {
  TBySide<int64_t> space;
  space.Left() = FreeSpace(left);
  space.Right() = FreeSpace(right);
  return space;
}

}  // namespace duovex
