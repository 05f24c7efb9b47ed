#pragma once
// The line keys of an alignment and the index the sync point search looks its candidates up in.
//
// Keys (see LineKeys.h) are computed as the search first needs them and stay while the rules keep
// their key style; the index covers the sides' lines as counted when it is built. For each run
// class c (runs of 1 << c lines: 1, 2, 4, 8, 16) every line of a side gets a code from the buckets
// of the run of lines from it: the pairs of a sync point of at least that many pairs can start
// only at two lines of the same code, or where either is wild (one of its run's lines is). Codes
// are hashes: lines of different runs may share one, which costs a look-up a candidate the keys
// then reject; a code is never WildCode. A run of 2h lines from n is the runs of h from n and from
// n + h, so each class is built from the one below it in one pass over its codes.
//
// A plan, one for each requirement the search meets (each half the one before), knows from the
// left lines alone how many pairs a sync point from each needs: a pair weighs at most what the
// left line's weight line gives it, else 1 for an empty line and 2 for any other. The left lines
// go by the class of their need into code lists, and for every line of each side the plan holds
// the first line from it on that has any partner across; the search skips the steps in between.
// When the right side has no run of lines that may match as long as the fewest pairs any sync
// point needs, or no left line has a partner, the plan is barren: no pair can start a sync point.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/Side.h"
#include "text/LineKeys.h"
#include "text/ZeroedTable.h"

namespace duovex {

class TTextComparison;

class TKeyIndex {
 public:
  // Runs of 1, 2, 4, 8 and 16 lines.
  static constexpr int RunClasses = 5;
  static constexpr uint32_t WildCode = 0;
  static constexpr int32_t NeverNeeded = INT32_MAX;
  static constexpr int NoClass = -1;
  static constexpr int32_t WeightUnknown = INT32_MIN, WeightNone = INT32_MIN + 1;

  // One side's codes for one run class.
  struct TRunCodes {
    int Run = 0;
    std::vector<uint32_t> Code;  // per line, WildCode for a wild one (lines without Run lines
                                 // from them: unused)
    bool HasWild = false;        // a line with Run lines from it is wild
  };
  // Some lines of a side for look-ups by code: the non-wild ones by code (codes ascending, lines
  // ascending within a code), the wild ones, and all of them, ascending (kept only where the other
  // side has wild lines, whose look-ups take them all).
  struct TCodeLists {
    const TRunCodes* RunCodes = nullptr;  // the codes the lists go by; null: not made
    std::vector<int32_t> CodeLine;
    std::vector<int32_t> Wild;
    std::vector<int32_t> All;
    bool Empty() const { return CodeLine.empty() && Wild.empty(); }
  };
  // The left lines by the pairs a sync point from each needs for Target.
  struct TLeftPlan {
    int64_t Target = -1;        // -1: none made
    bool Barren = false;        // no pair can start a sync point; the tables are empty
    std::vector<int32_t> Need;  // per line; NeverNeeded where no sync point can start
    TCodeLists Lists[RunClasses];
    // The first left (right) line from each on that has a line across its index entry may pair
    // with; the line count for none.
    std::vector<int32_t> NextLeft, NextRight;
  };

  // owner: the lines, rules, counts and progress of the alignment the keys are for.
  explicit TKeyIndex(TTextComparison& owner) : Owner(owner) {}
  TKeyIndex(const TKeyIndex&) = delete;
  TKeyIndex& operator=(const TKeyIndex&) = delete;

  // Before an alignment: keys are kept unless style differs from theirs; the indexes, plans and
  // per-line tables are emptied. mode kmNone: no keys are used.
  void Prepare(TKeyMode mode, TKeyStyle style);
  // Discards the keys (a side's lines changed).
  void ClearKeys();
  void Reserve(int leftCount, int rightCount);
  // Frees the keys, indexes, plans and tables.
  void Release();
  TKeyMode Mode() const { return KeyMode; }

  // Line n's key, computed on first use.
  const TLineKey& KeyOf(TSide side, int n) {
    TZeroedTable<TLineKey>& keys = Keys[side];
    const auto i = static_cast<size_t>(n);
    if (i < keys.Size() && keys[i].Full != 0) return keys[i];
    return ComputeKey(side, n);
  }
  // The side's keys as stored: entry n is line n's key when its Full is not 0.
  const TLineKey* StoredKeys(TSide side) const { return Keys[side].Data(); }
  // Line n's key is computed and says the line is empty.
  bool KnownEmpty(TSide side, int n) const {
    const TZeroedTable<TLineKey>& keys = Keys[side];
    const auto i = static_cast<size_t>(n);
    return i < keys.Size() && keys[i].Full != 0 && keys[i].Empty;
  }
  // The weight the first weight line that left line n holds gives a pair, WeightNone for none.
  int32_t LeftWeightOf(int n) {
    const auto i = static_cast<size_t>(n);
    if (i < LeftWeight.Size() && LeftWeight[i] != 0) return StoredWeight(LeftWeight[i]);
    return ComputeLeftWeight(n);
  }

