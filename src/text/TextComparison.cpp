#include "text/TextComparison.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace duovex {

TTextComparison::TTextComparison(bool ownCompare)
    : LeftLines(&LeftCache), RightLines(&RightCache), OwnCompare(ownCompare) {
  LeftCache.Rules = &Rules;
  RightCache.Rules = &Rules;
  LeftCache.Attach(nullptr);
  RightCache.Attach(nullptr);
}

TSyncKind TTextComparison::CompareLines(const char* left, const char* right, int& weight) {
  return CompareLineTexts(Rules, left, right, weight);
}

bool TTextComparison::IsHotMatch(const char*, const char*) {
  return false;
}

void TTextComparison::AttachLeft(TStream* stream) {
  LeftCache.Rules = &Rules;
  LeftCache.Attach(stream);
  LeftLines.Clear();
  ClearKeys();
  UpdateNoCompare();
}

void TTextComparison::AttachRight(TStream* stream) {
  RightCache.Rules = &Rules;
  RightCache.Attach(stream);
  RightLines.Clear();
  ClearKeys();
  UpdateNoCompare();
}

void TTextComparison::UpdateNoCompare() {
  NoCompare = !LeftCache.Stream || !RightCache.Stream;
}

const char* TTextComparison::LeftLine(int n) {
  return n < 0 ? nullptr : LeftCache.LinePtr(LeftLines.Position(n));
}
const char* TTextComparison::RightLine(int n) {
  return n < 0 ? nullptr : RightCache.LinePtr(RightLines.Position(n));
}

// The next line starts right after a line's NUL, or one byte later when the NUL is followed by the
// second character of a terminator pair (never a NUL), so a line whose successor is known is
// measured without a walk.
TTextComparison::TLineText TTextComparison::LineAt(TStreamCache& cache, TLineHandles& lines,
                                                   int n) {
  TLineText line;
  if (n < 0) return line;
  const int32_t next = lines.KnownPosition(n + 1);
  const int32_t position = lines.Position(n);
  line.Text = cache.LinePtr(position);
  if (!line.Text) return line;
  if (next > position && next - 1 <= cache.LastPos) {
    const int gap = next - position - 1;
    line.Length = line.Text[gap] == 0 ? gap : gap - 1;
  } else {
    line.Length = static_cast<int>(std::strlen(line.Text));
  }
  return line;
}

TSyncKind TTextComparison::CompareTexts(const TLineText& left, const TLineText& right,
                                        int& weight) {
  if (OwnCompare && left.Text && right.Text)
    return CompareLineTexts(Rules, left.Text, left.Length, right.Text, right.Length, weight);
  return CompareLines(left.Text, right.Text, weight);
}

TSyncKind TTextComparison::CompareLinesAt(int a, int b, const TLineText& left,
                                          const TLineText& right, int& weight) {
  if (OwnCompare && left.Text && right.Text) {
    if (left.Length == 0) return CompareWithEmpty(RightVsEmpty, b, left, right, weight);
    if (right.Length == 0) return CompareWithEmpty(LeftVsEmpty, a, left, right, weight);
  }
  return CompareTexts(left, right, weight);
}

bool TTextComparison::KnownWithEmpty(int a, int b, TSyncKind& kind, int& weight) const {
  if (KeyMode == kmNone) return false;  // no keys: nothing is known of the lines
  const std::vector<uint8_t>* known;
  size_t n;
  if (LeftKeys[static_cast<size_t>(a)].Empty) {
    known = &RightVsEmpty;
    n = static_cast<size_t>(b);
  } else if (RightKeys[static_cast<size_t>(b)].Empty) {
    known = &LeftVsEmpty;
    n = static_cast<size_t>(a);
  } else {
    return false;
  }
  if (n >= known->size() || (*known)[n] == 0) return false;
  kind = KnownPair((*known)[n], weight);
  return true;
}

// Against an empty line a pair's kind and weight depend on the other line alone, so each line's
// is worked out once (a run of blank lines meets the same lines again and again).
TSyncKind TTextComparison::CompareWithEmpty(std::vector<uint8_t>& known, int n,
                                            const TLineText& left, const TLineText& right,
                                            int& weight) {
  const auto i = static_cast<size_t>(n);
  if (known.size() <= i) known.resize(std::max(i + 1, 2 * known.size()), 0);
  if (known[i] != 0) return KnownPair(known[i], weight);
  const TSyncKind kind = CompareTexts(left, right, weight);
  known[i] = static_cast<uint8_t>(1 + 4 * kind + weight);
  return kind;
}

const char* TTextComparison::LeftText(int row) {
  return LeftLine(Rows.Get(row).Left);
}
const char* TTextComparison::RightText(int row) {
  return RightLine(Rows.Get(row).Right);
}

void TTextComparison::SetRowMark(int row, int mark) {
  TSyncRow r = Rows.Get(row);
  r.Mark = static_cast<uint8_t>(mark);
  Rows.Put(row, r);
}

void TTextComparison::ClearRows() {
  Rows.Clear();
  MaxLineLength = 0;
}

int TTextComparison::InitialRequirement() const {
  return NoCompare ? 0 : Rules.GetInitialMatch();
}

void TTextComparison::ClearKeys() {
  LeftKeys.clear();
  RightKeys.clear();
}

