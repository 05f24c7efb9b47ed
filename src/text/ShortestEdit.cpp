#include "text/ShortestEdit.h"

#include <algorithm>
#include <climits>

namespace duovex {

TShortestEdit::TShortestEdit(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right,
                             const std::vector<uint8_t>& matches, int rightCodes)
    : Left(left), Right(right), Table(matches), Stride(static_cast<size_t>(rightCodes)) {}

std::vector<std::pair<int, int>> TShortestEdit::Run(const TKeepGoing& keepGoing) {
  const int leftCount = static_cast<int>(Left.size()), rightCount = static_cast<int>(Right.size());
  Offset = rightCount + 1;
  Forward.assign(static_cast<size_t>(leftCount) + rightCount + 3, 0);
  Backward.assign(Forward.size(), 0);
  StepsToReport = ProgressSteps;
  std::vector<std::pair<int, int>> pairs;
  std::vector<TPart> parts{{0, leftCount, 0, rightCount, false}};
  while (!parts.empty()) {
    TPart part = parts.back();
    parts.pop_back();
    // The pairs a part begins and ends with are on every optimal path through it.
    while (part.LeftFirst < part.LeftEnd && part.RightFirst < part.RightEnd &&
           Matches(part.LeftFirst, part.RightFirst))
      pairs.emplace_back(part.LeftFirst++, part.RightFirst++);
    while (part.LeftFirst < part.LeftEnd && part.RightFirst < part.RightEnd &&
           Matches(part.LeftEnd - 1, part.RightEnd - 1))
      pairs.emplace_back(--part.LeftEnd, --part.RightEnd);
    if (part.LeftFirst == part.LeftEnd || part.RightFirst == part.RightEnd) continue;
    TSplit split;
    if (!Split(part, keepGoing, split)) return {};
    parts.push_back({part.LeftFirst, split.Left, part.RightFirst, split.Right, split.LowExact});
    parts.push_back({split.Left, part.LeftEnd, split.Right, part.RightEnd, split.HighExact});
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// The forward search goes from the part's first pair, the backward one from past its last; on
// each diagonal d each keeps the furthest left line it has reached with c edit steps (c rising
// by one a round). Where they meet, both halves of an optimal path are known to be c steps long or
// so: that point is the split.
bool TShortestEdit::Split(const TPart& part, const TKeepGoing& keepGoing, TSplit& split) {
  const int xFirst = part.LeftFirst, xEnd = part.LeftEnd;
  const int yFirst = part.RightFirst, yEnd = part.RightEnd;
  const int dLow = xFirst - yEnd, dHigh = xEnd - yFirst;
  const int forwardMid = xFirst - yFirst, backwardMid = xEnd - yEnd;
  const bool odd = ((forwardMid - backwardMid) & 1) != 0;
  int* forward = Forward.data() + Offset;
  int* backward = Backward.data() + Offset;
  int fLow = forwardMid, fHigh = forwardMid, bLow = backwardMid, bHigh = backwardMid;
  forward[forwardMid] = xFirst;
  backward[backwardMid] = xEnd;
  for (int cost = 1;; ++cost) {
    // Each round widens both searches by one diagonal on each side, within the part.
    if (fLow > dLow)
      forward[--fLow - 1] = -1;
    else
      ++fLow;
    if (fHigh < dHigh)
      forward[++fHigh + 1] = -1;
    else
      --fHigh;
    for (int d = fHigh; d >= fLow; d -= 2) {
      const int below = forward[d - 1], above = forward[d + 1];
      int x = below >= above ? below + 1 : above;
      int y = x - d;
      while (x < xEnd && y < yEnd && Matches(x, y)) ++x, ++y;
      forward[d] = x;
      if (odd && bLow <= d && d <= bHigh && backward[d] <= x) {
        split = {x, y, true, true};
        return true;
      }
    }
    if (bLow > dLow)
      backward[--bLow - 1] = INT_MAX;
    else
      ++bLow;
    if (bHigh < dHigh)
      backward[++bHigh + 1] = INT_MAX;
    else
      --bHigh;
    for (int d = bHigh; d >= bLow; d -= 2) {
      const int below = backward[d - 1], above = backward[d + 1];
      int x = below < above ? below : above - 1;
      int y = x - d;
      while (x > xFirst && y > yFirst && Matches(x - 1, y - 1)) --x, --y;
      backward[d] = x;
      if (!odd && fLow <= d && d <= fHigh && x <= forward[d]) {
        split = {x, y, true, true};
        return true;
      }
    }
    StepsToReport -= (fHigh - fLow) + (bHigh - bLow) + 2;
    if (StepsToReport <= 0) {
      StepsToReport = ProgressSteps;
      if (!keepGoing(xFirst, yFirst)) return false;
    }
    if (!part.Exact && cost >= CostBound) {
      split = FurthestSplit(part, fLow, fHigh, bLow, bHigh);
      return true;
    }
  }
}

// Of the points the forward search reached, the one furthest along (the most lines of both sides
// behind it), and of the backward search's the one furthest back; the split is whichever covers
// more of the part, the half its search covered being exact.
TShortestEdit::TSplit TShortestEdit::FurthestSplit(const TPart& part, int forwardLow,
                                                   int forwardHigh, int backwardLow,
                                                   int backwardHigh) const {
  const int* forward = Forward.data() + Offset;
  const int* backward = Backward.data() + Offset;
  int forwardBest = -1, forwardLeft = 0;
  for (int d = forwardHigh; d >= forwardLow; d -= 2) {
    int x = std::min(forward[d], part.LeftEnd), y = x - d;
    if (y > part.RightEnd) x = part.RightEnd + d, y = part.RightEnd;
    if (x + y > forwardBest) forwardBest = x + y, forwardLeft = x;
  }
  int backwardBest = INT_MAX, backwardLeft = 0;
  for (int d = backwardHigh; d >= backwardLow; d -= 2) {
    int x = std::max(backward[d], part.LeftFirst), y = x - d;
    if (y < part.RightFirst) x = part.RightFirst + d, y = part.RightFirst;
    if (x + y < backwardBest) backwardBest = x + y, backwardLeft = x;
  }
  if (part.LeftEnd + part.RightEnd - backwardBest <
      forwardBest - (part.LeftFirst + part.RightFirst))
    return {forwardLeft, forwardBest - forwardLeft, true, false};
  return {backwardLeft, backwardBest - backwardLeft, false, true};
}

}  // namespace duovex
