#pragma once
// The longest common subsequence of two sequences of line codes, by the divide and conquer of the
// O(ND) difference algorithm: each part is split at the middle of an optimal path (the middle
// snake, found from both ends at once) and its halves are solved in turn. Where the search for a
// split runs past CostBound edit steps, the furthest point either end has reached on any diagonal
// is taken as the split instead: the result stays close to the shortest edit while a split costs
// at most about CostBound squared steps. The halves of an exact split are solved exactly.
//
// Codes stand for lines; whether a left code matches a right one is read from a table, so the
// relation need not be an equality. Any relation works: along a diagonal, taking a matching pair
// never shortens the common subsequence that can still follow.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace duovex {

class TShortestEdit {
 public:
  // left, right: a code for each line; matches[a * rightCodes + b] is nonzero where left code a
  // matches right code b (every code of right below rightCodes). The sequences and the table
  // must outlive the object.
  TShortestEdit(const std::vector<uint8_t>& left, const std::vector<uint8_t>& right,
                const std::vector<uint8_t>& matches, int rightCodes);

  // Called about every ProgressSteps edit steps with the first lines (0-based) of the part being
  // split; false stops the search.
  using TKeepGoing = std::function<bool(int left, int right)>;
  static constexpr int ProgressSteps = 4096;

  // The matched pairs (left, right), both ascending; empty when keepGoing stopped the search.
  std::vector<std::pair<int, int>> Run(const TKeepGoing& keepGoing);

  // The edit steps a split may take before it settles for the furthest point reached. On unrelated
  // texts of a few kinds of line the result marks about 2% more lines than the shortest edit,
  // where a bound sixteen times as high marks none more and takes about twelve times as long.
  static constexpr int CostBound = 256;

 private:
  struct TPart {
    int LeftFirst, LeftEnd, RightFirst, RightEnd;  // ends exclusive
    bool Exact;
  };
  struct TSplit {
    int Left, Right;
    bool LowExact, HighExact;
  };
  bool Matches(int left, int right) const {
    return Table[static_cast<size_t>(Left[static_cast<size_t>(left)]) * Stride +
                 Right[static_cast<size_t>(right)]] != 0;
  }
  // false when keepGoing stopped the search.
  bool Split(const TPart& part, const TKeepGoing& keepGoing, TSplit& split);
  // The split at the points furthest along that both searches reached.
  TSplit FurthestSplit(const TPart& part, int forwardLow, int forwardHigh, int backwardLow,
                       int backwardHigh) const;

  const std::vector<uint8_t>& Left;
  const std::vector<uint8_t>& Right;
  const std::vector<uint8_t>& Table;
  const size_t Stride;
  // By diagonal (left line minus right line, offset by the right side's length + 1): the furthest
  // left line each search has reached on it.
  std::vector<int> Forward, Backward;
  int Offset = 0;
  int StepsToReport = ProgressSteps;
};

}  // namespace duovex
