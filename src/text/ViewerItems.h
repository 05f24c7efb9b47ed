#pragma once
// TViewerItemList: the rows of a comparison that one display mode shows, in row order, with where
// each run of matching or of differing rows begins; and the navigation over them. Items are
// 0-based indexes into the list, -1 for none.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Side.h"
#include "text/TextComparison.h"

namespace duovex {

// Which rows the viewer shows: all, all but matches, or just the rows that differ in more than
// minor ways.
enum TDisplayMode : uint8_t { dmShowAll = 0, dmJustChanges = 1, dmJustMajorChanges = 2 };

// One shown row; SectionStart where a run of matching or of differing rows begins.
struct TViewerItem {
  int Row = 0;
  bool SectionStart = false;
};

class TViewerItemList {
 public:
  explicit TViewerItemList(const TTextComparison& comparison) : Comparison(comparison) {}

  // The items of mode, counting the differing sections. More than 2000 rows show the platform's
  // progress window; a cancel there stops the list short (Complete false). False when stopped.
  bool Build(TDisplayMode mode);
  void Clear() { Entries.clear(); }
  static bool RowShown(TSyncKind kind, TDisplayMode mode);

  int Count() const { return static_cast<int>(Entries.size()); }
  int Row(int item) const { return Entries[static_cast<size_t>(item)].Row; }
  bool StartsSection(int item) const { return Entries[static_cast<size_t>(item)].SectionStart; }
  int Sections() const { return SectionCount; }
  bool Complete() const { return WentThrough; }  // the last Build went through every row
  // The line number on side of an item, 0 for none.
  int LineOf(int item, TSide side) const;

  // Navigation from the focused item (-1 for none): the item to go to, or -1 when there is none.
  int NextDifference(int focused) const;
  int PreviousDifference(int focused) const;
  // The items of the differing section around item; false for a matching row or no item.
  bool SectionAround(int item, int& first, int& last) const;
  // The item showing line on side, -1 for none.
  int FindLine(int line, TSide side) const;
  // The item to restore a position to: the first with the left line, else the first with the
  // right line, -1 for neither.
  int ItemOfLines(int leftLine, int rightLine) const;
  // The first item whose line on side is line or later, -1 for none.
  int FirstItemFromLine(int line, TSide side) const;

  bool AnyMarked(const std::vector<int>& items) const;
  bool AnyDifferent(const std::vector<int>& items) const;
  // The rows of the items by kind (indexed by TSyncKind).
  std::array<int, 5> KindCounts() const;

 private:
  const TTextComparison& Comparison;
  std::vector<TViewerItem> Entries;
  int SectionCount = 0;
  bool WentThrough = false;
};

}  // namespace duovex
