// The longest common subsequence of two code sequences against the quadratic table that defines
// it: exact below the cost bound, close to it above, for equality and for a relation that is not
// one, and stopped by its progress callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "text/ShortestEdit.h"

namespace duovex {
namespace {

using TCodes = std::vector<uint8_t>;
using TPairs = std::vector<std::pair<int, int>>;

TCodes RandomCodes(uint32_t& seed, int count, int codes) {
  TCodes out;
  for (int n = 0; n < count; ++n) {
    seed = seed * 1103515245u + 12345u;
    out.push_back(static_cast<uint8_t>((seed >> 16) % static_cast<uint32_t>(codes)));
  }
  return out;
}

// The length of the longest common subsequence, by the full table.
int TableLength(const TCodes& left, const TCodes& right, const TCodes& matches, int rightCodes) {
  std::vector<int> row(right.size() + 1, 0), next(row.size(), 0);
  for (const uint8_t l : left) {
    for (size_t j = 0; j < right.size(); ++j) {
      const bool match = matches[size_t{l} * static_cast<size_t>(rightCodes) + right[j]] != 0;
      next[j + 1] = match ? row[j] + 1 : std::max(next[j], row[j + 1]);
    }
    std::swap(row, next);
  }
  return row.back();
}

// The pairs rise on both sides and each is a match.
void ExpectValidPairs(const TPairs& pairs, const TCodes& left, const TCodes& right,
                      const TCodes& matches, int rightCodes) {
  for (size_t k = 0; k < pairs.size(); ++k) {
    const auto [l, r] = pairs[k];
    ASSERT_TRUE(l >= 0 && l < static_cast<int>(left.size()) && r >= 0 &&
                r < static_cast<int>(right.size()))
        << "pair " << k;
    EXPECT_NE(matches[size_t{left[static_cast<size_t>(l)]} * static_cast<size_t>(rightCodes) +
                      right[static_cast<size_t>(r)]],
              0)
        << "pair " << k;
    if (k > 0) {
      EXPECT_LT(pairs[k - 1].first, l) << "pair " << k;
      EXPECT_LT(pairs[k - 1].second, r) << "pair " << k;
    }
  }
}

TCodes Equality(int codes) {
  TCodes table(static_cast<size_t>(codes * codes), 0);
  for (int c = 0; c < codes; ++c) table[static_cast<size_t>(c * codes + c)] = 1;
  return table;
}

TEST(ShortestEdit, ExactWhereTheSplitsStayWithinTheCostBound) {
  // Left code 0 matches right codes 0 and 1, left 1 only right 1, left 2 nothing: no equality.
  const TCodes lopsided = {1, 1, 0, 0, 1, 0, 0, 0, 0};
  struct TCase {
    const char* Name;
    int LeftCount, RightCount, Codes;
    TCodes Matches;
  } const cases[] = {
      {"both empty", 0, 0, 2, Equality(2)},
      {"left empty", 0, 40, 2, Equality(2)},
      {"one line each", 1, 1, 2, Equality(2)},
      {"one kind", 150, 90, 1, Equality(1)},
      {"two kinds", 300, 280, 2, Equality(2)},
      {"four kinds", 400, 400, 4, Equality(4)},
      {"sixteen kinds, unequal lengths", 500, 120, 16, Equality(16)},
      {"a relation that is no equality", 300, 300, 3, lopsided},
  };
  uint32_t seed = 11;
  for (const TCase& c : cases) {
    for (int round = 0; round < 4; ++round) {
      const TCodes left = RandomCodes(seed, c.LeftCount, c.Codes);
      const TCodes right = RandomCodes(seed, c.RightCount, c.Codes);
      TShortestEdit edit(left, right, c.Matches, c.Codes);
      const TPairs pairs = edit.Run([](int, int) { return true; });
      ExpectValidPairs(pairs, left, right, c.Matches, c.Codes);
      EXPECT_EQ(static_cast<int>(pairs.size()), TableLength(left, right, c.Matches, c.Codes))
          << c.Name << " round " << round;
    }
  }
}

TEST(ShortestEdit, CloseToTheLongestPastTheCostBound) {
  // Unrelated texts of 4 kinds: an edit of about 2,000 steps, far past the bound.
  uint32_t seed = 5;
  const TCodes left = RandomCodes(seed, 3000, 4), right = RandomCodes(seed, 3000, 4);
  const TCodes matches = Equality(4);
  TShortestEdit edit(left, right, matches, 4);
  const TPairs pairs = edit.Run([](int, int) { return true; });
  ExpectValidPairs(pairs, left, right, matches, 4);
  const int best = TableLength(left, right, matches, 4);
  const int changed = 6000 - 2 * static_cast<int>(pairs.size()), fewest = 6000 - 2 * best;
  EXPECT_LE(changed, fewest * 105 / 100) << pairs.size() << " pairs of " << best;
}

TEST(ShortestEdit, KeepGoingStopsTheSearch) {
  uint32_t seed = 9;
  const TCodes left = RandomCodes(seed, 4000, 4), right = RandomCodes(seed, 3500, 4);
  const TCodes matches = Equality(4);
  for (const int stopAt : {1, 3}) {
    int calls = 0;
    TShortestEdit edit(left, right, matches, 4);
    const TPairs pairs = edit.Run([&](int l, int r) {
      EXPECT_TRUE(l >= 0 && l < 4000 && r >= 0 && r < 3500);
      return ++calls < stopAt;
    });
    EXPECT_EQ(calls, stopAt);
    EXPECT_TRUE(pairs.empty());
  }
}

}  // namespace
}  // namespace duovex
