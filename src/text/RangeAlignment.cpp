#include "text/RangeAlignment.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "text/ShortestEdit.h"
#include "text/TextComparison.h"

namespace duovex {

void TRangeAlignment::AlignAll(int requirement) {
  TTextComparison& owner = Owner;
  int head = ReadLinesAlongHead(requirement);
  owner.LeftCount = owner.LeftLines.LineCount();
  owner.RightCount = owner.RightLines.LineCount();
  Search.Index().Reserve(owner.LeftCount, owner.RightCount);
  if (head > 0) head = FinishCommonHead(requirement, head);
  SyncRange(head, owner.LeftCount - 1, head, owner.RightCount - 1, requirement, false);
}

// The search tries the pair (0, 0) first. When its run reaches the requirement it is the first sync
// point, and the rows go down the diagonal for as long as lines keep matching; from the first pair
// that does not, the search goes on as from the start of a range. Lines equal byte for byte match
// under every rules set, so while both sides begin alike their rows are made as the lines are
// read, while their chunks are still in memory, and the search starts after them.
int TRangeAlignment::ReadLinesAlongHead(int requirement) {
  TTextComparison& owner = Owner;
  constexpr int batch = 64;  // lines read on each side before they are compared
  HeadSynced = false;
  if (!OwnCompare || requirement == 0) return 0;
  int head = 0;
  for (int upTo = batch, known = 0;; upTo = known + std::min(batch, INT_MAX - 1 - known)) {
    // Lines are read a chunk at a time: each side as far as line upTo at least.
    owner.LeftLines.ReadUpTo(upTo);
    owner.RightLines.ReadUpTo(upTo);
    known = std::min(owner.LeftLines.Count(), owner.RightLines.Count());
    while (head < known) {
      if (const int equal = EqualStretch(head, known)) {
        head += equal;
        continue;
      }
      TAlignedText::TLineText l, r;
      if (!TAlignedText::LineInChunk(owner.LeftCache, head, l)) l = owner.LeftAt(head);
      if (!TAlignedText::LineInChunk(owner.RightCache, head, r)) r = owner.RightAt(head);
      if (l.Length != r.Length || std::memcmp(l.Text, r.Text, static_cast<size_t>(l.Length)) != 0)
        break;
      owner.Rows.Add({head, head, skMatch, rmNone});
      owner.MaxLineLength = std::max(owner.MaxLineLength, l.Length);
      ++head;
    }
    if (head > 0 && upTo == batch) {
      // A run that reaches the requirement within the lines read so far does so whatever follows.
      const int saved = owner.CurrentMatch;
      owner.CurrentMatch = requirement;
      int length;
      HeadSynced =
          Search.TryMatch(0, 0, owner.LeftLines.Count() - 1, owner.RightLines.Count() - 1, length);
      owner.CurrentMatch = saved;
    }
    if (head < known || known <= upTo) break;
  }
  return head;
}

// Lines from first on that lie alike on both sides (each as far from the first as its partner) in
// the current chunks are equal when their bytes are, terminators included: they are compared at
// once and their rows made. Returns how many; 0 when the bytes differ or no line after first is
// laid out alike.
int TRangeAlignment::EqualStretch(int first, int known) {
  TTextComparison& owner = Owner;
  int leftRun, rightRun;
  int64_t leftBase = 0, rightBase = 0;
  const int32_t* left = owner.LeftLines.KnownRun(first, leftRun, leftBase);
  const int32_t* right = owner.RightLines.KnownRun(first, rightRun, rightBase);
  if (!left || !right) return 0;
  // Lines first + k for k < count, each with its successor in the run. Positions are taken as
  // offsets from the run's first.
  const int limit = std::min({known - first, leftRun - 1, rightRun - 1});
  const int64_t left0 = leftBase + left[0], right0 = rightBase + right[0];
  const int64_t leftRoom = owner.LeftCache.LastPos - left0,
                rightRoom = owner.RightCache.LastPos - right0;
  int count = 0;
  for (; count < limit; ++count) {
    const int64_t next = int64_t{left[count + 1]} - left[0];
    if (next != int64_t{right[count + 1]} - right[0] || next - 1 > leftRoom || next - 1 > rightRoom)
      break;
  }
  if (count == 0) return 0;
  const char* text = owner.LeftCache.LinePtr(left0);
  if (std::memcmp(text, owner.RightCache.LinePtr(right0),
                  static_cast<size_t>(left[count] - left[0])) != 0)
    return 0;
  int longest = owner.MaxLineLength;
  for (int k = 0; k < count; ++k) {
    const int gap = left[k + 1] - left[k] - 1;
    longest = std::max(longest, text[left[k] - left[0] + gap] == 0 ? gap : gap - 1);
  }
  owner.MaxLineLength = longest;
  owner.Rows.AddRun({first, first, skMatch, rmNone}, count);
  return count;
}

// Confirms the rows of the head and adds those of the lines after it that still match; returns
// where the search goes on (0 when the first sync point is not at the start after all).
int TRangeAlignment::FinishCommonHead(int requirement, int head) {
  TTextComparison& owner = Owner;
  if (!HeadSynced) {
    const int saved = owner.CurrentMatch;
    owner.CurrentMatch = requirement;
    int length;
    HeadSynced = Search.TryMatch(0, 0, owner.LeftCount - 1, owner.RightCount - 1, length);
    owner.CurrentMatch = saved;
    if (!HeadSynced) {
      owner.ClearRows();
      return 0;
    }
  }
  // Progress over the rows made while reading, as if they were made now; a cancel keeps the rows
  // up to the one it came at.
  for (int r = 0; r < head;) {
    const int steps =
        std::max(1, owner.ProgressInterval - owner.ProgressCounter);  // to the next report
    if (steps > head - r) {
      owner.ProgressCounter += head - r;
      break;
    }
    r += steps;
    owner.LastLeft = owner.LastRight = r - 1;
    owner.ReportProgress();
    if (owner.Cancel) {
      owner.Rows.Truncate(r - 1);
      return r;
    }
  }
  owner.LastLeft = owner.LastRight = head - 1;
  int a = head;
  for (; a < owner.LeftCount && a < owner.RightCount && !owner.Cancel; ++a) {
    int leftLength, rightLength;
    const TSyncKind kind = Search.CompareAt(a, a, leftLength, rightLength);
    if (kind != skMatch && kind != skMinor) break;
    AddRow(a, a, kind, leftLength, rightLength);
  }
  return a;
}

void TRangeAlignment::AddComparedRow(int left, int right) {
  int leftLength, rightLength;
  TSyncKind kind = Search.CompareAt(left, right, leftLength, rightLength);
  AddRow(left, right, kind, leftLength, rightLength);
}

// Inlined: one call per row of the alignment.
[[gnu::always_inline]] inline void TRangeAlignment::AddRow(int left, int right, TSyncKind kind,
                                                           int leftLength, int rightLength) {
  TTextComparison& owner = Owner;
  TSyncRow row;
  row.Left = left;
  row.Right = right;
  row.Kind = owner.NoCompare ? skMatch : kind;
  if (left >= 0 && leftLength < 0 && !Search.Index().KnownEmpty(sdLeft, left))
    leftLength = owner.LeftAt(left).Length;
  if (right >= 0 && rightLength < 0 && !Search.Index().KnownEmpty(sdRight, right))
    rightLength = owner.RightAt(right).Length;
  owner.MaxLineLength = std::max({owner.MaxLineLength, leftLength, rightLength});
  owner.Rows.Add(row);
  if (left >= 0) owner.LastLeft = left;
  if (right >= 0) owner.LastRight = right;
  owner.ProgressStep();
}

void TRangeAlignment::PairOff(int leftFirst, int leftLast, int rightFirst, int rightLast) {
  TTextComparison& owner = Owner;
  int left = leftFirst, right = rightFirst;
  while ((left <= leftLast || right <= rightLast) && !owner.Cancel) {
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

void TRangeAlignment::SyncRange(int leftFirst, int leftLast, int rightFirst, int rightLast,
                                int requirement, bool linked) {
  if (Owner.Cancel) return;
  if (requirement > 0) {
    const int saved = Owner.CurrentMatch;
    Owner.CurrentMatch = requirement;
    const bool done = AlignFewTexts(leftFirst, leftLast, rightFirst, rightLast, linked);
    Owner.CurrentMatch = saved;
    if (done) return;
  }
  SyncBySyncPoints(leftFirst, leftLast, rightFirst, rightLast, requirement, linked);
}

namespace {

// The texts of one side's lines, each given a code in the order they first come.
struct TTextCodes {
  std::vector<std::string> Texts;
  std::vector<int> FirstLines;  // of each code
  std::vector<uint8_t> Codes;   // of each line of the middle

  // The code of text (line's), -1 when it would be one more than limit.
  int CodeOf(std::string_view text, int line, size_t limit) {
    size_t code = 0;
    while (code < Texts.size() && Texts[code] != text) ++code;
    if (code == Texts.size()) {
      if (code == limit) return -1;
      Texts.emplace_back(text);
      FirstLines.push_back(line);
    }
    return static_cast<int>(code);
  }
  // false when the text would be one more than limit.
  bool Add(std::string_view text, int line, size_t limit) {
    const int code = CodeOf(text, line, limit);
    if (code < 0) return false;
    Codes.push_back(static_cast<uint8_t>(code));
    return true;
  }
};

// Lines alike on both sides in a row, by their codes: Count lines of left code Left and right
// code Right.
struct TAlikeRun {
  uint8_t Left = 0, Right = 0;
  int Count = 0;
};

void AddAlike(std::vector<TAlikeRun>& runs, int left, int right) {
  if (!runs.empty() && runs.back().Left == left && runs.back().Right == right) {
    ++runs.back().Count;
    return;
  }
  runs.push_back({static_cast<uint8_t>(left), static_cast<uint8_t>(right), 1});
}

}  // namespace

bool TRangeAlignment::AlignFewTexts(int leftFirst, int leftLast, int rightFirst, int rightLast,
                                    bool linked) {
  TTextComparison& owner = Owner;
  const int from = linked ? 1 : 0;  // a linked pair makes its own row
  const int leftLines = leftLast - leftFirst + 1 - from;
  const int rightLines = rightLast - rightFirst + 1 - from;
  if (leftLines < FewTextsLines || rightLines < FewTextsLines) return false;
  const int left0 = leftFirst + from, right0 = rightFirst + from;
  TTextCodes left, right;
  // The lines both ranges begin and end with alike belong to every longest common subsequence:
  // their texts count, their rows are made without keeping a code a line.
  std::vector<TAlikeRun> head, tail;
  int headLines = 0, tailLines = 0, longest = 0;
  const int shorter = std::min(leftLines, rightLines);
  auto alike = [&](int l, int r, std::vector<TAlikeRun>& runs) {
    const std::string_view text = owner.LeftLine(l);
    if (text != owner.RightLine(r)) return 0;
    const int leftCode = left.CodeOf(text, l, FewTexts);
    const int rightCode = leftCode < 0 ? -1 : right.CodeOf(text, r, FewTexts);
    if (rightCode < 0) return -1;
    AddAlike(runs, leftCode, rightCode);
    longest = std::max(longest, static_cast<int>(text.size()));
    return 1;
  };
  for (int found; headLines < shorter; ++headLines) {
    if ((found = alike(left0 + headLines, right0 + headLines, head)) < 0) return false;
    if (found == 0) break;
  }
  for (int found; tailLines < shorter - headLines; ++tailLines) {
    if ((found = alike(leftLast - tailLines, rightLast - tailLines, tail)) < 0) return false;
    if (found == 0) break;
  }
  // The middle, both sides in step, so that a side of many texts ends the look at once.
  const int leftMiddle = leftLines - headLines - tailLines;
  const int rightMiddle = rightLines - headLines - tailLines;
  for (int k = 0; k < std::max(leftMiddle, rightMiddle); ++k) {
    const int l = left0 + headLines + k, r = right0 + headLines + k;
    if (k < leftMiddle && !left.Add(owner.LeftLine(l), l, FewTexts)) return false;
    if (k < rightMiddle && !right.Add(owner.RightLine(r), r, FewTexts)) return false;
  }
  // Equal texts compare alike: one pair of lines tells the kind of every pair of their texts.
  std::vector<uint8_t> kinds;
  for (const int l : left.FirstLines) {
    for (const int r : right.FirstLines) {
      int leftLength, rightLength;
      kinds.push_back(Search.CompareAt(l, r, leftLength, rightLength));
    }
  }
  const int rightTexts = static_cast<int>(right.Texts.size());
  owner.MaxLineLength = std::max(owner.MaxLineLength, longest);
  if (linked) AddComparedRow(leftFirst, rightFirst);
  int l = left0, r = right0;
  auto addAlike = [&](const TAlikeRun& run) {
    const auto kind = static_cast<TSyncKind>(
        kinds[size_t{run.Left} * static_cast<size_t>(rightTexts) + run.Right]);
    for (int k = 0; k < run.Count && !owner.Cancel; ++k) AddRow(l++, r++, kind, 0, 0);
  };
  for (const TAlikeRun& run : head) addAlike(run);
  AddSubsequenceRows(l, l + leftMiddle - 1, r, r + rightMiddle - 1, left.Codes, right.Codes, kinds,
                     rightTexts);
  l += leftMiddle;
  r += rightMiddle;
  for (auto run = tail.rbegin(); run != tail.rend(); ++run) addAlike(*run);
  return true;
}

void TRangeAlignment::AddSubsequenceRows(int leftFirst, int leftLast, int rightFirst, int rightLast,
                                         const std::vector<uint8_t>& leftCodes,
                                         const std::vector<uint8_t>& rightCodes,
                                         const std::vector<uint8_t>& kinds, int rightTexts) {
  TTextComparison& owner = Owner;
  std::vector<uint8_t> matches(kinds.size());
  for (size_t k = 0; k < kinds.size(); ++k) matches[k] = kinds[k] == skMatch || kinds[k] == skMinor;
  TShortestEdit edit(leftCodes, rightCodes, matches, rightTexts);
  const std::vector<std::pair<int, int>> pairs = edit.Run([&](int left, int right) {
    owner.SearchLeft = leftFirst + left;
    owner.SearchRight = rightFirst + right;
    owner.ProgressStep();
    return !owner.Cancel;
  });
  int left = leftFirst, right = rightFirst;
  for (const auto& [l, r] : pairs) {
    if (owner.Cancel) return;
    PairOff(left, leftFirst + l - 1, right, rightFirst + r - 1);
    const size_t code =
        size_t{leftCodes[static_cast<size_t>(l)]} * static_cast<size_t>(rightTexts) +
        rightCodes[static_cast<size_t>(r)];
    AddRow(leftFirst + l, rightFirst + r, static_cast<TSyncKind>(kinds[code]));
    left = leftFirst + l + 1;
    right = rightFirst + r + 1;
  }
  if (!owner.Cancel) PairOff(left, leftLast, right, rightLast);
}

void TRangeAlignment::SyncBySyncPoints(int leftFirst, int leftLast, int rightFirst, int rightLast,
                                       int requirement, bool linked) {
  TTextComparison& owner = Owner;
  if (owner.Cancel || (leftFirst > leftLast && rightFirst > rightLast)) return;
  const int saved = owner.CurrentMatch;
  owner.CurrentMatch = requirement;
  if (requirement == 0 || leftFirst > leftLast || rightFirst > rightLast ||
      (leftFirst == leftLast && rightFirst == rightLast)) {
    PairOff(leftFirst, leftLast, rightFirst, rightLast);
  } else {
    const int sub = owner.Rules.GetSuppressRecursion() ? 0 : requirement / 2;
    int left = leftFirst, right = rightFirst;
    do {
      owner.SearchLeft = left;
      owner.SearchRight = right;
      owner.ProgressStep();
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
        SyncBySyncPoints(left, leftLast, right, rightLast, sub, false);
        break;
      }
      SyncBySyncPoints(left, point.Left - 1, right, point.Right - 1, sub, false);
      for (int k = 0; k < point.Length; ++k)
        AddRow(point.Left + k, point.Right + k,
               static_cast<TSyncKind>(kinds[static_cast<size_t>(k)]));
      // The sync point goes on for as long as lines keep matching.
      left = point.Left + point.Length;
      right = point.Right + point.Length;
      while (left <= leftLast && right <= rightLast && !owner.Cancel) {
        int leftLength, rightLength;
        const TSyncKind kind = Search.CompareAt(left, right, leftLength, rightLength);
        if (kind != skMatch && kind != skMinor) break;
        AddRow(left, right, kind, leftLength, rightLength);
        ++left;
        ++right;
      }
    } while (!owner.Cancel && (left <= leftLast || right <= rightLast));
  }
  owner.CurrentMatch = saved;
}

}  // namespace duovex
