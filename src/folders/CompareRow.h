#pragma once
// The rows of the comparison tree: one per pair of entries with the same name at the same place.
// Rows refer to entries; the entry trees own them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Side.h"

namespace duovex {

class TEntry;
class TFolderCompare;

class TEntryCompare {
 public:
  TEntryCompare(TFolderCompare* parent, TEntry* left, TEntry* right)
      : Parent(parent), Left(left), Right(right) {}
  virtual ~TEntryCompare() = default;
  TEntryCompare(const TEntryCompare&) = delete;
  TEntryCompare& operator=(const TEntryCompare&) = delete;

  virtual bool IsFolderRow() const { return false; }
  // The entry on the left or right side.
  TEntry* EntryOn(TSide side) const { return side == sdLeft ? Left : Right; }
  void SetEntryOn(TSide side, TEntry* entry) { (side == sdLeft ? Left : Right) = entry; }

  TFolderCompare* Parent;
  TEntry* Left;
  TEntry* Right;
  uint8_t Status = 0;           // TPairStatus
  bool ContentsFailed = false;  // the contents test could not read a side: Status is psMismatch
  int32_t DisplayIndex = -1;    // position in the display list, -1 when not shown
  std::string LeftLines;        // tree-line glyphs, one per level down to the row's (at most 32)
  std::string RightLines;
};

// What a folder row knows of the rows below it: nothing yet (not listed, or a folder below not
// listed), all matching, or something below differs or is on one side only.
enum TInsideState : uint8_t { isUnknown, isSame, isDiffers };

class TFolderCompare : public TEntryCompare {
 public:
  TFolderCompare(TFolderCompare* parent, TEntry* left, TEntry* right, int depth)
      : TEntryCompare(parent, left, right), Depth(depth) {}

  bool IsFolderRow() const override { return true; }

  std::vector<std::unique_ptr<TEntryCompare>> Children;  // in display order
  bool Expanded = false;
  int Depth = 0;  // root 0
  // Kept by the comparison tree as rows are listed, classified and removed (FolderInside.h).
  uint8_t Inside = isUnknown;  // TInsideState
};

// The depth of the row's parent, or 0 without a parent.
inline int RowDepth(const TEntryCompare& row) {
  return row.Parent ? row.Parent->Depth : 0;
}

}  // namespace duovex
