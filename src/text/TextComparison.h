#pragma once
// Two texts compared and aligned into rows: the owner of the sides' lines and rows (see
// AlignedText.h), the alignment of ranges of lines (RangeAlignment.h) and its sync point search
// (SyncSearch.h), with the rules, progress and cancel they share.
//
// The alignment looks for sync points: runs of consecutive matching lines whose summed weight
// reaches the match requirement. It searches outward from the current pair within a band of
// SkewTolerance lines off the diagonal, aligns the gap before each sync point by recursing with
// half the requirement (0 pairs lines off one to one), and extends each sync point as far as lines
// keep matching.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Side.h"
#include "text/AlignedText.h"
#include "text/LineCompare.h"
#include "text/RangeAlignment.h"
#include "text/RulesObject.h"
#include "text/StreamCache.h"
#include "text/SyncSearch.h"

namespace duovex {

class TTextComparison;
// Progress of an alignment; setting cancel stops it at the next check.
using TSyncProgressEvent = std::function<void(
    TTextComparison& sender, int leftCount, int rightCount, int lastLeft, int lastRight,
    int searchLeft, int searchRight, int currentMatch, bool& cancel)>;

class TTextComparison : public TAlignedText {
 public:
  TTextComparison() : TTextComparison(true) {}
  virtual ~TTextComparison() = default;

  // Kind of a pair of lines under Rules; either may be absent (a null data pointer).
  virtual TSyncKind CompareLines(std::string_view left, std::string_view right, int& weight);
  // A true result gives the pair the weight 20 in a sync point search.
  virtual bool IsHotMatch(std::string_view left, std::string_view right);

  // Attach a side's stream (not owned; null for a side without a file). Discards the line tables.
  void AttachLeft(TStream* stream);
  void AttachRight(TStream* stream);

  // Aligns the whole texts. 0, or -1 when cancelled or when a side's text goes on past what its
  // cache can address (Complete is then false).
  int Synchronize();
  // Realigns so that the left line of row a and the right line of row b stand in one row. 0, or
  // -1 when cancelled, when a side was cut short or when either row lacks that line (the rows then
  // stay as they are).
  int LinkLines(int a, int b);

  // Frees what the search keeps for the next alignment (line keys, their indexes); the rows stay.
  void ReleaseSearch();

  // One step of the alignment: progress is reported every ProgressInterval steps.
  void ProgressStep() {
    if (++ProgressCounter >= ProgressInterval) ReportProgress();
  }
  void ReportProgress();

  // The last Synchronize or LinkLines placed every line of both sides: it was not cancelled and
  // neither side was cut short. An incomplete alignment is never a match.
  bool Complete = false;
  bool NoCompare = true;
  TRulesObject Rules;
  TSyncProgressEvent OnProgress;
  int ProgressInterval = 128;
  bool Cancel = false;
  int LeftCount = 0, RightCount = 0;
  int LastLeft = 0, LastRight = 0;
  int SearchLeft = 0, SearchRight = 0;
  int CurrentMatch = 0;
  int ProgressCounter = 0;
  // Pairs the sync point search tries one by one, in one Synchronize or LinkLines, before it looks
  // the candidates up through an index of the line keys (built then, in one pass over both sides);
  // a pair whose lines were walked in vain counts as more.
  // Both ways find the same sync points; the index pays off once the search has spent about as
  // much as it costs. 0: the index from the start; -1: never (the tests pin both ways).
  int64_t SearchIndexAfter = -2;  // -2: by the sides' line counts

 protected:
  // ownCompare: CompareLines and IsHotMatch are this class's own, so lines may be compared with
  // their known lengths and quick-rejected by their keys. A subclass that overrides either passes
  // false, and every pair then goes through the virtual CompareLines.
  explicit TTextComparison(bool ownCompare);

 private:
  void UpdateNoCompare();
  int InitialRequirement() const;

  TSyncSearch Search;
  TRangeAlignment Alignment;
};

}  // namespace duovex