  // The plan for target (twice the requirement), made on first use; null when cancelled meanwhile.
  const TLeftPlan* PlanLeft(int64_t target);
  // The side's codes for run class cls; built by the plans that use them.
  const TRunCodes& CodesOf(TSide side, int cls) const { return Codes[side][cls]; }
  // The right side's lines for run class cls; made by the plans that use them.
  const TCodeLists& RightLists(int cls) const { return RightListsByClass[cls]; }
  // The lines of lists' CodeLine with code.
  static std::pair<const int32_t*, const int32_t*> CodeRange(const TCodeLists& lists,
                                                             uint32_t code);
  // The largest run class not above need; NoClass for NeverNeeded.
  static int ClassOf(int32_t need) {
    if (need == NeverNeeded) return NoClass;
    return std::min(RunClasses - 1,
                    static_cast<int>(std::bit_width(static_cast<uint32_t>(need))) - 1);
  }

 private:
  const TLineKey& ComputeKey(TSide side, int n);
  int32_t ComputeLeftWeight(int n);
  // Empties the indexes, plans and per-line tables (release: frees their memory).
  void Reset(bool release);
  // The size a per-line table grows to for line n: it doubles, within its room while it has some,
  // so that it is not grown line by line yet holds pages only for the lines the search reached.
  template <typename T>
  static size_t GrownSize(const TZeroedTable<T>& table, int n) {
    const size_t doubled = std::min(table.Capacity(), 2 * table.Size() + 64);
    return std::max(static_cast<size_t>(n) + 1, doubled);
  }
  // The code of a run of class cls whose buckets (or halves' codes) make value; never WildCode.
  static uint32_t MixCode(uint64_t value, int cls) {
    const auto code =
        static_cast<uint32_t>(((value ^ static_cast<uint64_t>(cls)) * 0x9E3779B97F4A7C15ull) >> 32);
    return code == WildCode ? 1 : code;
  }
  // The codes of side for run class cls, built on first use; null when cancelled meanwhile.
  const TRunCodes* IndexOf(TSide side, int cls);
  // The right side's lines that have 1 << cls lines from them, made on first use.
  const TCodeLists* RightListsOf(int cls);
  // Lists of the index's lines among lines.
  static void FillLists(const TRunCodes& index, std::vector<int32_t> lines, TCodeLists& lists,
                        bool keepAll);
  // LeftPrefix for the left lines as counted; false when cancelled meanwhile.
  bool FillLeftPrefix();
  // The plan's Need for goal, and how many left lines fall in each run class.
  void FillNeeds(TLeftPlan& plan, int64_t goal, size_t (&classSize)[RunClasses]) const;
  // The plan's NextLeft; false when no left line has a partner.
  bool FillNextLeft(TLeftPlan& plan) const;
  // The plan's code lists of the left lines, then its NextRight.
  void FillLeftLists(TLeftPlan& plan, const size_t (&classSize)[RunClasses]);
  void FillNextRight(TLeftPlan& plan) const;
  // A plan for target under which no pair can start a sync point.
  const TLeftPlan* BarrenPlan(int64_t target);
  // The fewest lines a run from any left line needs for goal (by LeftPrefix); INT64_MAX for none.
  int64_t LeastNeed(int64_t goal) const;
  // The longest run of right lines each of which may match some left line (INT64_MAX when a left
  // line may match any), worked out once per alignment.
  int64_t RightRunAcross();

  TTextComparison& Owner;
  // Line keys, computed as the search first needs them; only for the comparison's own
  // CompareLines.
  TBySide<TZeroedTable<TLineKey>> Keys;
  TKeyMode KeyMode = kmNone;
  TKeyStyle KeyStyle;
  TLineKey EmptyLineKey;  // an empty line's under KeyStyle
  TBySide<std::array<TRunCodes, RunClasses>> Codes;
  TCodeLists RightListsByClass[RunClasses];
  // One for each requirement the search has met.
  std::deque<TLeftPlan> LeftPlans;
  // [n]: the most the pairs from left lines 0 .. n - 1 can weigh (weights below 0 as 0).
  std::vector<int64_t> LeftPrefix;
  int64_t LeftMostWeight = 0;  // the most one left line can weigh, by LeftPrefix
  // By LeftWeightOf, each weight stored as StoredWeight gives it back: 0 for WeightUnknown.
  TZeroedTable<uint32_t> LeftWeight;
  static int32_t StoredWeight(uint32_t stored) {
    return static_cast<int32_t>(stored ^ static_cast<uint32_t>(WeightUnknown));
  }
  static uint32_t WeightToStore(int32_t weight) {
    return static_cast<uint32_t>(weight) ^ static_cast<uint32_t>(WeightUnknown);
  }
  int64_t RunAcross = -1;  // by RightRunAcross; -1: not worked out yet
};

}  // namespace duovex
