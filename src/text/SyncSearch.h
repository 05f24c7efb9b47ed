#pragma once
// The search for the next sync point of an alignment: a run of consecutive matching pairs of lines
// whose summed weight reaches twice the current requirement (a hot pair weighs 20, a pair whose
// left line holds a weight line that line's weight, any other its weight from CompareLines).
//
// The plain walk goes down the diagonal from the range's first pair; at each step it tries the
// pairs at most SkewTolerance lines off it, nearest first, the pair that skips left lines before
// the one that skips right lines, and the first pair whose run reaches the requirement is the sync
// point. Pairs whose first lines' keys part fail without a line being walked; the walk passes
// them in bulk yet counts them and reports progress as if it had tried each.
//
// Once the walk has spent about what an index of the line keys costs (SearchIndexAfter), the rest
// of the search goes through the index (see KeyIndex.h): step by step as the walk, it tries only
// the pairs whose keys may match over the run a sync point from there needs, in the walk's order,
// and skips the steps where neither line has a partner across. Both ways find the same sync point
// and report the same search positions.
//
// Pairs with an empty line depend on the other line alone: their kind and weight are worked out
// once per line.
#include <cstdint>
#include <vector>

#include "platform/Side.h"
#include "text/AlignedText.h"
#include "text/KeyIndex.h"
#include "text/LineCompare.h"
#include "text/LineKeys.h"
#include "text/ZeroedTable.h"

namespace duovex {

class TTextComparison;

// A run of Length pairs from left line Left and right line Right (0-based).
struct TSyncPoint {
  int Left = 0, Right = 0, Length = 0;
};

// The lines a search covers, both ends included (0-based; a side is done past its last).
struct TSearchRange {
  int LeftFirst = 0, RightFirst = 0, LeftLast = -1, RightLast = -1;
};

class TSyncSearch {
 public:
  // ownCompare: the owner's CompareLines and IsHotMatch are its own, so lines may be compared
  // with their known lengths and quick-rejected by their keys.
  TSyncSearch(TTextComparison& owner, bool ownCompare)
      : Owner(owner), OwnCompare(ownCompare), Keys(owner) {}
  TSyncSearch(const TSyncSearch&) = delete;
  TSyncSearch& operator=(const TSyncSearch&) = delete;

  // Before an alignment: keys by the owner's rules, empty tables.
  void Prepare();
  // Frees what the search keeps for the next alignment (line keys, their indexes).
  void Release();
  TKeyIndex& Index() { return Keys; }

  // The first sync point from range's first pair on, for the owner's CurrentMatch; false when
  // there is none or the search was cancelled.
  bool FindNextMatch(TSearchRange range, TSyncPoint& found);
  // A run from (left, right) within the last lines reaching the requirement: its length.
  bool TryMatch(int left, int right, int leftLast, int rightLast, int& length);
  // The kinds of the pairs of the last successful TryMatch, one per pair of the run.
  const std::vector<uint8_t>& MatchKinds() const { return RunKinds; }
  // The kind of a pair of present lines, and their lengths.
  TSyncKind CompareAt(int left, int right, int& leftLength, int& rightLength);

 private:
  using TLineText = TAlignedText::TLineText;
  struct TCandidates;
  TSyncKind CompareTexts(const TLineText& left, const TLineText& right, int& weight);
  // CompareTexts for left line leftLine and right line rightLine.
  TSyncKind CompareLinesAt(int leftLine, int rightLine, const TLineText& left,
                           const TLineText& right, int& weight);
  TSyncKind CompareWithEmpty(TZeroedTable<uint8_t>& known, int n, const TLineText& left,
                             const TLineText& right, int& weight);
  TSyncKind CompareBothEmpty(const TLineText& left, const TLineText& right, int& weight);
  // The kind and weight of left line left and right line right when either is empty and the
  // other's pair with an empty line is known already; their keys must be computed.
  bool KnownWithEmpty(int left, int right, TSyncKind& kind, int& weight) const;
  // The kind and weight a LeftVsEmpty or RightVsEmpty entry (not 0) holds.
  static TSyncKind KnownPair(uint8_t code, int& weight) {
    weight = (code - 1) % 4;
    return static_cast<TSyncKind>((code - 1) / 4);
  }
  // The first pair of a TryMatch from (left, right) fails by its keys: TryMatch would fail at
  // once. Inline, so that the plain walk's probes that part at their first pair cost no call.
  bool KeysPart(int left, int right, int leftLast, int rightLast) {
    const TKeyMode mode = Keys.Mode();
    return mode != kmNone && left <= leftLast && right <= rightLast &&
           !KeysMayMatch(Keys.KeyOf(sdLeft, left), Keys.KeyOf(sdRight, right), mode);
  }
  int SkipPartedProbes(TSearchRange range, int left, int right, int offset, int last);
  // FindNextMatch from its step at (left, right) on, trying only the pairs whose keys may match.
  bool FindIndexed(TSearchRange range, int left, int right, TSyncPoint& found);
  // The step's candidates, found through the index, tried in the plain walk's order.
  bool TryCandidates(TCandidates& candidates, TSearchRange range, int left, int right,
                     TSyncPoint& found);

  TTextComparison& Owner;
  const bool OwnCompare;
  TKeyIndex Keys;
  // Per line, 0 or 1 + 4 * kind + weight of the line's pair with an empty line (CompareWithEmpty);
  // the same for a pair of empty lines, 0 until it is known (CompareBothEmpty).
  TZeroedTable<uint8_t> LeftVsEmpty, RightVsEmpty;
  uint8_t BothEmpty = 0;
  // Pairs tried one by one in this alignment, a failed TryMatch counted as WalkedProbeCost more
  // (it walks lines, where most probes part by their keys: runs of blank lines that match the
  // other side's few blank ones are where the index pays off soonest).
  int64_t PlainProbes = 0;
  static constexpr int WalkedProbeCost = 8;
  // Kinds of the lines of the last successful TryMatch, one per line of the run. It grows with
  // the run, so no requirement or weight from the settings file can overrun it.
  std::vector<uint8_t> RunKinds;
};

}  // namespace duovex