void TTextComparison::PrepareKeys() {
  const TKeyMode mode = OwnCompare ? KeyModeOf(Rules) : kmNone;
  TKeyStyle style = KeyStyleOf(Rules);
  // The keys stay while the rules keep them; the indexes cover the sides' lines as counted now.
  if (style != KeyStyle) {
    ClearKeys();
    KeyStyle = std::move(style);
  }
  EmptyLineKey = ComputeLineKey("", KeyStyle);
  ResetSearch(false);
  KeyMode = mode;
}

void TTextComparison::ReleaseSearch() {
  std::vector<TLineKey>().swap(LeftKeys);
  std::vector<TLineKey>().swap(RightKeys);
  KeyStyle = TKeyStyle();
  ResetSearch(true);
}

void TTextComparison::ResetSearch(bool release) {
  auto reset = [release](auto& table) {
    if (release)
      std::decay_t<decltype(table)>().swap(table);
    else
      table.clear();
  };
  for (int c = 0; c < RunClasses; ++c) {
    LeftIndex[c] = TKeyIndex();
    RightIndex[c] = TKeyIndex();
    RightLists[c] = TCodeLists();
  }
  reset(LeftPlans);
  reset(LeftPrefix);
  reset(LeftWeight);
  reset(LeftVsEmpty);
  reset(RightVsEmpty);
  RunAcross = -1;
  PlainProbes = 0;
}

const TLineKey& TTextComparison::ComputeKey(std::vector<TLineKey>& keys, bool left, int n) {
  if (keys.size() <= static_cast<size_t>(n)) keys.resize(GrownSize(keys, n));
  TLineKey& key = keys[static_cast<size_t>(n)];
  if (key.Full == 0) {
    const char* text = left ? LeftLine(n) : RightLine(n);
    key = text[0] == 0 ? EmptyLineKey : ComputeLineKey(text, KeyStyle);
  }
  return key;
}

