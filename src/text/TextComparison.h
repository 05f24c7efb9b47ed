#pragma once
// The alignment of two texts into rows. A row pairs a left and a right line or stands for a line
// of one side only; after a complete alignment every line of each side stands in exactly one row
// and the line numbers of each side increase from row to row.
//
// The alignment looks for sync points: runs of consecutive matching lines whose summed weight
// reaches the match requirement. It searches outward from the current pair within a band of
// SkewTolerance lines off the diagonal, aligns the gap before each sync point by recursing with
// half the requirement (0 pairs lines off one to one), and extends each sync point as far as lines
// keep matching.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "text/LineCompare.h"
#include "text/LineHandles.h"
#include "text/LineKeys.h"
#include "text/RulesObject.h"
#include "text/StreamCache.h"

namespace duovex {

// Edit marks of a row: what each side saves for it.
enum TRowMark : uint8_t {
  rmNone = 0,
  rmCopyRight = 1,
  rmCopyLeft = 2,
  rmDeleteLeft = 3,
  rmDeleteRight = 4
};

class TTextComparison;
// Progress of an alignment; setting cancel stops it at the next check.
using TSyncProgressEvent = std::function<void(
    TTextComparison& sender, int leftCount, int rightCount, int lastLeft, int lastRight,
    int searchLeft, int searchRight, int currentMatch, bool& cancel)>;

class TTextComparison {
 public:
  TTextComparison() : TTextComparison(true) {}
  virtual ~TTextComparison() = default;
  TTextComparison(const TTextComparison&) = delete;
  TTextComparison& operator=(const TTextComparison&) = delete;

  // Kind of a pair of lines under Rules; either may be null.
  virtual TSyncKind CompareLines(const char* left, const char* right, int& weight);
  // A true result gives the pair the weight 20 in a sync point search.
  virtual bool IsHotMatch(const char* left, const char* right);

  // Attach a side's stream (not owned; null for a side without a file). Discards the line tables.
  void AttachLeft(TStream* stream);
  void AttachRight(TStream* stream);
  TStream* LeftStream() const { return LeftCache.Stream; }
  TStream* RightStream() const { return RightCache.Stream; }

  // Aligns the whole texts. 0, or -1 when cancelled or when a side's text goes on past what its
  // cache can address (Complete is then false).
  int Synchronize();
  // Realigns so that the left line of row a and the right line of row b stand in one row. 0, or
  // -1 when cancelled, when a side was cut short or when either row lacks that line (the rows then
  // stay as they are).
  int LinkLines(int a, int b);
  // Writes side 1 (left) or 2 (right) as edited through the marks. A line of the side's own is
  // written as the bytes it was read from, terminator included; a line copied in is the other
  // side's bytes with the terminator of the line it replaces, or where it replaces none, that of
  // the nearest line above (at the top, the side's). 0, or -1 when the stream took fewer bytes
  // than were written.
  int SaveSide(int side, TStream& stream);
  // Where line n of side 1 or 2 lies in its stream: [Start, ContentEnd) its text, [ContentEnd,
  // End) its terminator (none for a piece of a longer line or an unended last line).
  struct TLineBytes {
    int64_t Start = 0, ContentEnd = 0, End = 0;
    bool Last = false;  // the side's last line
  };
  TLineBytes LineBytes(int side, int n);

  // Frees what the search keeps for the next alignment (line keys, their indexes); the rows stay.
  void ReleaseSearch();

  // Rows; texts are null and line numbers 0 where a row has no line on that side.
  int RowCount() const { return Rows.Count; }
  const char* LeftText(int row);
  const char* RightText(int row);
  int LeftLineNumber(int row) const { return Rows.Get(row).Left + 1; }
  int RightLineNumber(int row) const { return Rows.Get(row).Right + 1; }
  TSyncKind RowKind(int row) const { return static_cast<TSyncKind>(Rows.Get(row).Kind); }
  int RowMark(int row) const { return Rows.Get(row).Mark; }
  void SetRowMark(int row, int mark);
  void ClearRows();
  // The side's terminator as first detected (second character 0 when it has one).
  char DetectedTerm1(int side) const { return CacheOf(side).DetectedTerm1; }
  char DetectedTerm2(int side) const { return CacheOf(side).DetectedTerm2; }

