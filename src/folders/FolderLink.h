#pragma once
// The link of the folder window: one file entry marked on one side, to be opened in the viewer
// against another entry picked later (on either side, in any row).
#include <string>

#include "platform/Side.h"

namespace duovex {

class TDisplayList;
class TEntry;
class TEntryCompare;

// The file entry of a row on a side, or null for a missing row, a folder row or a missing side:
// what linking, opening with a tool and renaming take.
TEntry* FileEntryOn(const TEntryCompare* row, TSide side);

class TFolderLink {
 public:
  bool Active() const { return Entry != nullptr; }
  // Links the file entry on side of the list's row at index; false (and no link) when there is
  // none.
  bool Set(const TDisplayList& list, int index, TSide side);
  void Clear();
  // Whether entry is the linked one, still at the path it had when linked.
  bool IsLinked(const TEntry& entry) const;
  // The linked row while the list still holds it, at its index, with the linked entry; null once
  // it was freed or moved (a folder collapsed, a refresh).
  TEntryCompare* ShownRow(const TDisplayList& list) const;
  // "Open in Viewer with "<path below the base folder>"": the link popup's open command.
  std::string OpenCaption() const;

  TSide Side = sdLeft;
  int Row = -1;
  const TEntry* Entry = nullptr;
  std::string Path;      // the linked entry's full path, read when it was linked
  std::string Relative;  // and its path below its base folder
};

}  // namespace duovex
