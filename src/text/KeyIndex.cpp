#include "text/KeyIndex.h"

#include <string_view>
#include <type_traits>

#include "text/TextComparison.h"

namespace duovex {

void TKeyIndex::Prepare(TKeyMode mode, TKeyStyle style) {
  // The keys stay while the rules keep them; the indexes cover the sides' lines as counted now.
  if (style != KeyStyle) {
    ClearKeys();
    KeyStyle = std::move(style);
  }
  EmptyLineKey = ComputeLineKey("", KeyStyle);
  Reset(false);
  KeyMode = mode;
}

void TKeyIndex::ClearKeys() {
  Keys.Left().Clear();
  Keys.Right().Clear();
}

void TKeyIndex::Reserve(int leftCount, int rightCount) {
  Keys.Left().Reserve(static_cast<size_t>(leftCount));
  Keys.Right().Reserve(static_cast<size_t>(rightCount));
}

void TKeyIndex::Release() {
  Keys.Left().Release();
  Keys.Right().Release();
  KeyStyle = TKeyStyle();
  Reset(true);
}

void TKeyIndex::Reset(bool release) {
  auto reset = [release](auto& table) {
    if (release)
      std::decay_t<decltype(table)>().swap(table);
    else
      table.clear();
  };
  for (int c = 0; c < RunClasses; ++c) {
    Codes.Left()[c] = TRunCodes();
    Codes.Right()[c] = TRunCodes();
    RightListsByClass[c] = TCodeLists();
  }
  reset(LeftPlans);
  reset(LeftPrefix);
  if (release)
    LeftWeight.Release();
  else
    LeftWeight.Clear();
  RunAcross = -1;
}

const TLineKey& TKeyIndex::ComputeKey(TSide side, int n) {
  TZeroedTable<TLineKey>& keys = Keys[side];
  if (keys.Size() <= static_cast<size_t>(n)) keys.Resize(GrownSize(keys, n));
  TLineKey& key = keys[static_cast<size_t>(n)];
  if (key.Full == 0) {
    const std::string_view text = side == sdLeft ? Owner.LeftLine(n) : Owner.RightLine(n);
    key = text.empty() ? EmptyLineKey : ComputeLineKey(text, KeyStyle);
  }
  return key;
}

int32_t TKeyIndex::ComputeLeftWeight(int n) {
  if (LeftWeight.Size() <= static_cast<size_t>(n)) LeftWeight.Resize(GrownSize(LeftWeight, n));
  int32_t weight = StoredWeight(LeftWeight[static_cast<size_t>(n)]);
  if (weight != WeightUnknown) return weight;
  weight = WeightNone;
  // An empty line holds none (blank and CR-ended runs are all empty lines).
  if (!KnownEmpty(sdLeft, n)) {
    const std::string_view text = Owner.LeftLine(n);
    for (const TLineWeight& w : Owner.Rules.Weights) {
      if (text.empty()) break;
      if (!w.Match.empty() && text.find(w.Match) != std::string_view::npos) {
        weight = w.Weight;
        break;
      }
    }
  }
  LeftWeight[static_cast<size_t>(n)] = WeightToStore(weight);
  return weight;
}

const TKeyIndex::TRunCodes* TKeyIndex::IndexOf(TSide side, int cls) {
  TRunCodes& index = Codes[side][cls];
  const int run = 1 << cls;
  if (index.Run == run) return &index;
  const int count = side == sdLeft ? Owner.LeftCount : Owner.RightCount;
  TRunCodes built;
  built.Run = run;
  built.Code.assign(static_cast<size_t>(count), WildCode);
  if (cls == 0) {
    // The lines' own buckets, the only pass over the keys.
    for (int n = 0; n < count; ++n) {
      Owner.ProgressStep();
      if (Owner.Cancel) return nullptr;
      const TLineKey& key = KeyOf(side, n);
      if (!KeyIsWild(key, KeyMode))
        built.Code[static_cast<size_t>(n)] = MixCode(KeyBucket(key, KeyMode), 0);
    }
  } else {
    // A run of 2h lines from n is the runs of h from n and from n + h: alike runs, alike codes.
    const TRunCodes* half = IndexOf(side, cls - 1);
    if (!half) return nullptr;
    const auto h = static_cast<size_t>(run / 2);
    for (size_t n = 0; n + static_cast<size_t>(run) <= static_cast<size_t>(count); ++n) {
      const uint32_t first = half->Code[n], second = half->Code[n + h];
      if (first != WildCode && second != WildCode)
        built.Code[n] = MixCode((static_cast<uint64_t>(first) << 32) | second, cls);
    }
  }
  for (size_t n = 0; n + static_cast<size_t>(run) <= static_cast<size_t>(count); ++n)
    if (built.Code[n] == WildCode) {
      built.HasWild = true;
      break;
    }
  index = std::move(built);
  return &index;
}

void TKeyIndex::FillLists(const TRunCodes& index, std::vector<int32_t> lines, TCodeLists& lists,
                          bool keepAll) {
  lists.RunCodes = &index;
  if (keepAll) lists.All = lines;
  // The non-wild lines stay in place, in order; the wild ones move to their own list.
  size_t kept = 0;
  bool sorted = true;
  for (const int32_t n : lines) {
    const uint32_t code = index.Code[static_cast<size_t>(n)];
    if (code == WildCode) {
      lists.Wild.push_back(n);
      continue;
    }
    // Runs of equal lines (blank ones) come sorted already: lines ascend within a code.
    sorted = sorted && (kept == 0 || index.Code[static_cast<size_t>(lines[kept - 1])] <= code);
    lines[kept++] = n;
  }
  lines.resize(kept);
  lists.CodeLine = std::move(lines);
  if (!sorted) {
    std::vector<std::pair<uint32_t, int32_t>> byCode;
    byCode.reserve(lists.CodeLine.size());
    for (const int32_t n : lists.CodeLine)
      byCode.emplace_back(index.Code[static_cast<size_t>(n)], n);
    std::sort(byCode.begin(), byCode.end());
    for (size_t t = 0; t < byCode.size(); ++t) lists.CodeLine[t] = byCode[t].second;
  }
}

std::pair<const int32_t*, const int32_t*> TKeyIndex::CodeRange(const TCodeLists& lists,
                                                               uint32_t code) {
  // CodeLine ascends by its lines' codes.
  struct TByCode {
    const std::vector<uint32_t>& Codes;
    bool operator()(int32_t line, uint32_t c) const { return Codes[static_cast<size_t>(line)] < c; }
    bool operator()(uint32_t c, int32_t line) const { return c < Codes[static_cast<size_t>(line)]; }
  };
  const int32_t* lines = lists.CodeLine.data();
  return std::equal_range(lines, lines + lists.CodeLine.size(), code,
                          TByCode{lists.RunCodes->Code});
}

const TKeyIndex::TCodeLists* TKeyIndex::RightListsOf(int cls) {
  TCodeLists& lists = RightListsByClass[cls];
  const TRunCodes* index = IndexOf(sdRight, cls);
  const TRunCodes* across = IndexOf(sdLeft, cls);
  if (!index || !across) return nullptr;
  if (!lists.RunCodes) {
    std::vector<int32_t> lines;
    for (int n = 0; n + index->Run <= Owner.RightCount; ++n) lines.push_back(n);
    FillLists(*index, std::move(lines), lists, across->HasWild);
  }
  return &lists;
}

namespace {

// Whether an index entry has any look-up partner in lists.
[[gnu::always_inline]] inline bool Partnered(uint32_t code, const TKeyIndex::TCodeLists& lists) {
  if (code == TKeyIndex::WildCode || !lists.Wild.empty()) return !lists.Empty();
  const auto range = TKeyIndex::CodeRange(lists, code);
  return range.first != range.second;
}

}  // namespace

const TKeyIndex::TLeftPlan* TKeyIndex::PlanLeft(int64_t target) {
  for (const TLeftPlan& plan : LeftPlans)
    if (plan.Target == target) return &plan;
  const auto count = static_cast<size_t>(Owner.LeftCount);
  // Every left line's key (the lines' own index), so that empty lines are known by them.
  if (!IndexOf(sdLeft, 0) || !FillLeftPrefix()) return nullptr;
  const int64_t goal = std::max<int64_t>(target, 1);
  // A sync point from any left line needs at least least lines, each across from a line that may
  // match it: when the right side has no run that long, none can be found.
  const int64_t least = LeastNeed(goal);
  if (least > static_cast<int64_t>(count) || least > RightRunAcross()) return BarrenPlan(target);
  TLeftPlan made;
  size_t classSize[RunClasses] = {};
  FillNeeds(made, goal, classSize);
  for (int c = 0; c < RunClasses; ++c) {
    if (classSize[c] == 0) continue;
    if (!IndexOf(sdLeft, c) || !RightListsOf(c)) return nullptr;
  }
  made.Target = target;
  // No left line has a partner across, so no right line has one either: the search at this
  // requirement can find nothing, and the plan keeps no tables.
  if (!FillNextLeft(made)) return BarrenPlan(target);
  FillLeftLists(made, classSize);
  FillNextRight(made);
  LeftPlans.push_back(std::move(made));
  return &LeftPlans.back();
}

bool TKeyIndex::FillLeftPrefix() {
  const auto count = static_cast<size_t>(Owner.LeftCount);
  std::vector<int64_t>& prefix = LeftPrefix;
  if (prefix.size() == count + 1) return true;
  prefix.assign(count + 1, 0);
  LeftMostWeight = 0;
  const TZeroedTable<TLineKey>& keys = Keys.Left();
  for (size_t n = 0; n < count; ++n) {
    Owner.ProgressStep();
    if (Owner.Cancel) {
      prefix.clear();
      return false;
    }
    const int32_t w = LeftWeightOf(static_cast<int>(n));
    const int64_t most = w != WeightNone ? w : keys[n].Empty ? 1 : 2;
    prefix[n + 1] = prefix[n] + std::max<int64_t>(most, 0);
    LeftMostWeight = std::max(LeftMostWeight, most);
  }
  return true;
}

void TKeyIndex::FillNeeds(TLeftPlan& plan, int64_t goal, size_t (&classSize)[RunClasses]) const {
  const std::vector<int64_t>& prefix = LeftPrefix;
  const size_t count = prefix.size() - 1;
  plan.Need.assign(count, NeverNeeded);
  size_t end = 1;
  for (size_t n = 0; n < count; ++n) {
    end = std::max(end, n + 1);
    // The prefix sums never fall, so the end of the run from n never comes before that from n - 1.
    while (end <= count && prefix[end] - prefix[n] < goal) ++end;
    if (end > count) continue;
    const auto need = static_cast<int32_t>(end - n);
    plan.Need[n] = need;
    ++classSize[ClassOf(need)];
  }
}

bool TKeyIndex::FillNextLeft(TLeftPlan& plan) const {
  const size_t count = plan.Need.size();
  plan.NextLeft.assign(count + 1, static_cast<int32_t>(count));
  // Runs of equal lines (blank ones) share their entries: the last look-up is kept.
  int lastClass = -1;
  uint32_t lastCode = 0;
  bool lastHas = false;
  for (size_t n = count; n-- > 0;) {
    const int cls = ClassOf(plan.Need[n]);
    bool has = false;
    if (cls != NoClass) {
      const uint32_t code = Codes.Left()[cls].Code[n];
      if (cls != lastClass || code != lastCode) {
        lastHas = Partnered(code, RightListsByClass[cls]);
        lastClass = cls;
        lastCode = code;
      }
      has = lastHas;
    }
    plan.NextLeft[n] = has ? static_cast<int32_t>(n) : plan.NextLeft[n + 1];
  }
  return plan.NextLeft[0] != static_cast<int32_t>(count);
}

void TKeyIndex::FillLeftLists(TLeftPlan& plan, const size_t (&classSize)[RunClasses]) {
  const size_t count = plan.Need.size();
  std::vector<int32_t> members[RunClasses];
  for (int c = 0; c < RunClasses; ++c) members[c].reserve(classSize[c]);
  for (size_t n = 0; n < count; ++n)
    if (const int cls = ClassOf(plan.Need[n]); cls != NoClass)
      members[cls].push_back(static_cast<int32_t>(n));
  for (int c = 0; c < RunClasses; ++c)
    if (!members[c].empty())
      FillLists(Codes.Left()[c], std::move(members[c]), plan.Lists[c], Codes.Right()[c].HasWild);
}

void TKeyIndex::FillNextRight(TLeftPlan& plan) const {
  const auto rightCount = static_cast<size_t>(Owner.RightCount);
  plan.NextRight.assign(rightCount + 1, static_cast<int32_t>(rightCount));
  for (size_t n = rightCount; n-- > 0;) {
    bool has = false;
    for (int c = 0; c < RunClasses && !has; ++c) {
      const TRunCodes& index = Codes.Right()[c];
      if (plan.Lists[c].Empty() || n + static_cast<size_t>(index.Run) > rightCount) continue;
      has = Partnered(index.Code[n], plan.Lists[c]);
    }
    plan.NextRight[n] = has ? static_cast<int32_t>(n) : plan.NextRight[n + 1];
  }
}

const TKeyIndex::TLeftPlan* TKeyIndex::BarrenPlan(int64_t target) {
  TLeftPlan barren;
  barren.Target = target;
  barren.Barren = true;
  LeftPlans.push_back(std::move(barren));
  return &LeftPlans.back();
}

int64_t TKeyIndex::LeastNeed(int64_t goal) const {
  const std::vector<int64_t>& prefix = LeftPrefix;
  const size_t count = prefix.size() - 1;
  // No run is shorter than the goal in lines of the heaviest weight.
  const int64_t bound = LeftMostWeight > 0 ? (goal + LeftMostWeight - 1) / LeftMostWeight : 1;
  int64_t least = INT64_MAX;
  size_t end = 1;
  for (size_t n = 0; n < count && least > bound; ++n) {
    end = std::max(end, n + 1);
    while (end <= count && prefix[end] - prefix[n] < goal) ++end;
    if (end > count) break;  // nor from any later line
    least = std::min<int64_t>(least, static_cast<int64_t>(end - n));
  }
  return least;
}

int64_t TKeyIndex::RightRunAcross() {
  if (RunAcross >= 0) return RunAcross;
  const TRunCodes* left = IndexOf(sdLeft, 0);
  const TRunCodes* right = IndexOf(sdRight, 0);
  if (!left || !right) return INT64_MAX;  // cancelled: the plan is not made anyway
  // Lines that may match share their bucket (so their code) unless either is wild.
  std::vector<uint32_t> codes;
  for (const uint32_t code : left->Code) {
    if (code == WildCode) return RunAcross = INT64_MAX;  // a wild left line may match any
    if (codes.empty() || codes.back() != code) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  int64_t run = 0, longest = 0;
  for (const uint32_t code : right->Code) {
    const bool across = code == WildCode || std::binary_search(codes.begin(), codes.end(), code);
    run = across ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return RunAcross = longest;
}

}  // namespace duovex