  TStreamCache LeftCache, RightCache;
  TLineHandles LeftLines, RightLines;
  TLineControl Rows;
  // The last Synchronize or LinkLines placed every line of both sides: it was not cancelled and
  // neither side was cut short. An incomplete alignment is never a match.
  bool Complete = false;
  int MaxLineLength = 0;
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
  // a pair whose lines were walked in vain counts as more (see PlainProbes).
  // Both ways find the same sync points; the index pays off once the search has spent about as
  // much as it costs. 0: the index from the start; -1: never (the tests pin both ways).
  int64_t SearchIndexAfter = -2;  // -2: by the sides' line counts

 protected:
  // ownCompare: CompareLines and IsHotMatch are this class's own, so lines may be compared with
  // their known lengths and quick-rejected by their keys. A subclass that overrides either passes
  // false, and every pair then goes through the virtual CompareLines.
  explicit TTextComparison(bool ownCompare);

 private:
  struct TSyncPoint {
    int Left = 0, Right = 0, Length = 0;
  };
  // A line's text (null for none) and length.
  struct TLineText {
    const char* Text = nullptr;
    int Length = 0;
  };

  const TStreamCache& CacheOf(int side) const { return side == 1 ? LeftCache : RightCache; }
  const char* LeftLine(int n);
  const char* RightLine(int n);
  static TLineText LineAt(TStreamCache& cache, TLineHandles& lines, int n);
  // LineAt for a line of the chunk in use whose successor is known, measured from the two
  // positions; false for any other line.
  static bool LineInChunk(TStreamCache& cache, const TLineHandles& lines, int n, TLineText& line) {
    const int32_t position = lines.KnownPosition(n), next = lines.KnownPosition(n + 1);
    if (position < cache.FirstPos || next <= position || next - 1 > cache.LastPos ||
        cache.CurrentIndex == -1)
      return false;
    line.Text = cache.LinePtr(position);
    const int gap = next - position - 1;
    line.Length = line.Text[gap] == 0 ? gap : gap - 1;
    return true;
  }
  TLineText LeftAt(int n) { return LineAt(LeftCache, LeftLines, n); }
  TLineText RightAt(int n) { return LineAt(RightCache, RightLines, n); }
  TSyncKind CompareTexts(const TLineText& left, const TLineText& right, int& weight);
  // CompareTexts for left line a and right line b.
  TSyncKind CompareLinesAt(int a, int b, const TLineText& left, const TLineText& right,
                           int& weight);
  TSyncKind CompareWithEmpty(std::vector<uint8_t>& known, int n, const TLineText& left,
                             const TLineText& right, int& weight);
  // The kind and weight of left line a and right line b when either is empty and the other's
  // pair with an empty line is known already; their keys must be computed.
  bool KnownWithEmpty(int a, int b, TSyncKind& kind, int& weight) const;
  // The kind and weight a LeftVsEmpty or RightVsEmpty entry (not 0) holds.
  static TSyncKind KnownPair(uint8_t code, int& weight) {
    weight = (code - 1) % 4;
    return static_cast<TSyncKind>((code - 1) / 4);
  }
  void UpdateNoCompare();
  int InitialRequirement() const;
  // Reads both sides' lines and makes the rows of the lines they begin with alike; returns how
  // many. The rows stand when FinishCommonHead confirms them.
  int ReadLinesAlongHead(int m);
  int EqualStretch(int first, int known);
  int FinishCommonHead(int m, int head);
  void SyncRange(int lf, int ll, int rf, int rl, int m, bool linked);
  void PairOff(int lf, int ll, int rf, int rl);
  bool FindNextMatch(int i0, int j0, int ll, int rl, TSyncPoint& found);
  int SkipPartedProbes(int i0, int j0, int i, int j, int k, int last, int ll, int rl);
  // FindNextMatch from its step at (i, j) on, trying only the pairs whose keys may match.
  bool FindIndexed(int i0, int j0, int i, int j, int ll, int rl, TSyncPoint& found);
  // The weight the first weight line that left line n holds gives a pair, WeightNone for none.
  int32_t LeftWeightOf(int n);
  static constexpr int32_t WeightUnknown = INT32_MIN, WeightNone = INT32_MIN + 1;
  bool TryMatch(int a, int b, int ll, int rl, int& length);
  // The first pair of a TryMatch from (a, b) fails by its keys: TryMatch would fail at once.
  // Inline, so that the plain search's probes that part at their first pair cost no call.
  bool KeysPart(int a, int b, int ll, int rl) {
    return KeyMode != kmNone && a <= ll && b <= rl &&
           !KeysMayMatch(KeyOf(LeftKeys, true, a), KeyOf(RightKeys, false, b), KeyMode);
  }
  // The kind of a pair of present lines, and their lengths.
  TSyncKind CompareAt(int left, int right, int& leftLength, int& rightLength);
  // lengths: those of the row's lines where the caller knows them, -1 where not.
  void AddRow(int left, int right, TSyncKind kind, int leftLength = -1, int rightLength = -1);
  void AddComparedRow(int left, int right);
  void ProgressStep() {
    if (++ProgressCounter >= ProgressInterval) ReportProgress();
  }
  void ReportProgress();

