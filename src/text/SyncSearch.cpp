#include "text/SyncSearch.h"

#include <algorithm>
#include <tuple>

#include "text/TextComparison.h"

namespace duovex {

void TSyncSearch::Prepare() {
  const TRulesObject& rules = Owner.Rules;
  Keys.Prepare(OwnCompare ? KeyModeOf(rules) : kmNone, KeyStyleOf(rules));
  LeftVsEmpty.Clear();
  RightVsEmpty.Clear();
  BothEmpty = 0;
  PlainProbes = 0;
}

void TSyncSearch::Release() {
  Keys.Release();
  LeftVsEmpty.Release();
  RightVsEmpty.Release();
  BothEmpty = 0;
  PlainProbes = 0;
}

TSyncKind TSyncSearch::CompareTexts(const TLineText& left, const TLineText& right, int& weight) {
  if (OwnCompare && left.Text && right.Text)
    return CompareLineTexts(Owner.Rules, left.Text, left.Length, right.Text, right.Length, weight);
  return Owner.CompareLines(TAlignedText::View(left), TAlignedText::View(right), weight);
}

TSyncKind TSyncSearch::CompareLinesAt(int leftLine, int rightLine, const TLineText& left,
                                      const TLineText& right, int& weight) {
  if (OwnCompare && left.Text && right.Text) {
    if (left.Length == 0 && right.Length == 0) return CompareBothEmpty(left, right, weight);
    if (left.Length == 0) return CompareWithEmpty(RightVsEmpty, rightLine, left, right, weight);
    if (right.Length == 0) return CompareWithEmpty(LeftVsEmpty, leftLine, left, right, weight);
  }
  return CompareTexts(left, right, weight);
}

bool TSyncSearch::KnownWithEmpty(int left, int right, TSyncKind& kind, int& weight) const {
  if (Keys.Mode() == kmNone) return false;  // no keys: nothing is known of the lines
  const TZeroedTable<uint8_t>* known;
  size_t n;
  const bool leftEmpty = Keys.StoredKeys(sdLeft)[left].Empty;
  if (leftEmpty && Keys.StoredKeys(sdRight)[right].Empty) {
    if (BothEmpty == 0) return false;
    kind = KnownPair(BothEmpty, weight);
    return true;
  }
  if (leftEmpty) {
    known = &RightVsEmpty;
    n = static_cast<size_t>(right);
  } else if (Keys.StoredKeys(sdRight)[right].Empty) {
    known = &LeftVsEmpty;
    n = static_cast<size_t>(left);
  } else {
    return false;
  }
  if (n >= known->Size() || (*known)[n] == 0) return false;
  kind = KnownPair((*known)[n], weight);
  return true;
}

// Against an empty line a pair's kind and weight depend on the other line alone, so each line's
// is worked out once (a run of blank lines meets the same lines again and again).
TSyncKind TSyncSearch::CompareWithEmpty(TZeroedTable<uint8_t>& known, int n, const TLineText& left,
                                        const TLineText& right, int& weight) {
  const auto i = static_cast<size_t>(n);
  if (known.Size() <= i) known.Resize(std::max(i + 1, 2 * known.Size()));
  if (known[i] != 0) return KnownPair(known[i], weight);
  const TSyncKind kind = CompareTexts(left, right, weight);
  known[i] = static_cast<uint8_t>(1 + 4 * kind + weight);
  return kind;
}

// Two empty lines are one pair, whatever their numbers: worked out once, and no line's entry is
// taken for it (a run of blank lines on both sides would fill the tables).
TSyncKind TSyncSearch::CompareBothEmpty(const TLineText& left, const TLineText& right,
                                        int& weight) {
  if (BothEmpty != 0) return KnownPair(BothEmpty, weight);
  const TSyncKind kind = CompareTexts(left, right, weight);
  BothEmpty = static_cast<uint8_t>(1 + 4 * kind + weight);
  return kind;
}

TSyncKind TSyncSearch::CompareAt(int left, int right, int& leftLength, int& rightLength) {
  const TLineText l = Owner.LeftAt(left), r = Owner.RightAt(right);
  leftLength = l.Length;
  rightLength = r.Length;
  int weight;
  return CompareLinesAt(left, right, l, r, weight);
}

bool TSyncSearch::FindNextMatch(TSearchRange range, TSyncPoint& found) {
  TTextComparison& owner = Owner;
  const int leftFirst = range.LeftFirst, rightFirst = range.RightFirst;
  const int leftLast = range.LeftLast, rightLast = range.RightLast;
  const int tolerance = owner.Rules.GetSkewTolerance();
  int64_t indexAfter = owner.SearchIndexAfter;
  if (indexAfter == -2) {
    // About what the index costs: a key for every line (by its bytes), the lists (by the lines).
    const int64_t bytes = (owner.LeftCache.Stream ? owner.LeftCache.Stream->Size() : 0) +
                          (owner.RightCache.Stream ? owner.RightCache.Stream->Size() : 0);
    indexAfter = 8 * (static_cast<int64_t>(owner.LeftCount) + owner.RightCount) + bytes / 8 + 65536;
  }
  if (Keys.Mode() == kmNone) indexAfter = -1;
  // One pair tried: true when a sync point starts there (in found).
  auto probe = [&](int pairLeft, int pairRight) {
    owner.SearchLeft = pairLeft;
    owner.SearchRight = pairRight;
    owner.ProgressStep();
    ++PlainProbes;
    if (KeysPart(pairLeft, pairRight, leftLast, rightLast)) return false;
    int length;
    if (TryMatch(pairLeft, pairRight, leftLast, rightLast, length)) {
      found = {pairLeft, pairRight, length};
      return true;
    }
    PlainProbes += WalkedProbeCost;
    return false;
  };
  // The step's lines, and how far off the diagonal its next probes are.
  int left = leftFirst, right = rightFirst, offset = 0;
  do {
    if (offset == 0 && indexAfter >= 0 && PlainProbes >= indexAfter)
      return FindIndexed(range, left, right, found);
    if (Keys.Mode() != kmNone && !owner.Cancel) {
      const int last = std::min(tolerance, std::max(left - leftFirst, right - rightFirst));
      offset = SkipPartedProbes(range, left, right, offset, last);
      if (offset > last) {
        offset = 0;
        if (left <= leftLast) ++left;
        if (right <= rightLast) ++right;
        continue;
      }
    }
    if (right - offset >= rightFirst && probe(left, right - offset)) return true;
    if (left - offset >= leftFirst && offset > 0 && probe(left - offset, right)) return true;
    ++offset;
    if (offset > tolerance || (left - offset < leftFirst && right - offset < rightFirst)) {
      offset = 0;
      if (left <= leftLast) ++left;
      if (right <= rightLast) ++right;
    }
  } while ((left <= leftLast || right <= rightLast) && !owner.Cancel);
  return false;
}

// The probes of the step at (left, right) from offset to last whose first pairs part by their
// keys, counted as FindNextMatch counts them, up to the first that may match or would report
// progress; returns the offset it stops at (last + 1 when all of them part). Both probes of an
// offset are skipped or neither.
int TSyncSearch::SkipPartedProbes(TSearchRange range, int left, int right, int offset, int last) {
  TTextComparison& owner = Owner;
  const TKeyMode mode = Keys.Mode();
  const bool leftIn = left <= range.LeftLast, rightIn = right <= range.RightLast;
  const TLineKey leftKey = leftIn ? Keys.KeyOf(sdLeft, left) : TLineKey();
  const TLineKey rightKey = rightIn ? Keys.KeyOf(sdRight, right) : TLineKey();
  // Counted here and stored once: stores to the members could alias the keys.
  const int room = owner.ProgressInterval - owner.ProgressCounter;  // probes before the next report
  int counted = 0, searchLeft = -1, searchRight = -1;
  for (; offset <= last; ++offset) {
    // Where both probes of each offset lie within the ranges, their lines are ones the walk has
    // passed, whose keys it made: they are read in place, two probes at a time.
    if (offset > 0 && leftIn && rightIn) {
      const int end = std::min({last, right - range.RightFirst, left - range.LeftFirst});
      const int from = offset;
      const TLineKey* rightKeys = Keys.StoredKeys(sdRight) + right;  // [-offset]: right - offset
      const TLineKey* leftKeys = Keys.StoredKeys(sdLeft) + left;     // [-offset]: left - offset
      while (offset <= end && counted + 2 < room) {
        const TLineKey &rightOff = rightKeys[-offset], &leftOff = leftKeys[-offset];
        if (rightOff.Full == 0 || leftOff.Full == 0 || KeysMayMatch(leftKey, rightOff, mode) ||
            KeysMayMatch(leftOff, rightKey, mode))
          break;  // the probes below look again
        counted += 2;
        ++offset;
      }
      if (offset > from) {
        searchLeft = left - (offset - 1);
        searchRight = right;
      }
      if (offset > last) break;
    }
    int probes = 0, pairLeft = -1, pairRight = -1;
    if (right - offset >= range.RightFirst) {
      if (leftIn && right - offset <= range.RightLast &&
          KeysMayMatch(leftKey, Keys.KeyOf(sdRight, right - offset), mode))
        break;
      ++probes;
      pairLeft = left;
      pairRight = right - offset;
    }
    if (offset > 0 && left - offset >= range.LeftFirst) {
      if (rightIn && left - offset <= range.LeftLast &&
          KeysMayMatch(Keys.KeyOf(sdLeft, left - offset), rightKey, mode))
        break;
      ++probes;
      pairLeft = left - offset;
      pairRight = right;
    }
    if (counted + probes >= room) break;
    counted += probes;
    if (probes > 0) {
      searchLeft = pairLeft;
      searchRight = pairRight;
    }
  }
  owner.ProgressCounter += counted;
  PlainProbes += counted;
  if (searchLeft >= 0) {
    owner.SearchLeft = searchLeft;
    owner.SearchRight = searchRight;
  }
  return offset;
}

namespace {

// Lines from a high bound down to a low one, of two ascending lists that hold no line twice.
struct TDescent {
  int Low = 0;
  const int32_t *FirstBegin = nullptr, *FirstEnd = nullptr;
  const int32_t *SecondBegin = nullptr, *SecondEnd = nullptr;

