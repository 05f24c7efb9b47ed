#pragma once
// The folder window's status bar: the files and bytes of the list (or of its selection) on each
// side, with the free space of each base folder's file system.
#include <cstdint>
#include <string>

#include "platform/Side.h"

namespace duovex {

class TEntryCompare;

struct TSideCount {
  int64_t Files = 0;
  int64_t Bytes = 0;
};

// Adds the row's entries to the counts of their sides; folder rows count nothing.
void CountRow(const TEntryCompare& row, TBySide<TSideCount>& counts);
// The side's text: "[Selected: ]N file(s), <size>[  (<size> free on <mount point>)]", the free
// space only when known (not negative); empty without a base folder.
std::string SideStatusText(const std::string& baseFolder, const TSideCount& count,
                           int64_t freeSpace, bool selection);
// The free space of the file system of each base folder, -1 where it cannot be read.
TBySide<int64_t> BaseFreeSpace(const std::string& left, const std::string& right);

}  // namespace duovex