const TTextComparison::TKeyIndex* TTextComparison::IndexOf(bool left, int cls) {
  TKeyIndex& index = (left ? LeftIndex : RightIndex)[cls];
  const int run = 1 << cls;
  if (index.Run == run) return &index;
  const int count = left ? LeftCount : RightCount;
  TKeyIndex built;
  built.Run = run;
  built.Code.assign(static_cast<size_t>(count), WildCode);
  if (cls == 0) {
    // The lines' own buckets, the only pass over the keys.
    std::vector<TLineKey>& keys = left ? LeftKeys : RightKeys;
    for (int n = 0; n < count; ++n) {
      ProgressStep();
      if (Cancel) return nullptr;
      const TLineKey& key = KeyOf(keys, left, n);
      if (!KeyIsWild(key, KeyMode))
        built.Code[static_cast<size_t>(n)] = MixCode(KeyBucket(key, KeyMode), 0);
    }
  } else {
    // A run of 2h lines from n is the runs of h from n and from n + h: alike runs, alike codes.
    const TKeyIndex* half = IndexOf(left, cls - 1);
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

void TTextComparison::FillLists(const TKeyIndex& index, std::vector<int32_t> lines,
                                TCodeLists& lists, bool keepAll) {
  lists.Index = &index;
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

std::pair<const int32_t*, const int32_t*> TTextComparison::CodeRange(const TCodeLists& lists,
                                                                     uint32_t code) {
  // CodeLine ascends by its lines' codes.
  struct TByCode {
    const std::vector<uint32_t>& Codes;
    bool operator()(int32_t line, uint32_t c) const { return Codes[static_cast<size_t>(line)] < c; }
    bool operator()(uint32_t c, int32_t line) const { return c < Codes[static_cast<size_t>(line)]; }
  };
  const int32_t* lines = lists.CodeLine.data();
  return std::equal_range(lines, lines + lists.CodeLine.size(), code, TByCode{lists.Index->Code});
}

const TTextComparison::TCodeLists* TTextComparison::RightListsOf(int cls) {
  TCodeLists& lists = RightLists[cls];
  const TKeyIndex* index = IndexOf(false, cls);
  const TKeyIndex* across = IndexOf(true, cls);
  if (!index || !across) return nullptr;
  if (!lists.Index) {
    std::vector<int32_t> lines;
    for (int n = 0; n + index->Run <= RightCount; ++n) lines.push_back(n);
    FillLists(*index, std::move(lines), lists, across->HasWild);
  }
  return &lists;
}

const TTextComparison::TLeftPlan* TTextComparison::PlanLeft(int64_t target) {
  for (const TLeftPlan& plan : LeftPlans)
    if (plan.Target == target) return &plan;
  TLeftPlan made;
  const auto count = static_cast<size_t>(LeftCount);
  // Every left line's key (the lines' own index), so that empty lines are known by them.
  if (!IndexOf(true, 0)) return nullptr;
  std::vector<int64_t>& prefix = LeftPrefix;
  if (prefix.size() != count + 1) {
    prefix.assign(count + 1, 0);
    LeftMostWeight = 0;
    for (size_t n = 0; n < count; ++n) {
      ProgressStep();
      if (Cancel) {
        prefix.clear();
        return nullptr;
      }
      const int32_t w = LeftWeightOf(static_cast<int>(n));
      const int64_t most = w != WeightNone ? w : LeftKeys[n].Empty ? 1 : 2;
      prefix[n + 1] = prefix[n] + std::max<int64_t>(most, 0);
      LeftMostWeight = std::max(LeftMostWeight, most);
    }
  }
  const int64_t goal = std::max<int64_t>(target, 1);
  // A sync point from any left line needs at least least lines, each across from a line that may
  // match it: when the right side has no run that long, none can be found.
  const int64_t least = LeastNeed(goal);
  if (least > static_cast<int64_t>(count) || least > RightRunAcross()) {
    return BarrenPlan(target);
  }
  made.Need.assign(count, NeverNeeded);
  size_t classSize[RunClasses] = {};
  size_t end = 1;
  for (size_t n = 0; n < count; ++n) {
    end = std::max(end, n + 1);
    // The prefix sums never fall, so the end of the run from n never comes before that from n - 1.
    while (end <= count && prefix[end] - prefix[n] < goal) ++end;
    if (end > count) continue;
    const auto need = static_cast<int32_t>(end - n);
    made.Need[n] = need;
    ++classSize[ClassOf(need)];
  }
  for (int c = 0; c < RunClasses; ++c) {
    if (classSize[c] == 0) continue;
    if (!IndexOf(true, c) || !RightListsOf(c)) return nullptr;
  }
  // Whether an index entry has any look-up partner in lists.
  auto partnered = [](uint32_t code, const TCodeLists& lists) {
    if (code == WildCode || !lists.Wild.empty()) return !lists.Empty();
    const auto range = CodeRange(lists, code);
    return range.first != range.second;
  };
  made.NextLeft.assign(count + 1, static_cast<int32_t>(count));
  // Runs of equal lines (blank ones) share their entries: the last look-up is kept.
  int lastClass = -1;
  uint32_t lastCode = 0;
  bool lastHas = false;
  for (size_t n = count; n-- > 0;) {
    const int cls = ClassOf(made.Need[n]);
    bool has = false;
    if (cls != NoClass) {
      const uint32_t code = LeftIndex[cls].Code[n];
      if (cls != lastClass || code != lastCode) {
        lastHas = partnered(code, RightLists[cls]);
        lastClass = cls;
        lastCode = code;
      }
      has = lastHas;
    }
    made.NextLeft[n] = has ? static_cast<int32_t>(n) : made.NextLeft[n + 1];
  }
  made.Target = target;
  if (made.NextLeft[0] == static_cast<int32_t>(count)) {
    // No left line has a partner across, so no right line has one either: the search at this
    // requirement can find nothing, and the plan keeps no tables.
    return BarrenPlan(target);
  }
  std::vector<int32_t> members[RunClasses];
  for (int c = 0; c < RunClasses; ++c) members[c].reserve(classSize[c]);
  for (size_t n = 0; n < count; ++n)
    if (const int cls = ClassOf(made.Need[n]); cls != NoClass)
      members[cls].push_back(static_cast<int32_t>(n));
  for (int c = 0; c < RunClasses; ++c)
    if (!members[c].empty())
      FillLists(LeftIndex[c], std::move(members[c]), made.Lists[c], RightIndex[c].HasWild);
  const auto rightCount = static_cast<size_t>(RightCount);
  made.NextRight.assign(rightCount + 1, static_cast<int32_t>(rightCount));
  for (size_t n = rightCount; n-- > 0;) {
    bool has = false;
    for (int c = 0; c < RunClasses && !has; ++c) {
      const TKeyIndex& index = RightIndex[c];
      if (made.Lists[c].Empty() || n + static_cast<size_t>(index.Run) > rightCount) continue;
      has = partnered(index.Code[n], made.Lists[c]);
    }
    made.NextRight[n] = has ? static_cast<int32_t>(n) : made.NextRight[n + 1];
  }
  LeftPlans.push_back(std::move(made));
  return &LeftPlans.back();
}

const TTextComparison::TLeftPlan* TTextComparison::BarrenPlan(int64_t target) {
  TLeftPlan barren;
  barren.Target = target;
  barren.Barren = true;
  LeftPlans.push_back(std::move(barren));
  return &LeftPlans.back();
}

int64_t TTextComparison::LeastNeed(int64_t goal) const {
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

int64_t TTextComparison::RightRunAcross() {
  if (RunAcross >= 0) return RunAcross;
  const TKeyIndex* left = IndexOf(true, 0);
  const TKeyIndex* right = IndexOf(false, 0);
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

int32_t TTextComparison::LeftWeightOf(int n) {
  if (LeftWeight.size() <= static_cast<size_t>(n))
    LeftWeight.resize(GrownSize(LeftWeight, n), WeightUnknown);
  int32_t& weight = LeftWeight[static_cast<size_t>(n)];
  // An empty line holds none (blank and CR-ended runs are all empty lines).
  if (weight == WeightUnknown && KnownEmpty(LeftKeys, n)) weight = WeightNone;
  if (weight == WeightUnknown) {
    weight = WeightNone;
    const char* text = LeftLine(n);
    for (const TLineWeight& w : Rules.Weights) {
      if (text[0] == 0) break;
      if (!w.Match.empty() && std::strstr(text, w.Match.c_str())) {
        weight = w.Weight;
        break;
      }
    }
  }
  return weight;
}

int TTextComparison::Synchronize() {
  ClearRows();
  ProgressCounter = 0;
  Cancel = false;
  Complete = false;
  PrepareKeys();
  const int m = InitialRequirement();
  int head = ReadLinesAlongHead(m);
  LeftCount = LeftLines.LineCount();
  RightCount = RightLines.LineCount();
  LeftKeys.reserve(static_cast<size_t>(LeftCount));
  RightKeys.reserve(static_cast<size_t>(RightCount));
  if (head > 0) head = FinishCommonHead(m, head);
  SyncRange(head, LeftCount - 1, head, RightCount - 1, m, false);
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

// The search tries the pair (0, 0) first. When its run reaches the requirement it is the first sync
// point, and the rows go down the diagonal for as long as lines keep matching; from the first pair
// that does not, the search goes on as from the start of a range. Lines equal byte for byte match
// under every rules set, so while both sides begin alike their rows are made as the lines are
// read, while their chunks are still in memory, and the search starts after them.
int TTextComparison::ReadLinesAlongHead(int m) {
  constexpr int batch = 64;  // lines read on each side before they are compared
  HeadSynced = false;
  if (!OwnCompare || m == 0) return 0;
  int head = 0;
  for (int upTo = batch;; upTo += batch) {
    LeftLines.Handle(upTo);
    RightLines.Handle(upTo);
    const int known = std::min(LeftLines.Count, RightLines.Count);
    while (head < known) {
      if (const int equal = EqualStretch(head, known)) {
        head += equal;
        continue;
      }
      TLineText l, r;
      if (!LineInChunk(LeftCache, LeftLines, head, l)) l = LeftAt(head);
      if (!LineInChunk(RightCache, RightLines, head, r)) r = RightAt(head);
      if (l.Length != r.Length || std::memcmp(l.Text, r.Text, static_cast<size_t>(l.Length)) != 0)
        break;
      Rows.Add({head, head, skMatch, rmNone});
      MaxLineLength = std::max(MaxLineLength, l.Length);
      ++head;
    }
    if (head > 0 && upTo == batch) {
      // A run that reaches the requirement within the lines read so far does so whatever follows.
      const int saved = CurrentMatch;
      CurrentMatch = m;
      int length;
      HeadSynced = TryMatch(0, 0, LeftLines.Count - 1, RightLines.Count - 1, length);
      CurrentMatch = saved;
    }
    if (head < known || known <= upTo) break;
  }
  return head;
}

// Lines from first on that lie alike on both sides (each as far from the first as its partner) in
// the chunks in use, with their successors known, are equal when their bytes are, terminators
// included: they are compared at once and their rows made. Returns how many; 0 when the bytes
// differ or no line after first is laid out alike.
int TTextComparison::EqualStretch(int first, int known) {
  int leftRun, rightRun;
  const int32_t* left = LeftLines.KnownRun(first, leftRun);
  const int32_t* right = RightLines.KnownRun(first, rightRun);
  if (!left || !right || left[0] < LeftCache.FirstPos || right[0] < RightCache.FirstPos ||
      LeftCache.CurrentIndex == -1 || RightCache.CurrentIndex == -1)
    return 0;
  // Lines first + k for k < count, each with its successor in the run.
  const int limit = std::min({known - first, leftRun - 1, rightRun - 1});
  const int32_t left0 = left[0], right0 = right[0];
  const int32_t leftRoom = LeftCache.LastPos - left0, rightRoom = RightCache.LastPos - right0;
  int count = 0;
  for (; count < limit; ++count) {
    const int32_t next = left[count + 1] - left0;
    if (next != right[count + 1] - right0 || next - 1 > leftRoom || next - 1 > rightRoom) break;
  }
  if (count == 0) return 0;
  const char* text = LeftCache.LinePtr(left0);
  if (std::memcmp(text, RightCache.LinePtr(right0), static_cast<size_t>(left[count] - left0)) != 0)
    return 0;
  for (int k = 0; k < count; ++k) {
    const int gap = left[k + 1] - left[k] - 1;
    MaxLineLength = std::max(MaxLineLength, text[left[k] - left0 + gap] == 0 ? gap : gap - 1);
    Rows.Add({first + k, first + k, skMatch, rmNone});
  }
  return count;
}

// Confirms the rows of the head and adds those of the lines after it that still match; returns
// where the search goes on (0 when the first sync point is not at the start after all).
int TTextComparison::FinishCommonHead(int m, int head) {
  if (!HeadSynced) {
    const int saved = CurrentMatch;
    CurrentMatch = m;
    int length;
    HeadSynced = TryMatch(0, 0, LeftCount - 1, RightCount - 1, length);
    CurrentMatch = saved;
    if (!HeadSynced) {
      ClearRows();
      return 0;
    }
  }
  // Progress over the rows made while reading, as if they were made now; a cancel keeps the rows
  // up to the one it came at.
  for (int r = 0; r < head;) {
    const int steps = std::max(1, ProgressInterval - ProgressCounter);  // to the next report
    if (steps > head - r) {
      ProgressCounter += head - r;
      break;
    }
    r += steps;
    LastLeft = LastRight = r - 1;
    ReportProgress();
    if (Cancel) {
      Rows.Truncate(r - 1);
      return r;
    }
  }
  LastLeft = LastRight = head - 1;
  int a = head;
  for (; a < LeftCount && a < RightCount && !Cancel; ++a) {
    int leftLength, rightLength;
    const TSyncKind kind = CompareAt(a, a, leftLength, rightLength);
    if (kind != skMatch && kind != skMinor) break;
    AddRow(a, a, kind, leftLength, rightLength);
  }
  return a;
}

void TTextComparison::ReportProgress() {
  ProgressCounter = 0;
  if (OnProgress)
    OnProgress(*this, LeftCount, RightCount, LastLeft, LastRight, SearchLeft, SearchRight,
               CurrentMatch, Cancel);
}

TSyncKind TTextComparison::CompareAt(int left, int right, int& leftLength, int& rightLength) {
  const TLineText l = LeftAt(left), r = RightAt(right);
  leftLength = l.Length;
  rightLength = r.Length;
  int weight;
  return CompareLinesAt(left, right, l, r, weight);
}

void TTextComparison::AddComparedRow(int left, int right) {
  int leftLength, rightLength;
  TSyncKind kind = CompareAt(left, right, leftLength, rightLength);
  AddRow(left, right, kind, leftLength, rightLength);
}

void TTextComparison::AddRow(int left, int right, TSyncKind kind, int leftLength, int rightLength) {
  TSyncRow row;
  row.Left = left;
  row.Right = right;
  row.Kind = NoCompare ? skMatch : kind;
  if (left >= 0 && leftLength < 0 && !KnownEmpty(LeftKeys, left)) leftLength = LeftAt(left).Length;
  if (right >= 0 && rightLength < 0 && !KnownEmpty(RightKeys, right))
    rightLength = RightAt(right).Length;
  MaxLineLength = std::max({MaxLineLength, leftLength, rightLength});
  Rows.Add(row);
  if (left >= 0) LastLeft = left;
  if (right >= 0) LastRight = right;
  ProgressStep();
}

void TTextComparison::PairOff(int lf, int ll, int rf, int rl) {
  int i = lf, j = rf;
  while ((i <= ll || j <= rl) && !Cancel) {
    bool hasLeft = i <= ll, hasRight = j <= rl;
    if (hasLeft && hasRight)
      AddComparedRow(i, j);
    else if (hasLeft)
      AddRow(i, -1, skLeftOnly);
    else
      AddRow(-1, j, skRightOnly);
    if (hasLeft) ++i;
    if (hasRight) ++j;
  }
}

void TTextComparison::SyncRange(int lf, int ll, int rf, int rl, int m, bool linked) {
  if (Cancel || (lf > ll && rf > rl)) return;
  int saved = CurrentMatch;
  CurrentMatch = m;
  if (m == 0 || lf > ll || rf > rl || (lf == ll && rf == rl)) {
    PairOff(lf, ll, rf, rl);
  } else {
    const int sub = Rules.GetSuppressRecursion() ? 0 : m / 2;
    int i = lf, j = rf;
    do {
      SearchLeft = i;
      SearchRight = j;
      ProgressStep();
      TSyncPoint point;
      std::vector<uint8_t> kinds;
      if (linked) {
        point = {i, j, 1};
        int leftLength, rightLength;
        kinds.push_back(CompareAt(i, j, leftLength, rightLength));
        linked = false;
      } else if (FindNextMatch(i, j, ll, rl, point)) {
        kinds.assign(MatchKinds.begin(), MatchKinds.begin() + point.Length);
      } else {
        SyncRange(i, ll, j, rl, sub, false);
        break;
      }
      SyncRange(i, point.Left - 1, j, point.Right - 1, sub, false);
      for (int k = 0; k < point.Length; ++k)
        AddRow(point.Left + k, point.Right + k,
               static_cast<TSyncKind>(kinds[static_cast<size_t>(k)]));
      int a = point.Left + point.Length, b = point.Right + point.Length;
      while (a <= ll && b <= rl && !Cancel) {
        int leftLength, rightLength;
        TSyncKind kind = CompareAt(a, b, leftLength, rightLength);
        if (kind != skMatch && kind != skMinor) break;
        AddRow(a, b, kind, leftLength, rightLength);
        ++a;
        ++b;
      }
      i = a;
      j = b;
    } while (!Cancel && (i <= ll || j <= rl));
  }
  CurrentMatch = saved;
}

// Walks the diagonal from (i0, j0); at each step tries the pairs at most SkewTolerance lines off
// it, nearest first, the pair that skips left lines before the one that skips right lines.
bool TTextComparison::FindNextMatch(int i0, int j0, int ll, int rl, TSyncPoint& found) {
  const int tolerance = Rules.GetSkewTolerance();
  int64_t indexAfter = SearchIndexAfter;
  if (indexAfter == -2) {
    // About what the index costs: a key for every line (by its bytes), the lists (by the lines).
    const int64_t bytes = (LeftCache.Stream ? LeftCache.Stream->Size() : 0) +
                          (RightCache.Stream ? RightCache.Stream->Size() : 0);
    indexAfter = 8 * (static_cast<int64_t>(LeftCount) + RightCount) + bytes / 8 + 65536;
  }
  if (KeyMode == kmNone) indexAfter = -1;
  // One pair tried: true when a sync point starts there (in found).
  auto probe = [&](int a, int b) {
    SearchLeft = a;
    SearchRight = b;
    ProgressStep();
    ++PlainProbes;
    if (KeysPart(a, b, ll, rl)) return false;
    int length;
    if (TryMatch(a, b, ll, rl, length)) {
      found = {a, b, length};
      return true;
    }
    PlainProbes += WalkedProbeCost;
    return false;
  };
  int i = i0, j = j0, k = 0;
  do {
    if (k == 0 && indexAfter >= 0 && PlainProbes >= indexAfter)
      return FindIndexed(i0, j0, i, j, ll, rl, found);
    if (KeyMode != kmNone && !Cancel) {
      const int last = std::min(tolerance, std::max(i - i0, j - j0));
      k = SkipPartedProbes(i0, j0, i, j, k, last, ll, rl);
      if (k > last) {
        k = 0;
        if (i <= ll) ++i;
        if (j <= rl) ++j;
        continue;
      }
    }
    if (j - k >= j0 && probe(i, j - k)) return true;
    if (i - k >= i0 && k > 0 && probe(i - k, j)) return true;
    ++k;
    if (k > tolerance || (i - k < i0 && j - k < j0)) {
      k = 0;
      if (i <= ll) ++i;
      if (j <= rl) ++j;
    }
  } while ((i <= ll || j <= rl) && !Cancel);
  return false;
}

// The probes of the step at (i, j) from k to last whose first pairs part by their keys, counted as
// FindNextMatch counts them, up to the first that may match or would report progress; returns the
// k it stops at (last + 1 when all of them part). Both probes of a k are skipped or neither.
int TTextComparison::SkipPartedProbes(int i0, int j0, int i, int j, int k, int last, int ll,
                                      int rl) {
  const TKeyMode mode = KeyMode;
  const bool leftIn = i <= ll, rightIn = j <= rl;
  const TLineKey leftKey = leftIn ? KeyOf(LeftKeys, true, i) : TLineKey();
  const TLineKey rightKey = rightIn ? KeyOf(RightKeys, false, j) : TLineKey();
  // Counted here and stored once: stores to the members could alias the keys.
  const int room = ProgressInterval - ProgressCounter;  // probes before the next report
  int counted = 0, searchLeft = -1, searchRight = -1;
  for (; k <= last; ++k) {
    // Where both probes of each k lie within the ranges, their lines are ones the walk has
    // passed, whose keys it made: they are read in place, two probes at a time.
    if (k > 0 && leftIn && rightIn) {
      const int end = std::min({last, j - j0, i - i0}), from = k;
      const TLineKey* across = RightKeys.data() + j;  // across[-k]: line j - k
      const TLineKey* back = LeftKeys.data() + i;     // back[-k]: line i - k
      while (k <= end && counted + 2 < room) {
        const TLineKey &a = across[-k], &b = back[-k];
        if (a.Full == 0 || b.Full == 0 || KeysMayMatch(leftKey, a, mode) ||
            KeysMayMatch(b, rightKey, mode))
          break;  // the probes below look again
        counted += 2;
        ++k;
      }
      if (k > from) {
        searchLeft = i - (k - 1);
        searchRight = j;
      }
      if (k > last) break;
    }
    int probes = 0, pairLeft = -1, pairRight = -1;
    if (j - k >= j0) {
      if (leftIn && j - k <= rl && KeysMayMatch(leftKey, KeyOf(RightKeys, false, j - k), mode))
        break;
      ++probes;
      pairLeft = i;
      pairRight = j - k;
    }
    if (k > 0 && i - k >= i0) {
      if (rightIn && i - k <= ll && KeysMayMatch(KeyOf(LeftKeys, true, i - k), rightKey, mode))
        break;
      ++probes;
      pairLeft = i - k;
      pairRight = j;
    }
    if (counted + probes >= room) break;
    counted += probes;
    if (probes > 0) {
      searchLeft = pairLeft;
      searchRight = pairRight;
    }
  }
  ProgressCounter += counted;
  PlainProbes += counted;
  if (searchLeft >= 0) {
    SearchLeft = searchLeft;
    SearchRight = searchRight;
  }
  return k;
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

}  // namespace

// The same walk as FindNextMatch, step by step from (i, j): of the pairs a step would try, only
// those whose keys may match over the run of pairs a sync point from there needs, found through
// the indexes, in the order FindNextMatch tries them (nearer the diagonal first; at the same
// distance, the pair of the step's left line).
bool TTextComparison::FindIndexed(int i0, int j0, int i, int j, int ll, int rl, TSyncPoint& found) {
  const int tolerance = Rules.GetSkewTolerance();
  const TLeftPlan* made = PlanLeft(2 * static_cast<int64_t>(CurrentMatch));
  if (!made) return false;
  const TLeftPlan& plan = *made;
  if (plan.Barren) {
    // Every step would skip to the ends.
    if ((i <= ll || j <= rl) && !Cancel) ProgressStep();
    return false;
  }
  // The lines across that a line whose index entry is code may pair with: one or two ascending
  // lists.
  struct TPartners {
    const int32_t *First = nullptr, *FirstEnd = nullptr, *Second = nullptr, *SecondEnd = nullptr;
  };
  auto partnersOf = [](uint32_t code, const TCodeLists& other) {
    TPartners p;
    if (code == WildCode) {
      p.First = other.All.data();
      p.FirstEnd = p.First + other.All.size();
    } else {
      std::tie(p.First, p.FirstEnd) = CodeRange(other, code);
      p.Second = other.Wild.data();
      p.SecondEnd = p.Second + other.Wild.size();
    }
    return p;
  };
  // Candidates among partners between high and low.
  auto lookUp = [](TDescent& d, const TPartners& p, int high, int low) {
    if (high < low)
      d.SetNone();
    else
      d.SetLists(p.First, p.FirstEnd, p.Second, p.SecondEnd, high, low);
  };
  // The last left line's partners: a run of equal lines (blank ones) has the same entries.
  int lastClass = -1;
  uint32_t lastCode = 0;
  TPartners lastPartners;
  TDescent rights, lefts[RunClasses];
  while ((i <= ll || j <= rl) && !Cancel) {
    ProgressStep();
    // Steps before the step's left line or right line reaches one with a partner try nothing.
    const int64_t toLeft = i <= ll && plan.NextLeft[static_cast<size_t>(i)] <= ll
                               ? plan.NextLeft[static_cast<size_t>(i)] - i
                               : INT64_MAX;
    const int64_t toRight = j <= rl && plan.NextRight[static_cast<size_t>(j)] <= rl
                                ? plan.NextRight[static_cast<size_t>(j)] - j
                                : INT64_MAX;
    if (const int64_t skip = std::min(toLeft, toRight); skip > 0) {
      if (i <= ll) i += static_cast<int>(std::min<int64_t>(skip, ll + 1 - i));
      if (j <= rl) j += static_cast<int>(std::min<int64_t>(skip, rl + 1 - j));
      continue;
    }
    // The pairs (i, j - k) and (i - k, j) for k up to reach.
    const int reach = std::min(tolerance, std::max(i - i0, j - j0));
    rights.SetNone();
    if (i <= ll && plan.Need[static_cast<size_t>(i)] != NeverNeeded) {
      const int need = plan.Need[static_cast<size_t>(i)];
      const int cls = ClassOf(need);
      const TKeyIndex& index = LeftIndex[cls];
      if (i <= ll - need + 1) {
        const uint32_t code = index.Code[static_cast<size_t>(i)];
        if (cls != lastClass || code != lastCode) {
          lastPartners = partnersOf(code, RightLists[cls]);
          lastClass = cls;
          lastCode = code;
        }
        lookUp(rights, lastPartners, std::min(j, rl - need + 1), std::max(j0, j - reach));
        // Past the right end, with the band at its widest, the steps of the left lines after
        // with the same entry and need look up the same lines across: none when this one finds
        // none (the left half of a blank run against the end of the other side).
        if (j > rl && reach == tolerance && rights.Peek() < 0) {
          while (i < ll && plan.Need[static_cast<size_t>(i) + 1] == need &&
                 index.Code[static_cast<size_t>(i) + 1] == code)
            ++i;
        }
      }
    }
    for (int cls = 0; cls < RunClasses; ++cls) {
      lefts[cls].SetNone();
      const TKeyIndex& index = RightIndex[cls];
      if (plan.Lists[cls].Empty() || j > rl - index.Run + 1) continue;
      lookUp(lefts[cls], partnersOf(index.Code[static_cast<size_t>(j)], plan.Lists[cls]),
             std::min(i - 1, ll - index.Run + 1), std::max(i0, i - reach));
    }
    for (;;) {
      const int b = rights.Peek();
      int a = -1, from = 0;
      for (int cls = 0; cls < RunClasses; ++cls) {
        const int line = lefts[cls].Peek();
        if (line > a) {
          a = line;
          from = cls;
        }
      }
      if (b < 0 && a < 0) break;
      const bool takeRight = b >= 0 && (a < 0 || j - b <= i - a);
      int pairLeft, pairRight;
      if (takeRight) {
        rights.Pop();
        pairLeft = i;
        pairRight = b;
      } else {
        lefts[from].Pop();
        pairLeft = a;
        pairRight = j;
      }
      ProgressStep();
      // Too near the ends for the run the pair needs.
      const int need = plan.Need[static_cast<size_t>(pairLeft)];
      if (pairLeft > ll - need + 1 || pairRight > rl - need + 1) continue;
      // Keys that part within the pairs the run needs fail it before any line is walked.
      bool mayMatch = true;
      for (int t = 0, last = std::min(need, 64); t < last && mayMatch; ++t)
        mayMatch = KeysMayMatch(KeyOf(LeftKeys, true, pairLeft + t),
                                KeyOf(RightKeys, false, pairRight + t), KeyMode);
      if (!mayMatch) continue;
      SearchLeft = pairLeft;
      SearchRight = pairRight;
      int length;
      if (TryMatch(pairLeft, pairRight, ll, rl, length)) {
        found = {pairLeft, pairRight, length};
        return true;
      }
      if (Cancel) return false;
    }
    if (i <= ll) ++i;
    if (j <= rl) ++j;
  }
  return false;
}

// A run of matching lines from (a, b) whose weights add up to twice the current requirement.
// Weights of 0 or below make the run longer; the kinds buffer grows with it.
bool TTextComparison::TryMatch(int a, int b, int ll, int rl, int& length) {
  if (a > ll || b > rl) return false;
  const int64_t target = 2 * static_cast<int64_t>(CurrentMatch);
  int64_t sum = 0;
  MatchKinds.clear();
  for (;;) {
    if (KeyMode != kmNone &&
        !KeysMayMatch(KeyOf(LeftKeys, true, a), KeyOf(RightKeys, false, b), KeyMode)) {
      MatchKinds.push_back(skDifferent);
      return false;
    }
    int weight;
    TSyncKind kind;
    const char *left = nullptr, *right = nullptr;
    if (!KnownWithEmpty(a, b, kind, weight)) {
      const TLineText leftLine = LeftAt(a), rightLine = RightAt(b);
      left = leftLine.Text;
      right = rightLine.Text;
      if (!left || !right) return false;
      kind = CompareLinesAt(a, b, leftLine, rightLine, weight);
    }
    MatchKinds.push_back(kind);
    if (kind != skMatch && kind != skMinor) return false;
    // A pair known without its texts is compared by this class's own rules: never hot.
    if (left && IsHotMatch(left, right)) {
      weight = 20;
    } else if (const int32_t w = LeftWeightOf(a); w != WeightNone) {
      weight = w;
    }
    sum += weight;
    if (sum >= target) {
      length = static_cast<int>(MatchKinds.size());
      return true;
    }
    ++a;
    ++b;
    if (a > ll || b > rl) return false;
    // Weights of 0 or below can make a run of any length: it is progress like any pair tried.
    ProgressStep();
    if (Cancel) return false;
  }
}

int TTextComparison::LinkLines(int a, int b) {
  const int left = Rows.Get(a).Left;
  const int right = Rows.Get(b).Right;
  if (left < 0 || right < 0) return -1;  // nothing to link: the rows stay as they are
  const int first = std::min(a, b), count = std::abs(a - b);
  int kept = first;
  for (int r = first; r < first + count; ++r) {
    TSyncRow row = Rows.Get(r);
    if (a < b) {
      row.Left = -1;
      row.Kind = NoCompare ? skMatch : skRightOnly;
    } else {
      row.Right = -1;
      row.Kind = NoCompare ? skMatch : skLeftOnly;
    }
    if (row.Left != -1 || row.Right != -1) Rows.Put(kept++, row);
  }
  Rows.Truncate(kept - 1);
  ProgressCounter = 0;
  Cancel = false;
  Complete = false;
  PrepareKeys();
  SyncRange(left, LeftCount - 1, right, RightCount - 1, InitialRequirement(),
            left > 0 || right > 0);
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

TTextComparison::TLineBytes TTextComparison::LineBytes(int side, int n) {
  TStreamCache& cache = side == 1 ? LeftCache : RightCache;
  TLineHandles& lines = side == 1 ? LeftLines : RightLines;
  TLineBytes bytes;
  const int32_t position = lines.Position(n);
  if (position == -1) return bytes;
  const int length = LineAt(cache, lines, n).Length;
  bytes.Start = cache.FileOffset(position);
  const int32_t next = lines.Position(n + 1);
  bytes.End = next == -1 ? cache.Stream->Size() : cache.FileOffset(next);
  bytes.ContentEnd = bytes.Start + length;
  bytes.Last = next == -1;
  return bytes;
}

int TTextComparison::SaveSide(int side, TStream& stream) {
  const TStreamCache& cache = CacheOf(side);
  TStream* own = cache.Stream;
  TStream* other = CacheOf(3 - side).Stream;
  // A line put in where the side had none ends as the nearest line above it on the side; at the
  // top, with the side's terminator.
  std::string lastTerm(1, cache.DetectedTerm1);
  if (cache.DetectedTerm2) lastTerm += cache.DetectedTerm2;
  std::string buffer;
  bool failed = false;
  auto flush = [&] {
    if (!failed && !buffer.empty() &&
        stream.Write(buffer.data(), static_cast<int64_t>(buffer.size())) !=
            static_cast<int64_t>(buffer.size()))
      failed = true;
    buffer.clear();
  };
  auto append = [&](TStream* from, int64_t start, int64_t end) {
    if (end <= start) return;
    const size_t at = buffer.size();
    buffer.resize(at + static_cast<size_t>(end - start));
    from->Seek(start);
    if (from->Read(buffer.data() + at, end - start) != end - start) failed = true;
  };
  // The last line written ended the text without a terminator; a line after it needs one.
  bool openEnd = false;
  for (int r = 0; r < Rows.Count && !failed; ++r) {
    const TSyncRow row = Rows.Get(r);
    const int ownLine = side == 1 ? row.Left : row.Right;
    const int otherLine = side == 1 ? row.Right : row.Left;
    const bool copied = row.Mark == (side == 1 ? rmCopyLeft : rmCopyRight);
    const bool deleted = row.Mark == (side == 1 ? rmDeleteLeft : rmDeleteRight);
    if (deleted || (copied ? otherLine < 0 : ownLine < 0)) continue;
    if (openEnd) buffer += lastTerm;
    if (copied) {
      // The other side's bytes with the terminator of the line they replace (or the
      // neighbours'); a piece of a longer line stays a piece.
      const TLineBytes from = LineBytes(3 - side, otherLine);
      append(other, from.Start, from.ContentEnd);
      if (from.ContentEnd == from.End && !from.Last) {
        openEnd = false;
      } else if (ownLine >= 0) {
        const TLineBytes mine = LineBytes(side, ownLine);
        append(own, mine.ContentEnd, mine.End);
        openEnd = mine.ContentEnd == mine.End && mine.Last;
      } else {
        buffer += lastTerm;
        openEnd = false;
      }
    } else {
      const TLineBytes mine = LineBytes(side, ownLine);
      append(own, mine.Start, mine.End);
      if (mine.ContentEnd < mine.End)
        lastTerm.assign(buffer, buffer.size() - static_cast<size_t>(mine.End - mine.ContentEnd));
      openEnd = mine.ContentEnd == mine.End && mine.Last;
    }
    if (buffer.size() >= 65536) flush();
  }
  flush();
  return failed ? -1 : 0;
}

}  // namespace duovex
