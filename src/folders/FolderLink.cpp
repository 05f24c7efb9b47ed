/*
 * Keeps one marked file entry with its side, row index and the paths it had when marked. The entry
 * pointer is only compared, never followed, after Set, so a link may outlast its entry; the stored
 * paths serve in its place.
 */
#include "folders/FolderLink.h"

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"

namespace duovex {

TEntry* FileEntryOn(const TEntryCompare* row, TSide side) {
  return row && !row->IsFolderRow() ? row->EntryOn(side) : nullptr;
}

bool TFolderLink::Set(const TDisplayList& list, int index, TSide side) {
  // The old link goes first, so a failed Set leaves none.
  Clear();
  const TEntryCompare* row = index >= 0 && index < list.Count() ? list.Row(index) : nullptr;
  const TEntry* entry = FileEntryOn(row, side);
  if (!entry) return false;
  Side = side;
  Row = index;
  Entry = entry;
  Path = FullPath(*entry);
  Relative = RelativePath(*entry);
  return true;
}

void TFolderLink::Clear() {
  Side = sdLeft;
  Row = -1;
  Entry = nullptr;
  Path.clear();
  Relative.clear();
}

bool TFolderLink::IsLinked(const TEntry& entry) const {
  // The address alone is not enough, since a rename keeps it while changing the path.
  return &entry == Entry && FullPath(entry) == Path;
}

TEntryCompare* TFolderLink::ShownRow(const TDisplayList& list) const {
  if (!Active() || Row < 0 || Row >= list.Count()) return nullptr;
  TEntryCompare* row = list.Row(Row);
  return row->EntryOn(Side) == Entry ? row : nullptr;
}

std::string TFolderLink::OpenCaption() const {
  return "Open in Viewer with \"" + (Entry ? Relative : std::string()) + "\"";
}

}  // namespace duovex