  void PrepareKeys();
  const TLineKey& KeyOf(std::vector<TLineKey>& keys, bool left, int n) {
    auto i = static_cast<size_t>(n);
    if (i < keys.size() && keys[i].Full != 0) return keys[i];
    return ComputeKey(keys, left, n);
  }
  const TLineKey& ComputeKey(std::vector<TLineKey>& keys, bool left, int n);
  // The size a per-line table grows to for line n: it doubles, within its room while it has some,
  // so that it is not grown line by line yet holds pages only for the lines the search reached.
  template <typename T>
  static size_t GrownSize(const std::vector<T>& table, int n) {
    const size_t doubled = std::min(table.capacity(), 2 * table.size() + 64);
    return std::max(static_cast<size_t>(n) + 1, doubled);
  }
  // Line n's key is computed and says the line is empty.
  static bool KnownEmpty(const std::vector<TLineKey>& keys, int n) {
    const auto i = static_cast<size_t>(n);
    return i < keys.size() && keys[i].Full != 0 && keys[i].Empty;
  }

  // One side's lines by the buckets of the Run lines from each (see KeyBucket): the pairs of a
  // sync point of at least Run pairs can start only at two lines of the same Code, or where
  // either is wild (one of its Run lines is). Codes are hashes: lines of different runs may share
  // one, which costs a look-up a candidate the keys then reject.
  struct TKeyIndex {
    int Run = 0;
    std::vector<uint32_t> Code;  // per line, WildCode for a wild one (lines without Run lines
                                 // from them: unused)
    bool HasWild = false;        // a line with Run lines from it is wild
  };
  static constexpr uint32_t WildCode = 0;
  // The code of a run of class cls whose buckets (or halves' codes) make value; never WildCode.
  static uint32_t MixCode(uint64_t value, int cls) {
    const auto code =
        static_cast<uint32_t>(((value ^ static_cast<uint64_t>(cls)) * 0x9E3779B97F4A7C15ull) >> 32);
    return code == WildCode ? 1 : code;
  }
  // Some lines of a side for look-ups in a TKeyIndex: the non-wild ones by code (codes ascending,
  // lines ascending within a code), the wild ones, and all of them, ascending (kept only where the
  // other side has wild lines, whose look-ups take them all).
  struct TCodeLists {
    const TKeyIndex* Index = nullptr;  // null: not made
    std::vector<int32_t> CodeLine;
    std::vector<int32_t> Wild;
    std::vector<int32_t> All;
    bool Empty() const { return CodeLine.empty() && Wild.empty(); }
  };
  // The lines of lists' CodeLine with code.
  static std::pair<const int32_t*, const int32_t*> CodeRange(const TCodeLists& lists,
                                                             uint32_t code);
  // Runs of 1, 2, 4, 8 and 16 lines.
  static constexpr int RunClasses = 5;
  // The index of side (true: left) for run class cls, built on first use; null when cancelled
  // meanwhile.
  const TKeyIndex* IndexOf(bool left, int cls);
  // The right side's lines that have 1 << cls lines from them, built on first use.
  const TCodeLists* RightListsOf(int cls);
  // Lists of the index's lines among lines.
  static void FillLists(const TKeyIndex& index, std::vector<int32_t> lines, TCodeLists& lists,
                        bool keepAll);
  struct TLeftPlan;
  // The plan for target (twice the requirement), made on first use; null when cancelled meanwhile.
  const TLeftPlan* PlanLeft(int64_t target);
  // A plan for target under which no pair can start a sync point.
  const TLeftPlan* BarrenPlan(int64_t target);
  // The fewest lines a run from any left line needs for goal (by LeftPrefix); INT64_MAX for none.
  int64_t LeastNeed(int64_t goal) const;
  // The longest run of right lines each of which may match some left line (INT64_MAX when a left
  // line may match any), worked out once per alignment.
  int64_t RightRunAcross();
  void ClearKeys();
  // Empties the indexes, plans and per-line tables of the search (release: frees their memory).
  void ResetSearch(bool release);

