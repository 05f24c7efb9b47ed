/*
 * Runs an alignment of two attached streams from start to end and leaves its result in the rows.
 * Attaching a side drops the lines and keys of its old text; Synchronize then rebuilds every row,
 * while LinkLines keeps the rows before the linked pair and aligns again from there. Both prepare
 * the search first, share the progress and cancel state, and count as complete only if neither a
 * cancel nor a cut text stopped them.
 */
#include "text/TextComparison.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace duovex {

TTextComparison::TTextComparison(bool ownCompare)
    : Search(*this, ownCompare), Alignment(*this, Search, ownCompare) {
  LeftCache.Rules = &Rules;
  RightCache.Rules = &Rules;
  LeftCache.Attach(nullptr);
  RightCache.Attach(nullptr);
}

TSyncKind TTextComparison::CompareLines(std::string_view left, std::string_view right,
                                        int& weight) {
  return CompareLineTexts(Rules, left, right, weight);
}

bool TTextComparison::IsHotMatch(std::string_view, std::string_view) {
  return false;
}

void TTextComparison::AttachLeft(TStream* stream) {
  LeftCache.Rules = &Rules;
  LeftCache.Attach(stream);
  LeftLines.Clear();
  Search.Index().ClearKeys();
  UpdateNoCompare();
}

void TTextComparison::AttachRight(TStream* stream) {
  RightCache.Rules = &Rules;
  RightCache.Attach(stream);
  RightLines.Clear();
  Search.Index().ClearKeys();
  UpdateNoCompare();
}

void TTextComparison::UpdateNoCompare() {
  // One absent side is enough: the requirement is then 0 and LinkLines marks the rows it keeps as
  // matches.
  NoCompare = !LeftCache.Stream || !RightCache.Stream;
}

int TTextComparison::InitialRequirement() const {
  return NoCompare ? 0 : Rules.GetInitialMatch();
}

void TTextComparison::ReleaseSearch() {
  Search.Release();
}

int TTextComparison::Synchronize() {
  ClearRows();
  ProgressCounter = 0;
  Cancel = false;
  // Stays false while the alignment runs, so a progress handler never sees an earlier run's
  // result.
  Complete = false;
  Search.Prepare();
  Alignment.AlignAll(InitialRequirement());
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

void TTextComparison::ReportProgress() {
  ProgressCounter = 0;
  if (OnProgress)
    OnProgress(*this, LeftCount, RightCount, LastLeft, LastRight, SearchLeft, SearchRight,
               CurrentMatch, Cancel);
}

int TTextComparison::LinkLines(int a, int b) {
  const int left = Rows.Get(a).Left;
  const int right = Rows.Get(b).Right;
  if (left < 0 || right < 0) return -1;  // nothing to link: the rows stay as they are
  // The rows between keep only the line of the side that stays; those left with none go, and the
  // rest is aligned again.
  const int first = std::min(a, b), end = std::max(a, b);
  std::vector<std::pair<TSyncRow, int>> kept;
  for (int r = first; r < end;) {
    const TLineControl::TRowsFrom rows = Rows.From(r);
    // A run may reach past the linked rows, so it is clipped: 10 rows from row 3 with end 5 count
    // as 2.
    const int count = std::min(rows.Count, end - r);
    TSyncRow row = rows.Row;
    // With a = 2 and b = 5, rows 2 to 4 keep their right lines, which lie before the linked one;
    // their left lines are aligned again from row 2's on.
    if (a < b) {
      row.Left = -1;
      row.Kind = NoCompare ? skMatch : skRightOnly;
    } else {
      row.Right = -1;
      row.Kind = NoCompare ? skMatch : skLeftOnly;
    }
    if (row.Left != -1 || row.Right != -1) kept.emplace_back(row, count);
    r += count;
  }
  // The kept rows were copied out beforehand because this drops them from the table.
  Rows.Truncate(first - 1);
  for (const auto& [row, count] : kept) Rows.AddRun(row, count);
  ProgressCounter = 0;
  Cancel = false;
  Complete = false;
  Search.Prepare();
  Alignment.SyncRange(left, LeftCount - 1, right, RightCount - 1, InitialRequirement(),
                      left > 0 || right > 0);
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

}  // namespace duovex
