#pragma once
// The alignment of ranges of lines into rows, appended to the owner's row table in line order.
//
// A range is aligned by sync points: runs of consecutive matching pairs whose summed weight
// reaches the requirement, found by the sync point search (see SyncSearch.h) from the range's
// first pair on. The lines before each sync point are aligned by recursing with half the
// requirement (none when the rules suppress recursion), the sync point's rows follow, and the
// rows go on down the diagonal for as long as lines keep matching; the range goes on from the
// first pair that does not. At requirement 0, or where either side of a range is empty, the lines
// are paired off one to one and the longer side's rest stands alone. Every line of both ranges
// ends in exactly one row, and each side's lines increase from row to row.
//
// Lines equal byte for byte match under every rules set, so while both sides begin alike their
// rows are made as the lines are read, while their chunks are still in memory; they stand when
// the run from the first pair reaches the requirement, as the search would have found it there.
//
// Where both ranges are long and each side's lines are drawn from a few texts only, runs of
// matching pairs arise by chance everywhere: a sync point tells nothing there, and the nearest one
// leaves many lines unpaired that could match. Such ranges are aligned by the longest common
// subsequence of their lines instead (see ShortestEdit.h), the lines between its pairs paired off.
#include <cstdint>
#include <vector>

#include "text/LineCompare.h"
#include "text/SyncSearch.h"

namespace duovex {

class TTextComparison;

class TRangeAlignment {
 public:
  // owner: the lines, rows, rules and progress; search: the owner's sync point search.
  // ownCompare: the owner compares lines by its own rules (lines equal byte for byte match).
  TRangeAlignment(TTextComparison& owner, TSyncSearch& search, bool ownCompare)
      : Owner(owner), Search(search), OwnCompare(ownCompare) {}
  TRangeAlignment(const TRangeAlignment&) = delete;
  TRangeAlignment& operator=(const TRangeAlignment&) = delete;

  // Rows for all lines of both sides (the owner's rows empty, the search prepared); counts the
  // sides' lines into the owner's LeftCount and RightCount.
  void AlignAll(int requirement);
  // Rows for the lines of both ranges (0-based, ends included); linked: their first lines make one
  // row.
  void SyncRange(int leftFirst, int leftLast, int rightFirst, int rightLast, int requirement,
                 bool linked);

  // Ranges of at least FewTextsLines lines on each side, each side's lines of at most FewTexts
  // texts, are aligned by their longest common subsequence.
  static constexpr int FewTexts = 16;
  static constexpr int FewTextsLines = 1000;

 private:
  // SyncRange by sync points.
  void SyncBySyncPoints(int leftFirst, int leftLast, int rightFirst, int rightLast, int requirement,
                        bool linked);
  // The rows of the ranges by their longest common subsequence; false (no rows made) when the
  // ranges are short or hold more texts than FewTexts.
  bool AlignFewTexts(int leftFirst, int leftLast, int rightFirst, int rightLast, bool linked);
  // The rows of the ranges from the longest common subsequence of their lines' codes; kinds: the
  // kind of each pair of texts, at left code * rightTexts + right code.
  void AddSubsequenceRows(int leftFirst, int leftLast, int rightFirst, int rightLast,
                          const std::vector<uint8_t>& leftCodes,
                          const std::vector<uint8_t>& rightCodes, const std::vector<uint8_t>& kinds,
                          int rightTexts);
  // Reads both sides' lines and makes the rows of the lines they begin with alike; returns how
  // many. The rows stand when FinishCommonHead confirms them.
  int ReadLinesAlongHead(int requirement);
  int EqualStretch(int first, int known);
  int FinishCommonHead(int requirement, int head);
  // Rows of the lines one to one, then of the longer range's rest.
  void PairOff(int leftFirst, int leftLast, int rightFirst, int rightLast);
  // lengths: those of the row's lines where the caller knows them, -1 where not.
  void AddRow(int left, int right, TSyncKind kind, int leftLength = -1, int rightLength = -1);
  void AddComparedRow(int left, int right);

  TTextComparison& Owner;
  TSyncSearch& Search;
  const bool OwnCompare;
  // The search's first sync point is at the start (see ReadLinesAlongHead).
  bool HeadSynced = false;
};

}  // namespace duovex
