#include "text/TextComparison.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace duovex {

TTextComparison::TTextComparison(bool ownCompare)
    : OwnCompare(ownCompare), Search(*this, ownCompare) {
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
  Complete = false;
  Search.Prepare();
  const int requirement = InitialRequirement();
  int head = ReadLinesAlongHead(requirement);
  LeftCount = LeftLines.LineCount();
  RightCount = RightLines.LineCount();
  Search.Index().Reserve(LeftCount, RightCount);
  if (head > 0) head = FinishCommonHead(requirement, head);
  SyncRange(head, LeftCount - 1, head, RightCount - 1, requirement, false);
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

// The search tries the pair (0, 0) first. When its run reaches the requirement it is the first sync
// point, and the rows go down the diagonal for as long as lines keep matching; from the first pair
// that does not, the search goes on as from the start of a range. Lines equal byte for byte match
// under every rules set, so while both sides begin alike their rows are made as the lines are
// read, while their chunks are still in memory, and the search starts after them.
int TTextComparison::ReadLinesAlongHead(int requirement) {
  constexpr int batch = 64;  // lines read on each side before they are compared
  HeadSynced = false;
  if (!OwnCompare || requirement == 0) return 0;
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
      CurrentMatch = requirement;
      int length;
      HeadSynced = Search.TryMatch(0, 0, LeftLines.Count - 1, RightLines.Count - 1, length);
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
int TTextComparison::FinishCommonHead(int requirement, int head) {
  if (!HeadSynced) {
    const int saved = CurrentMatch;
    CurrentMatch = requirement;
    int length;
    HeadSynced = Search.TryMatch(0, 0, LeftCount - 1, RightCount - 1, length);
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
    const TSyncKind kind = Search.CompareAt(a, a, leftLength, rightLength);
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

void TTextComparison::AddComparedRow(int left, int right) {
  int leftLength, rightLength;
  TSyncKind kind = Search.CompareAt(left, right, leftLength, rightLength);
  AddRow(left, right, kind, leftLength, rightLength);
}

void TTextComparison::AddRow(int left, int right, TSyncKind kind, int leftLength, int rightLength) {
  TSyncRow row;
  row.Left = left;
  row.Right = right;
  row.Kind = NoCompare ? skMatch : kind;
  if (left >= 0 && leftLength < 0 && !Search.Index().KnownEmpty(sdLeft, left))
    leftLength = LeftAt(left).Length;
  if (right >= 0 && rightLength < 0 && !Search.Index().KnownEmpty(sdRight, right))
    rightLength = RightAt(right).Length;
  MaxLineLength = std::max({MaxLineLength, leftLength, rightLength});
  Rows.Add(row);
  if (left >= 0) LastLeft = left;
  if (right >= 0) LastRight = right;
  ProgressStep();
}

void TTextComparison::PairOff(int leftFirst, int leftLast, int rightFirst, int rightLast) {
  int left = leftFirst, right = rightFirst;
  while ((left <= leftLast || right <= rightLast) && !Cancel) {
    const bool hasLeft = left <= leftLast, hasRight = right <= rightLast;
    if (hasLeft && hasRight)
      AddComparedRow(left, right);
    else if (hasLeft)
      AddRow(left, -1, skLeftOnly);
    else
      AddRow(-1, right, skRightOnly);
    if (hasLeft) ++left;
    if (hasRight) ++right;
  }
}

void TTextComparison::SyncRange(int leftFirst, int leftLast, int rightFirst, int rightLast,
                                int requirement, bool linked) {
  if (Cancel || (leftFirst > leftLast && rightFirst > rightLast)) return;
  const int saved = CurrentMatch;
  CurrentMatch = requirement;
  if (requirement == 0 || leftFirst > leftLast || rightFirst > rightLast ||
      (leftFirst == leftLast && rightFirst == rightLast)) {
    PairOff(leftFirst, leftLast, rightFirst, rightLast);
  } else {
    const int sub = Rules.GetSuppressRecursion() ? 0 : requirement / 2;
    int left = leftFirst, right = rightFirst;
    do {
      SearchLeft = left;
      SearchRight = right;
      ProgressStep();
      TSyncPoint point;
      std::vector<uint8_t> kinds;
      if (linked) {
        point = {left, right, 1};
        int leftLength, rightLength;
        kinds.push_back(Search.CompareAt(left, right, leftLength, rightLength));
        linked = false;
      } else if (Search.FindNextMatch({.LeftFirst = left,
                                       .RightFirst = right,
                                       .LeftLast = leftLast,
                                       .RightLast = rightLast},
                                      point)) {
        const std::vector<uint8_t>& found = Search.MatchKinds();
        kinds.assign(found.begin(), found.begin() + point.Length);
      } else {
        SyncRange(left, leftLast, right, rightLast, sub, false);
        break;
      }
      SyncRange(left, point.Left - 1, right, point.Right - 1, sub, false);
      for (int k = 0; k < point.Length; ++k)
        AddRow(point.Left + k, point.Right + k,
               static_cast<TSyncKind>(kinds[static_cast<size_t>(k)]));
      // The sync point goes on for as long as lines keep matching.
      left = point.Left + point.Length;
      right = point.Right + point.Length;
      while (left <= leftLast && right <= rightLast && !Cancel) {
        int leftLength, rightLength;
        const TSyncKind kind = Search.CompareAt(left, right, leftLength, rightLength);
        if (kind != skMatch && kind != skMinor) break;
        AddRow(left, right, kind, leftLength, rightLength);
        ++left;
        ++right;
      }
    } while (!Cancel && (left <= leftLast || right <= rightLast));
  }
  CurrentMatch = saved;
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
  Search.Prepare();
  SyncRange(left, LeftCount - 1, right, RightCount - 1, InitialRequirement(),
            left > 0 || right > 0);
  Complete = !Cancel && !LeftLines.Truncated() && !RightLines.Truncated();
  return Complete ? 0 : -1;
}

}  // namespace duovex