  // Line keys, computed as the search first needs them (see LineKeys.h); only for this class's
  // own CompareLines.
  std::vector<TLineKey> LeftKeys, RightKeys;
  TKeyMode KeyMode = kmNone;
  const bool OwnCompare;
  TKeyStyle KeyStyle;
  TLineKey EmptyLineKey;  // an empty line's under KeyStyle
  TKeyIndex LeftIndex[RunClasses], RightIndex[RunClasses];
  TCodeLists RightLists[RunClasses];
  // The left lines by the pairs a sync point from each needs for Target: pair weights are known
  // from the left line alone (its weight line, else 1 for an empty line and at most 2).
  struct TLeftPlan {
    int64_t Target = -1;        // -1: none made
    bool Barren = false;        // no pair can start a sync point; the tables are empty
    std::vector<int32_t> Need;  // per line; NeverNeeded where no sync point can start
    TCodeLists Lists[RunClasses];
    // The first left (right) line from each on that has a line across its index entry may pair
    // with; the line count for none.
    std::vector<int32_t> NextLeft, NextRight;
  };
  // One for each requirement the search has met (each half the one before).
  std::deque<TLeftPlan> LeftPlans;
  // [n]: the most the pairs from left lines 0 .. n - 1 can weigh (weights below 0 as 0).
  std::vector<int64_t> LeftPrefix;
  int64_t LeftMostWeight = 0;  // the most one left line can weigh, by LeftPrefix
  static constexpr int32_t NeverNeeded = INT32_MAX;
  static constexpr int NoClass = -1;
  // The largest run class not above need; NoClass for NeverNeeded.
  static int ClassOf(int32_t need) {
    if (need == NeverNeeded) return NoClass;
    return std::min(RunClasses - 1,
                    static_cast<int>(std::bit_width(static_cast<uint32_t>(need))) - 1);
  }
  // Pairs tried one by one in this alignment, a failed TryMatch counted as WalkedProbeCost more
  // (it walks lines, where most probes part by their keys: runs of blank lines that match the
  // other side's few blank ones are where the index pays off soonest).
  int64_t PlainProbes = 0;
  static constexpr int WalkedProbeCost = 8;
  std::vector<int32_t> LeftWeight;  // by LeftWeightOf
  // Per line, 0 or 1 + 4 * kind + weight of the line's pair with an empty line (CompareWithEmpty).
  std::vector<uint8_t> LeftVsEmpty, RightVsEmpty;
  int64_t RunAcross = -1;  // by RightRunAcross; -1: not worked out yet
  // Kinds of the lines of the last successful TryMatch, one per line of the run. It grows with
  // the run, so no requirement or weight from the settings file can overrun it.
  std::vector<uint8_t> MatchKinds;
  std::vector<uint8_t> TrialKinds;
  // The search's first sync point is at the start (see ReadLinesAlongHead).
  bool HeadSynced = false;
};

}  // namespace duovex