  // first and second: ascending lists; the lines above high are left out.
  void SetLists(const int32_t* first, const int32_t* firstEnd, const int32_t* second,
                const int32_t* secondEnd, int high, int low) {
    Low = low;
    FirstBegin = first;
    FirstEnd = std::upper_bound(first, firstEnd, high);
    SecondBegin = second;
    SecondEnd = std::upper_bound(second, secondEnd, high);
  }
  void SetNone() { FirstBegin = FirstEnd = SecondBegin = SecondEnd = nullptr; }
  // The current line, -1 when none is left.
  int Peek() const {
    const int a = FirstEnd > FirstBegin ? FirstEnd[-1] : -1;
    const int b = SecondEnd > SecondBegin ? SecondEnd[-1] : -1;
    const int line = std::max(a, b);
    return line >= Low ? line : -1;
  }
  void Pop() {
    if (FirstEnd > FirstBegin && (SecondEnd == SecondBegin || FirstEnd[-1] > SecondEnd[-1])) {
      --FirstEnd;
    } else {
      --SecondEnd;
    }
  }
};

// The lines across that a line whose index entry is code may pair with: one or two ascending
// lists.
struct TPartners {
  const int32_t *First = nullptr, *FirstEnd = nullptr, *Second = nullptr, *SecondEnd = nullptr;

