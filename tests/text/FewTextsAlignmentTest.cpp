// Long texts whose lines are drawn from a few texts only: the alignment pairs about as many
// matching lines as the longest common subsequence holds, where the nearest sync points left many
// of them unpaired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SyncTestSupport.h"
#include "text/LineCompare.h"

namespace duovex {
namespace {

using test::JoinLines;
using test::Pair;
using Lines = std::vector<std::string>;

Lines Drawn(uint32_t& seed, int count, const Lines& texts) {
  Lines out;
  for (int n = 0; n < count; ++n) {
    seed = seed * 1103515245u + 12345u;
    out.push_back(texts[(seed >> 16) % texts.size()]);
  }
  return out;
}

bool Accepted(const TRulesObject& rules, const std::string& left, const std::string& right) {
  int weight;
  const TSyncKind kind = CompareLineTexts(rules, left, right, weight);
  return kind == skMatch || kind == skMinor;
}

// The most pairs of lines, in order on both sides, that the rules accept: by the full table.
int MostPairs(const TRulesObject& rules, const Lines& left, const Lines& right) {
  std::vector<int> row(right.size() + 1, 0), next(row.size(), 0);
  for (const std::string& l : left) {
    for (size_t j = 0; j < right.size(); ++j)
      next[j + 1] = Accepted(rules, l, right[j]) ? row[j] + 1 : std::max(next[j], row[j + 1]);
    std::swap(row, next);
  }
  return row.back();
}

// Every line in one row, in order; each row's kind that of its lines; returns the rows that pair
// accepted lines.
int CheckRows(TTextComparison& c, const Lines& left, const Lines& right) {
  int nextLeft = 1, nextRight = 1, paired = 0;
  for (int r = 0; r < c.RowCount(); ++r) {
    const int leftLine = c.LeftLineNumber(r), rightLine = c.RightLineNumber(r);
    if (leftLine > 0) {
      EXPECT_EQ(leftLine, nextLeft++) << "row " << r;
    }
    if (rightLine > 0) {
      EXPECT_EQ(rightLine, nextRight++) << "row " << r;
    }
    if (leftLine > 0 && rightLine > 0) {
      int weight;
      const std::string& a = left[static_cast<size_t>(leftLine - 1)];
      const std::string& b = right[static_cast<size_t>(rightLine - 1)];
      EXPECT_EQ(c.RowKind(r), CompareLineTexts(c.Rules, a, b, weight)) << "row " << r;
      paired += Accepted(c.Rules, a, b);
    }
  }
  EXPECT_EQ(nextLeft, static_cast<int>(left.size()) + 1);
  EXPECT_EQ(nextRight, static_cast<int>(right.size()) + 1);
  return paired;
}

const char* const BuiltInRules[] = {
    "f30;t8;s1F40A00;mE",
    "f30;t4;s2581400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;"
    "w14/object;w1/begin;w1/end",
    "f30;t4;s2581400;m4A1E;w14/function",
    "f30;t8;s640501;mE",
};

TEST(FewTextsAlignment, MarksAboutTheFewestChangedLines) {
  // Unrelated texts (the nearest sync points marked 1.4 to 1.9 times the fewest), texts the rules
  // accept as similar pairs, few edits in a common text.
  const Lines fourKinds = {"alpha", "beta", "gamma", "delta"};
  const Lines similar = {"begin", "BEGIN", "  begin", "end;", "end; { done }", "", "x := 1;"};
  uint32_t seed = 3;
  const Lines base = Drawn(seed, 1400, {"{", "}", "", "  x"});
  Lines edited = base;
  for (size_t at = 7; at < edited.size(); at += 97) edited[at] = "  y";
  edited.erase(edited.begin() + 500, edited.begin() + 530);
  // Long stretches alike at both ends around an unrelated middle, and a single line added to a
  // long run of one text: what both ends share is aligned without a code kept a line.
  const Lines ends = Drawn(seed, 2400, fourKinds);
  Lines framedLeft = ends, framedRight = ends;
  const Lines leftMiddle = Drawn(seed, 300, fourKinds), rightMiddle = Drawn(seed, 250, fourKinds);
  framedLeft.insert(framedLeft.begin() + 1200, leftMiddle.begin(), leftMiddle.end());
  framedRight.insert(framedRight.begin() + 1200, rightMiddle.begin(), rightMiddle.end());
  const Lines blank(3000, "");
  Lines oneAdded = blank;
  oneAdded.insert(oneAdded.begin() + 1700, "x");
  struct TCase {
    const char* Name;
    Lines Left, Right;
  } const cases[] = {
      {"four kinds", Drawn(seed, 1200, fourKinds), Drawn(seed, 1100, fourKinds)},
      {"similar texts", Drawn(seed, 1300, similar), Drawn(seed, 1250, similar)},
      {"edited", base, edited},
      {"alike at both ends", framedLeft, framedRight},
      {"one line added", blank, oneAdded},
  };
  for (const TCase& c : cases) {
    for (const char* rules : BuiltInRules) {
      Pair p(JoinLines(c.Left), JoinLines(c.Right), rules);
      ASSERT_EQ(p.Comparison.Synchronize(), 0);
      // Lines marked as changed: within 5% of the fewest possible (the splits of an edit this
      // long are not all exact).
      const int lines = static_cast<int>(c.Left.size() + c.Right.size());
      const int marked = lines - 2 * CheckRows(p.Comparison, c.Left, c.Right);
      const int fewest = lines - 2 * MostPairs(p.Comparison.Rules, c.Left, c.Right);
      EXPECT_LE(marked, fewest * 105 / 100) << c.Name << " rules " << rules;
    }
  }
}

TEST(FewTextsAlignment, LinkedPairStandsAndTheRestIsAlignedAlike) {
  const Lines kinds = {"0", "1"};
  uint32_t seed = 17;
  const Lines left = Drawn(seed, 1500, kinds), right = Drawn(seed, 1400, kinds);
  Pair p(JoinLines(left), JoinLines(right));
  ASSERT_EQ(p.Comparison.Synchronize(), 0);
  // The row of left line 201 with the row of a later right line.
  int a = 0;
  while (p.Comparison.LeftLineNumber(a) != 201) ++a;
  int b = a + 40;
  while (p.Comparison.RightLineNumber(b) == 0) ++b;
  const int rightLine = p.Comparison.RightLineNumber(b);
  ASSERT_EQ(p.Comparison.LinkLines(a, b), 0);
  CheckRows(p.Comparison, left, right);
  int linked = 0;
  while (p.Comparison.LeftLineNumber(linked) != 201) ++linked;
  EXPECT_EQ(p.Comparison.RightLineNumber(linked), rightLine);
  // The lines after the pair: as many pairs as their longest common subsequence.
  const Lines leftRest(left.begin() + 201, left.end()),
      rightRest(right.begin() + rightLine, right.end());
  int pairedAfter = 0;
  for (int r = linked + 1; r < p.Comparison.RowCount(); ++r)
    pairedAfter += p.Comparison.RowKind(r) == skMatch;
  EXPECT_EQ(pairedAfter, MostPairs(p.Comparison.Rules, leftRest, rightRest));
}

TEST(FewTextsAlignment, CancelStopsTheAlignment) {
  const Lines kinds = {"a", "b", "c"};
  uint32_t seed = 23;
  const Lines left = Drawn(seed, 20000, kinds), right = Drawn(seed, 20000, kinds);
  for (const int stopAt : {1, 4}) {
    Pair p(JoinLines(left), JoinLines(right));
    int calls = 0;
    p.Comparison.OnProgress = [&](TTextComparison&, int, int, int, int, int, int, int,
                                  bool& cancel) {
      if (++calls == stopAt) cancel = true;
    };
    EXPECT_EQ(p.Comparison.Synchronize(), -1);
    EXPECT_EQ(calls, stopAt);
    EXPECT_FALSE(p.Comparison.Complete);
  }
}

}  // namespace
}  // namespace duovex
