/*
 * Turns the rows of a comparison into the list of items one display mode shows, and finds places
 * in it. Build filters the rows by kind and flags the items where matching and differing rows
 * meet; moving between sections relies on those flags. The list stores row numbers only and asks
 * the comparison for kinds, marks and line numbers each time, so it must be built again once the
 * rows change.
 */
#include "text/ViewerItems.h"

#include <algorithm>
#include <string>

#include "platform/CancelRequested.h"
#include "platform/Platform.h"

namespace duovex {

bool TViewerItemList::RowShown(TSyncKind kind, TDisplayMode mode) {
  if (mode == dmJustChanges) return kind != skMatch;
  if (mode == dmJustMajorChanges)
    return kind == skDifferent || kind == skLeftOnly || kind == skRightOnly;
  return true;
}

bool TViewerItemList::Build(TDisplayMode mode) {
  const int count = Comparison.RowCount();
  TProgressWindow* progress = count > 2000 ? Platform().Progress : nullptr;
  if (progress) {
    // Drops a cancel left from earlier work, which would stop this build at its first row.
    CancelRequested = false;
    progress->SetCaption("Formatting Text for Display...");
    progress->SetItem("0% complete");
    progress->Show();
  }
  // Built apart and put in place at the end: a list painted while the progress lets messages
  // run still shows the items it was given.
  std::vector<TViewerItem> items;
  items.reserve(static_cast<size_t>(count));
  int sections = 0;
  // Starting as if after a match, a differing first row opens a section and a matching one does
  // not. The backward walks therefore stop at item 0 even without a flag.
  bool previousMatch = true;
  int shownPercent = -1;
  bool complete = true;
  // Run by run: the rows of a run are of one kind.
  for (int row = 0; row < count && complete;) {
    const TLineControl::TRowsFrom rows = Comparison.Rows.From(row);
    const auto kind = static_cast<TSyncKind>(rows.Row.Kind);
    const bool match = kind == skMatch, shown = RowShown(kind, mode);
    for (const int end = row + rows.Count; row < end; ++row) {
      const bool start = match != previousMatch;
      // Counted before the mode filters the row, so the number of sections is the same in every
      // mode.
      if (start && !match) ++sections;
      previousMatch = match;
      if (shown) items.push_back({row, start});
      if (progress) {
        // The text changes a hundred times; messages run whenever it does.
        const int percent = static_cast<int>((row + 1) * 100LL / count);
        if (percent != shownPercent) {
          shownPercent = percent;
          progress->SetItem(std::to_string(percent) + "% complete");
          ProcessMessages();
        }
        if (CancelRequested) {
          complete = false;
          ++row;
          break;
        }
      }
    }
  }
  if (progress) progress->Hide();
  // A stopped build is put in place too, with the items gathered so far; WentThrough tells it from
  // a full one.
  Entries = std::move(items);
  SectionCount = sections;
  WentThrough = complete;
  return complete;
}

int TViewerItemList::LineOf(int item, TSide side) const {
  const int row = Row(item);
  return side == sdLeft ? Comparison.LeftLineNumber(row) : Comparison.RightLineNumber(row);
}

// With items match, different, different, match, different all shown, focus 1 gives 4: item 2
// starts no section and item 3 is a match.
int TViewerItemList::NextDifference(int focused) const {
  for (int i = focused + 1; i < Count(); ++i)
    if (StartsSection(i) && Comparison.RowKind(Row(i)) != skMatch) return i;
  return -1;
}

// Backs up to the start of the focused section, then goes section by section until one differs.
// With the items match, different, different, match, different, focus 4 passes the match at 3 and
// gives 1, the start of the section and not its end.
int TViewerItemList::PreviousDifference(int focused) const {
  int i = std::max(0, focused);
  if (Count() == 0) i = -1;
  while (i > 0 && !StartsSection(i)) --i;
  for (;;) {
    --i;
    if (i < 0) return -1;
    while (i > 0 && !StartsSection(i)) --i;
    if (Comparison.RowKind(Row(i)) != skMatch) return i;
  }
}

// Both ends belong to the section; first and last are left untouched when the result is false.
bool TViewerItemList::SectionAround(int item, int& first, int& last) const {
  if (item < 0 || item >= Count() || Comparison.RowKind(Row(item)) == skMatch) return false;
  first = item;
  while (first > 0 && !StartsSection(first)) --first;
  last = item;
  while (last + 1 < Count() && !StartsSection(last + 1)) ++last;
  return true;
}

int TViewerItemList::FindLine(int line, TSide side) const {
  int lo = 0, hi = Count() - 1, found = -1;
  while (lo <= hi && found < 0) {
    const int mid = (lo + hi) / 2;
    const int n = LineOf(mid, side);
    if (n == 0) {
      // Items without a line on this side break the order: search what is left item by item.
      for (int i = lo; i <= hi && found < 0; ++i)
        if (LineOf(i, side) == line) found = i;
      break;
    }
    if (n == line)
      found = mid;
    else if (n < line)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return found;
}

int TViewerItemList::ItemOfLines(int leftLine, int rightLine) const {
  for (int i = 0; i < Count(); ++i)
    if (LineOf(i, sdLeft) == leftLine) return i;
  for (int i = 0; i < Count(); ++i)
    if (LineOf(i, sdRight) == rightLine) return i;
  return -1;
}

int TViewerItemList::FirstItemFromLine(int line, TSide side) const {
  for (int i = 0; i < Count(); ++i)
    if (LineOf(i, side) >= line) return i;
  return -1;
}

bool TViewerItemList::AnyMarked(const std::vector<int>& items) const {
  // Items past the end of the list are passed over here; AnyDifferent needs each item to be in the
  // list.
  for (int item : items)
    if (item < Count() && Comparison.RowMark(Row(item)) != rmNone) return true;
  return false;
}

bool TViewerItemList::AnyDifferent(const std::vector<int>& items) const {
  for (int item : items)
    if (Comparison.RowKind(Row(item)) != skMatch) return true;
  return false;
}

// Counts shown items only, so a kind the display mode hides comes out as 0.
std::array<int, 5> TViewerItemList::KindCounts() const {
  std::array<int, 5> counts{};
  for (int i = 0; i < Count(); ++i) ++counts[Comparison.RowKind(Row(i))];
  return counts;
}

}  // namespace duovex