  TPartners() = default;
  TPartners(uint32_t code, const TKeyIndex::TCodeLists& other) {
    if (code == TKeyIndex::WildCode) {
      First = other.All.data();
      FirstEnd = First + other.All.size();
    } else {
      std::tie(First, FirstEnd) = TKeyIndex::CodeRange(other, code);
      Second = other.Wild.data();
      SecondEnd = Second + other.Wild.size();
    }
  }
  // The candidates among them from high down to low.
  void LookUp(TDescent& descent, int high, int low) const {
    if (high < low)
      descent.SetNone();
    else
      descent.SetLists(First, FirstEnd, Second, SecondEnd, high, low);
  }
};

// The steps from (left, right) before the step's left line or right line reaches one with a
// partner across, which try nothing; INT64_MAX when neither side reaches one.
[[gnu::always_inline]] inline int64_t StepsToPartner(const TKeyIndex::TLeftPlan& plan,
                                                     TSearchRange range, int left, int right) {
  const auto leftAt = static_cast<size_t>(left), rightAt = static_cast<size_t>(right);
  const int64_t toLeft = left <= range.LeftLast && plan.NextLeft[leftAt] <= range.LeftLast
                             ? plan.NextLeft[leftAt] - left
                             : INT64_MAX;
  const int64_t toRight = right <= range.RightLast && plan.NextRight[rightAt] <= range.RightLast
                              ? plan.NextRight[rightAt] - right
                              : INT64_MAX;
  return std::min(toLeft, toRight);
}

}  // namespace

// The candidates of a step of FindIndexed: the right lines its left line may pair with, and for
// each run class the left lines its right line may pair with, each from the nearest down.
struct TSyncSearch::TCandidates {
  TCandidates(const TKeyIndex& keys, const TKeyIndex::TLeftPlan& plan, int tolerance)
      : Keys(keys), Plan(plan), Tolerance(tolerance) {}

