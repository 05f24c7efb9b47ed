// The rows made for the lines both sides begin with, as they are read, are the rows the search
// gives: each pair is aligned as it is and by a comparison that takes every pair through the
// virtual compare (which makes no rows ahead of the search), under rules sets with minor
// differences, column ranges, weights of 0 and small requirements, at several chunk sizes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SyncTestSupport.h"

namespace duovex {
namespace {

using Lines = std::vector<std::string>;

// Every pair through the virtual CompareLines.
class TFullAlignment : public TTextComparison {
 public:
  TFullAlignment() : TTextComparison(false) {}
};

struct TAligned {
  std::string Layout;
  int MaxLineLength = 0;
  int Result = 0;
};

TAligned Align(TTextComparison& c, const std::string& left, const std::string& right,
               const std::string& rules, int32_t chunkSize) {
  TMemoryStream l(left), r(right);
  c.Rules.LoadFromString(rules);
  c.LeftCache.ChunkSize = c.RightCache.ChunkSize = chunkSize;
  c.AttachLeft(&l);
  c.AttachRight(&r);
  TAligned out;
  out.Result = c.Synchronize();
  for (int row = 0; row < c.RowCount(); ++row)
    out.Layout += std::to_string(c.LeftLineNumber(row)) + ',' +
                  std::to_string(c.RightLineNumber(row)) + ',' + std::to_string(c.RowKind(row)) +
                  ' ';
  out.MaxLineLength = c.MaxLineLength;
  return out;
}

// Few distinct lines, so that runs repeat, and pairs that differ only in case, blanks, comments
// or literals, and blank lines (of weight 1).
std::string RandomLine(std::mt19937& random) {
  static const char* const lines[] = {"a",        "A",    " a",           "a ",
                                      "",         "  ",   "\t",           "b",
                                      "b {note}", "b",    "x := 'one';",  "x := 'two'",
                                      "begin",    "end;", "c = 1",        "C  =  1",
                                      "a b",      "ab",   "procedure p;", "long line of text here"};
  return lines[random() % (sizeof lines / sizeof lines[0])];
}

Lines RandomLines(std::mt19937& random, int most) {
  Lines out;
  const int n = static_cast<int>(random() % static_cast<unsigned>(most + 1));
  for (int i = 0; i < n; ++i) out.push_back(RandomLine(random));
  return out;
}

std::string Text(const Lines& head, const Lines& middle, const Lines& tail, bool finalBreak) {
  std::string out = test::JoinLines(head) + test::JoinLines(middle) + test::JoinLines(tail);
  if (!finalBreak && !out.empty()) out.pop_back();
  return out;
}

TEST(CommonHead, RowsAreThoseOfTheSearch) {
  const char* const rulesSets[] = {
      "f30;t8;s1F40A00;mE",
      "f30;t4;s2581400;m701E;w14/procedure;w1/begin;w1/end",
      "f30;t4;s2581400;m4A1E;w14/function",
      "f30;t8;s640501;mE",
      "s20100;m1F",           // skew 2, requirement 1, minor differences ignored
      "s50301;mE",            // recursion suppressed
      "s40200;mE;c00080003",  // columns 3 to 8
      "s40400;mE;w0/a;w0/b",  // lines of weight 0 lengthen the runs
      "s30600;m0",            // nothing minor: blanks and case differ
  };
  std::mt19937 random(20261224);
  for (int trial = 0; trial < 300; ++trial) {
    // Short heads leave the first run short of the requirement, and the search elsewhere.
    const Lines head = RandomLines(random, random() % 2 ? 3 : 30), tail = RandomLines(random, 10);
    const Lines leftMiddle = RandomLines(random, 6);
    const Lines rightMiddle = random() % 4 == 0 ? leftMiddle : RandomLines(random, 6);
    const std::string left = Text(head, leftMiddle, tail, random() % 4 != 0);
    const std::string right = Text(head, rightMiddle, tail, random() % 4 != 0);
    for (const char* rules : rulesSets)
      for (int32_t chunkSize : {16, 64, TStreamCache::DefaultChunkSize}) {
        TTextComparison fast;
        TFullAlignment full;
        const TAligned a = Align(fast, left, right, rules, chunkSize);
        const TAligned b = Align(full, left, right, rules, chunkSize);
        ASSERT_EQ(a.Layout, b.Layout)
            << "rules " << rules << ", chunk size " << chunkSize << "\nleft:\n"
            << left << "\nright:\n"
            << right;
        ASSERT_EQ(a.MaxLineLength, b.MaxLineLength) << rules;
        ASSERT_EQ(a.Result, b.Result) << rules;
      }
  }
}

}  // namespace
}  // namespace duovex