  const TKeyIndex& Keys;
  const TKeyIndex::TLeftPlan& Plan;
  int Tolerance = 0;
  TDescent Rights, Lefts[TKeyIndex::RunClasses];
  // The last left line's partners: a run of equal lines (blank ones) has the same entries.
  int LastClass = -1;
  uint32_t LastCode = 0;
  TPartners LastPartners;

  // The pieces of a step, inlined into FindIndexed so that its state stays in registers.
  // The right lines within reach of the step's left line; past the right end, moves left on over
  // the left lines that would look up the same lines and find none.
  [[gnu::always_inline]] void LookUpRights(TSearchRange range, int& left, int right, int reach) {
    Rights.SetNone();
    if (left > range.LeftLast || Plan.Need[static_cast<size_t>(left)] == TKeyIndex::NeverNeeded)
      return;
    const int need = Plan.Need[static_cast<size_t>(left)];
    const int cls = TKeyIndex::ClassOf(need);
    const TKeyIndex::TRunCodes& codes = Keys.CodesOf(sdLeft, cls);
    if (left > range.LeftLast - need + 1) return;
    const uint32_t code = codes.Code[static_cast<size_t>(left)];
    if (cls != LastClass || code != LastCode) {
      LastPartners = TPartners(code, Keys.RightLists(cls));
      LastClass = cls;
      LastCode = code;
    }
    LastPartners.LookUp(Rights, std::min(right, range.RightLast - need + 1),
                        std::max(range.RightFirst, right - reach));
    // Past the right end, with the band at its widest, the steps of the left lines after with the
    // same entry and need look up the same lines across: none when this one finds none (the left
    // half of a blank run against the end of the other side).
    if (right > range.RightLast && reach == Tolerance && Rights.Peek() < 0) {
      while (left < range.LeftLast && Plan.Need[static_cast<size_t>(left) + 1] == need &&
             codes.Code[static_cast<size_t>(left) + 1] == code)
        ++left;
    }
  }
  // For each run class, the left lines within reach of the step's right line.
  [[gnu::always_inline]] void LookUpLefts(TSearchRange range, int left, int right, int reach) {
    for (int cls = 0; cls < TKeyIndex::RunClasses; ++cls) {
      Lefts[cls].SetNone();
      const TKeyIndex::TRunCodes& codes = Keys.CodesOf(sdRight, cls);
      if (Plan.Lists[cls].Empty() || right > range.RightLast - codes.Run + 1) continue;
      TPartners(codes.Code[static_cast<size_t>(right)], Plan.Lists[cls])
          .LookUp(Lefts[cls], std::min(left - 1, range.LeftLast - codes.Run + 1),
                  std::max(range.LeftFirst, left - reach));
    }
  }
  // The next candidate, nearest the diagonal first; at the same distance, the right line of the
  // step's left line. False when none is left.
  [[gnu::always_inline]] bool Next(int left, int right, int& pairLeft, int& pairRight) {
    const int rightLine = Rights.Peek();
    int leftLine = -1, from = 0;
    for (int cls = 0; cls < TKeyIndex::RunClasses; ++cls) {
      const int line = Lefts[cls].Peek();
      if (line > leftLine) {
        leftLine = line;
        from = cls;
      }
    }
    if (rightLine < 0 && leftLine < 0) return false;
    if (rightLine >= 0 && (leftLine < 0 || right - rightLine <= left - leftLine)) {
      Rights.Pop();
      pairLeft = left;
      pairRight = rightLine;
    } else {
      Lefts[from].Pop();
      pairLeft = leftLine;
      pairRight = right;
    }
    return true;
  }
};

// The step's candidates in the plain walk's order until one starts a sync point (in found).
[[gnu::always_inline]] inline bool TSyncSearch::TryCandidates(TCandidates& candidates,
                                                              TSearchRange range, int left,
                                                              int right, TSyncPoint& found) {
  TTextComparison& owner = Owner;
  const TKeyMode mode = Keys.Mode();
  int pairLeft, pairRight;
  while (candidates.Next(left, right, pairLeft, pairRight)) {
    owner.ProgressStep();
    // Too near the ends for the run the pair needs.
    const int need = candidates.Plan.Need[static_cast<size_t>(pairLeft)];
    if (pairLeft > range.LeftLast - need + 1 || pairRight > range.RightLast - need + 1) continue;
    // Keys that part within the pairs the run needs fail it before any line is walked.
    bool mayMatch = true;
    for (int t = 0, last = std::min(need, 64); t < last && mayMatch; ++t)
      mayMatch =
          KeysMayMatch(Keys.KeyOf(sdLeft, pairLeft + t), Keys.KeyOf(sdRight, pairRight + t), mode);
    if (!mayMatch) continue;
    owner.SearchLeft = pairLeft;
    owner.SearchRight = pairRight;
    int length;
    if (TryMatch(pairLeft, pairRight, range.LeftLast, range.RightLast, length)) {
      found = {pairLeft, pairRight, length};
      return true;
    }
    if (owner.Cancel) return false;
  }
  return false;
}

// The same walk as FindNextMatch, step by step from (left, right): of the pairs a step would try,
// only those whose keys may match over the run of pairs a sync point from there needs, found
// through the indexes, in the order FindNextMatch tries them (nearer the diagonal first; at the
// same distance, the pair of the step's left line).
bool TSyncSearch::FindIndexed(TSearchRange range, int left, int right, TSyncPoint& found) {
  TTextComparison& owner = Owner;
  const TKeyIndex::TLeftPlan* plan = Keys.PlanLeft(2 * static_cast<int64_t>(owner.CurrentMatch));
  if (!plan) return false;
  const bool inRange = left <= range.LeftLast || right <= range.RightLast;
  if (plan->Barren) {
    // Every step would skip to the ends.
    if (inRange && !owner.Cancel) owner.ProgressStep();
    return false;
  }
  TCandidates candidates(Keys, *plan, owner.Rules.GetSkewTolerance());
  while ((left <= range.LeftLast || right <= range.RightLast) && !owner.Cancel) {
    owner.ProgressStep();
    if (const int64_t skip = StepsToPartner(*plan, range, left, right); skip > 0) {
      if (left <= range.LeftLast)
        left += static_cast<int>(std::min<int64_t>(skip, range.LeftLast + 1 - left));
      if (right <= range.RightLast)
        right += static_cast<int>(std::min<int64_t>(skip, range.RightLast + 1 - right));
      continue;
    }
    // The pairs (left, right - k) and (left - k, right) for k up to reach.
    const int reach =
        std::min(candidates.Tolerance, std::max(left - range.LeftFirst, right - range.RightFirst));
    candidates.LookUpRights(range, left, right, reach);
    candidates.LookUpLefts(range, left, right, reach);
    if (TryCandidates(candidates, range, left, right, found)) return true;
    if (left <= range.LeftLast) ++left;
    if (right <= range.RightLast) ++right;
  }
  return false;
}

// A run of matching lines from (left, right) whose weights add up to twice the current
// requirement. Weights of 0 or below make the run longer; the kinds buffer grows with it.
bool TSyncSearch::TryMatch(int left, int right, int leftLast, int rightLast, int& length) {
  if (left > leftLast || right > rightLast) return false;
  TTextComparison& owner = Owner;
  const int64_t target = 2 * static_cast<int64_t>(owner.CurrentMatch);
  int64_t sum = 0;
  RunKinds.clear();
  for (;;) {
    if (Keys.Mode() != kmNone &&
        !KeysMayMatch(Keys.KeyOf(sdLeft, left), Keys.KeyOf(sdRight, right), Keys.Mode())) {
      RunKinds.push_back(skDifferent);
      return false;
    }
    int weight;
    TSyncKind kind;
    std::string_view leftText, rightText;
    if (!KnownWithEmpty(left, right, kind, weight)) {
      const TLineText leftLine = owner.LeftAt(left), rightLine = owner.RightAt(right);
      leftText = TAlignedText::View(leftLine);
      rightText = TAlignedText::View(rightLine);
      if (!leftText.data() || !rightText.data()) return false;
      kind = CompareLinesAt(left, right, leftLine, rightLine, weight);
    }
    RunKinds.push_back(kind);
    if (kind != skMatch && kind != skMinor) return false;
    // A pair known without its texts is compared by the owner's own rules: never hot.
    if (leftText.data() && owner.IsHotMatch(leftText, rightText)) {
      weight = 20;
    } else if (const int32_t w = Keys.LeftWeightOf(left); w != TKeyIndex::WeightNone) {
      weight = w;
    }
    sum += weight;
    if (sum >= target) {
      length = static_cast<int>(RunKinds.size());
      return true;
    }
    ++left;
    ++right;
    if (left > leftLast || right > rightLast) return false;
    // Weights of 0 or below can make a run of any length: it is progress like any pair tried.
    owner.ProgressStep();
    if (owner.Cancel) return false;
  }
}

}  // namespace duovex
