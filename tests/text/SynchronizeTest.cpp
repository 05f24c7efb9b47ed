/*
 * Checks how two texts are lined up in rows and how the edited sides are written back from those
 * rows. Most tests build a pair of texts with a rules string, call Synchronize and compare the
 * layout, which gives the left line, right line and kind of each row, with 0 for a side that has
 * no line there. The saving tests align first and then write, setting any marks in between,
 * because marks are set by row. The closing tests run the same input through the plain comparison
 * and through a subclass that walks the pairs, and require equal rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SyncTestSupport.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "text/SideWriter.h"

namespace duovex {
namespace {

using test::JoinLines;
using test::Numbered;
using test::Pair;
using Lines = std::vector<std::string>;

Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Rows i..i+n-1 of a run of matches with line numbers offset as given.
std::string Matches(int left, int right, int n) {
  // No blank stands at either end, so callers add their own between runs: Matches(15, 16, 2) gives
  // "15,16,0 16,17,0".
  std::string out;
  for (int k = 0; k < n; ++k)
    out += (k ? " " : "") + std::to_string(left + k) + ',' + std::to_string(right + k) + ",0";
  return out;
}

class Synchronize : public ::testing::Test {
 protected:
  void SetUp() override { Platform().Messages = &Script; }
  TScriptedMessages Script;
};

// The kinds in the layouts are 0 for a match, 2 for two different lines in one row, 3 for a left
// line alone and 4 for a right line alone.
TEST_F(Synchronize, BasicAlignments) {
  Lines common = Numbered("line ", 30);
  {
    Pair p(JoinLines(common), JoinLines(common));
    EXPECT_EQ(p.Comparison.Synchronize(), 0);
    EXPECT_EQ(p.Layout(), Matches(1, 1, 30));
  }
  {
    Pair p(JoinLines(Numbered("l", 3)), "");
    EXPECT_EQ(p.Comparison.Synchronize(), 0);
    EXPECT_EQ(p.Layout(), "1,0,3 2,0,3 3,0,3");
  }
  {
    Lines right = common;
    right.insert(right.begin() + 15, "inserted");
    Pair p(JoinLines(common), JoinLines(right));
    p.Comparison.Synchronize();
    EXPECT_EQ(p.Layout(), Matches(1, 1, 15) + " 0,16,4 " + Matches(16, 17, 15));
  }
  {
    // A changed block shorter than the requirement: paired off, the surplus after it.
    Lines left = Concat({Numbered("a", 20), {"x1", "x2", "x3"}, Numbered("b", 20)});
    Lines right = Concat({Numbered("a", 20), {"y1", "y2"}, Numbered("b", 20)});
    Pair p(JoinLines(left), JoinLines(right));
    p.Comparison.Synchronize();
    EXPECT_EQ(p.Layout(), Matches(1, 1, 20) + " 21,21,2 22,22,2 23,0,3 " + Matches(24, 23, 20));
  }
  EXPECT_TRUE(Script.Asked.empty());
}

// With one side missing there is nothing to compare: each left line gets a row of kind 0, although
// no right line stands in it.
TEST_F(Synchronize, SideWithoutStreamGivesKindZeroRows) {
  TMemoryStream left("a\nb\n");
  TTextComparison c;
  c.AttachLeft(&left);
  c.AttachRight(nullptr);
  EXPECT_TRUE(c.NoCompare);
  EXPECT_EQ(c.Synchronize(), 0);
  ASSERT_EQ(c.RowCount(), 2);
  EXPECT_EQ(c.RowKind(1), skMatch);
  EXPECT_EQ(c.RightLineNumber(1), 0);
  // A null pointer, not just an empty view, tells a line that does not exist from one that is
  // empty.
  EXPECT_EQ(c.RightText(1).data(), nullptr);
}

TEST_F(Synchronize, SkewToleranceBoundsTheSearch) {
  Lines left = Numbered("text ", 30);
  Lines right = Concat({Numbered("extra ", 10), left});
  {
    Pair p(JoinLines(left), JoinLines(right), "s0A0A00");  // tolerance 10
    p.Comparison.Synchronize();
    std::string expected;
    for (int k = 1; k <= 10; ++k) expected += "0," + std::to_string(k) + ",4 ";
    EXPECT_EQ(p.Layout(), expected + Matches(1, 11, 30));
  }
  {
    // With tolerance 5 no pair 10 lines off the diagonal is tried while the left side lasts; the
    // search then goes on along the right side alone and finds the last left lines 5 lines back,
    // too few for the requirement 10 but enough for 5; the gaps before them recurse the same way
    // (requirements 2 and 1) and what is left is paired off in order.
    Pair p(JoinLines(left), JoinLines(right), "s050A00");
    p.Comparison.Synchronize();
    std::string expected;
    for (int k = 1; k <= 15; ++k) expected += std::to_string(k) + ',' + std::to_string(k) + ",2 ";
    for (int k = 16; k <= 25; ++k) expected += "0," + std::to_string(k) + ",4 ";
    EXPECT_EQ(p.Layout(), expected + Matches(16, 26, 15));
  }
}

// The gap between the a and b runs holds three equal lines, c1 to c3, shifted by one. That is too
// few for the requirement of 10, so they are found only if the gap is searched again with a lower
// one.
TEST_F(Synchronize, SuppressRecursionPairsGapsOffDirectly) {
  Lines left = Concat({Numbered("a", 10), {"x1", "c1", "c2", "c3"}, Numbered("b", 10)});
  Lines right = Concat({Numbered("a", 10), {"c1", "c2", "c3", "y1", "y2"}, Numbered("b", 10)});
  {
    Pair p(JoinLines(left), JoinLines(right), "s1F40A00");
    p.Comparison.Synchronize();
    EXPECT_EQ(p.Layout(), Matches(1, 1, 10) + " 11,0,3 12,11,0 13,12,0 14,13,0 0,14,4 0,15,4 " +
                              Matches(15, 16, 10));
  }
  {
    Pair p(JoinLines(left), JoinLines(right), "s1F40A01");
    p.Comparison.Synchronize();
    EXPECT_EQ(p.Layout(),
              Matches(1, 1, 10) + " 11,11,2 12,12,2 13,13,2 14,14,2 0,15,4 " + Matches(15, 16, 10));
  }
}

TEST_F(Synchronize, WeightsDecideSyncPoints) {
  std::string left = "aaa\nprocedure p;\nx\n", right = "procedure p;\ny\n";
  // Recursion suppressed, so the requirement of 10 stays: one ordinary line is not enough.
  Pair plain(left, right, "s1F40A01");
  plain.Comparison.Synchronize();
  EXPECT_EQ(plain.Layout(), "1,1,2 2,2,2 3,0,3");
  // The weight is hexadecimal, 14 being 20, so this single line passes the requirement of 10 and
  // becomes a sync point; aaa before it is left alone.
  Pair weighted(left, right, "s1F40A01;w14/procedure");
  weighted.Comparison.Synchronize();
  EXPECT_EQ(weighted.Layout(), "1,0,3 2,1,0 3,2,2");
  // The first entry whose string occurs in the left line sets the weight.
  Pair first(left, right, "s1F40A01;w1/proc;w14/procedure");
  first.Comparison.Synchronize();
  EXPECT_EQ(first.Layout(), "1,1,2 2,2,2 3,0,3");
}

// No weight rule is set here, so the one equal line p can reach the requirement of 10 only through
// the override. The expected rows begin like those of the weighted pair in the test before.
TEST_F(Synchronize, HotMatchWeighsTwenty) {
  struct Hot : TTextComparison {
    Hot() : TTextComparison(false) {}
    bool IsHotMatch(std::string_view l, std::string_view) override { return l.starts_with('p'); }
  };
  TMemoryStream left("aaa\np\nx\n"), right("p\ny\n");
  Hot c;
  c.Rules.LoadFromString("s1F40A01");
  c.AttachLeft(&left);
  c.AttachRight(&right);
  c.Synchronize();
  EXPECT_EQ(c.RowKind(0), skLeftOnly);
  EXPECT_EQ(c.RowKind(1), skMatch);
}

// Both texts are the same, so whatever the requirement or weight, the result must be 300 matches.
// With weight 0 on a string found in each line, no run can add up to a requirement such as C8,
// which is 200; FFFFFFFF does not fit a signed 32-bit number.
TEST_F(Synchronize, RequirementsAndWeightsOutsideTheDialogRanges) {
  Lines text = Numbered("l", 300);
  struct {
    const char* Rules;
  } cases[] = {
      {"sFFFF00"}, {"s1F4C800;w0/l"}, {"s1F4FF00;wFFFFFFFF/l"}, {"s0;w0/l"}, {"sFFFFFF00"}};
  for (auto& c : cases) {
    Pair p(JoinLines(text), JoinLines(text), c.Rules);
    EXPECT_EQ(p.Comparison.Synchronize(), 0) << c.Rules;
    EXPECT_EQ(p.Layout(), Matches(1, 1, 300)) << c.Rules;
  }
}

// No line ceiling: a 40,000-line pair that differs at line 39,000 is aligned whole.
TEST_F(Synchronize, LongTextsAlignCompletely) {
  std::string left, right;
  for (int i = 1; i <= 40000; ++i) {
    left += std::to_string(i) + "\n";
    right += (i == 39000 ? std::string("changed") : std::to_string(i)) + "\n";
  }
  Pair p(left, right);
  EXPECT_EQ(p.Comparison.Synchronize(), 0);
  EXPECT_TRUE(p.Comparison.Complete);
  ASSERT_EQ(p.Comparison.RowCount(), 40000);
  EXPECT_EQ(p.Comparison.LeftLineNumber(39999), 40000);
  for (int r = 0; r < 40000; ++r)
    ASSERT_EQ(p.Comparison.RowKind(r), r == 38999 ? skDifferent : skMatch) << r;
  EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(Synchronize, ProgressEveryIntervalAndCancel) {
  Lines text = Numbered("l", 1000);
  // No line of one side equals a line of the other, so the search is long enough to reach a third
  // progress call.
  Pair p(JoinLines(text), JoinLines(Numbered("m", 1000)));
  int calls = 0;
  p.Comparison.OnProgress = [&](TTextComparison&, int leftCount, int rightCount, int, int, int, int,
                                int, bool& cancel) {
    EXPECT_EQ(leftCount, 1000);
    EXPECT_EQ(rightCount, 1000);
    // Setting cancel makes Synchronize return -1 with no further call, and the rows made so far do
    // not cover the whole text.
    if (++calls == 3) cancel = true;
  };
  EXPECT_EQ(p.Comparison.Synchronize(), -1);
  EXPECT_EQ(calls, 3);
  EXPECT_LT(p.Comparison.RowCount(), 1000);

  // Against an empty side every row is one step: 1000 steps make 7 calls of 128.
  Pair q(JoinLines(text), "");
  int lastLeft = -1;
  calls = 0;
  q.Comparison.OnProgress = [&](TTextComparison&, int, int, int last, int, int, int, int, bool&) {
    ++calls;
    lastLeft = last;
  };
  EXPECT_EQ(q.Comparison.Synchronize(), 0);
  // 1000 / 128 is 7 with a remainder of 104, and the remainder brings no call of its own. The
  // seventh call comes at step 896, whose line has index 895 counting from 0.
  EXPECT_EQ(calls, 7);
  EXPECT_EQ(lastLeft, 895);
}

// LinkLines takes row indexes, not line numbers: first the row holding the left line, then the row
// holding the right one. It depends on the rows of an earlier Synchronize.
TEST_F(Synchronize, LinkLinesRealignsFromThePair) {
  Lines left = Numbered("line ", 20);
  Pair p(JoinLines(left), JoinLines(left));
  p.Comparison.Synchronize();
  // Left line 6 (row 5) with right line 9 (row 8): the pair stands in one row, and the search
  // from the next lines finds the equal lines again.
  EXPECT_EQ(p.Comparison.LinkLines(5, 8), 0);
  EXPECT_EQ(p.Layout(),
            Matches(1, 1, 5) + " 0,6,4 0,7,4 0,8,4 6,9,2 7,0,3 8,0,3 9,0,3 " + Matches(10, 10, 11));
  // A row without the line to link leaves the rows alone.
  Pair q("a\nb\n", "b\n", "s0");
  q.Comparison.Synchronize();
  ASSERT_EQ(q.Layout(), "1,1,2 2,0,3");
  EXPECT_EQ(q.Comparison.LinkLines(0, 1), -1);
  EXPECT_EQ(q.Layout(), "1,1,2 2,0,3");
  // Linking the other way makes the rows between one-sided on the left.
  p.Comparison.Synchronize();
  EXPECT_EQ(p.Comparison.LinkLines(8, 5), 0);
  EXPECT_EQ(p.Layout(),
            Matches(1, 1, 5) + " 6,0,3 7,0,3 8,0,3 9,6,2 0,7,4 0,8,4 0,9,4 " + Matches(10, 10, 11));
}

TEST_F(Synchronize, SaveAfterCopyToTheRightUsesTheRightTerminator) {
  Pair p("a\nb\nc\n", "a\r\nc\r\n");
  p.Comparison.Synchronize();
  ASSERT_EQ(p.Layout(), "1,1,0 2,0,3 3,2,0");
  p.Comparison.SetRowMark(1, rmCopyRight);
  TMemoryStream out;
  EXPECT_EQ(WriteEditedSide(p.Comparison, sdRight, out), 0);
  EXPECT_EQ(out.Data, "a\r\nb\r\nc\r\n");
  TMemoryStream left;
  EXPECT_EQ(WriteEditedSide(p.Comparison, sdLeft, left), 0);
  EXPECT_EQ(left.Data, "a\nb\nc\n");
}

TEST_F(Synchronize, SaveFollowsEveryMark) {
  Pair p("l1\nl2\nl3\nl4\nl5\n", "r1\nr2\nr3\nr4\nr5\n", "s0");  // pairwise
  p.Comparison.Synchronize();
  // The marks are taken by number, one for each row from 0 to 4, so the expected texts depend on
  // the order of the enum's values.
  for (int r = 0; r < 5; ++r) p.Comparison.SetRowMark(r, static_cast<TRowMark>(r));
  TMemoryStream left, right;
  WriteEditedSide(p.Comparison, sdLeft, left);
  WriteEditedSide(p.Comparison, sdRight, right);
  // By row: 0 leaves both sides as they are, 1 puts l2 on the right, 2 puts r3 on the left, 3
  // drops the left line l4, and 4 drops the right line r5.
  EXPECT_EQ(left.Data, "l1\nl2\nr3\nl5\n");
  EXPECT_EQ(right.Data, "r1\nl2\nr3\nr4\n");
}

TEST_F(Synchronize, SaveWritesTerminatorCharactersAsNul) {
  // The explicit length of 5 keeps the text whole, since a plain literal would end at the NUL. The
  // NUL inside the line must be written as a NUL again.
  Pair p(std::string("a\0b\r\n", 5), "x\n");
  p.Comparison.Synchronize();
  TMemoryStream out;
  WriteEditedSide(p.Comparison, sdLeft, out);
  EXPECT_EQ(out.Data, std::string("a\0b\r\n", 5));
}

TEST_F(Synchronize, ShortWriteGivesMinusOne) {
  struct Full : TMemoryStream {
    // The limit is 10 bytes for each call, not in total, so only a larger single write comes back
    // short.
    int64_t Write(const void* b, int64_t n) override {
      return TMemoryStream::Write(b, n > 10 ? 10 : n);
    }
  };
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "some line\n";
  Pair p(text, text);
  p.Comparison.Synchronize();
  Full out;
  EXPECT_EQ(WriteEditedSide(p.Comparison, sdLeft, out), -1);
  // These 3 bytes fit under the limit, so the same kind of stream gives success and the -1 above
  // is due to the short write alone.
  Full small;
  Pair q("ab\n", "ab\n");
  q.Comparison.Synchronize();
  EXPECT_EQ(WriteEditedSide(q.Comparison, sdLeft, small), 0);
}

}  // namespace
}  // namespace duovex

namespace duovex {
namespace {

// The same alignment through a subclass, which walks every pair instead of comparing line keys.
TEST(SynchronizeKeys, QuickRejectGivesTheSameRows) {
  struct Walking : TTextComparison {
    Walking() : TTextComparison(false) {}
  };
  // The words differ from one another in little more than case, blanks, comments, quotes or a
  // leading mark, so whether two of them are equal depends on the rules in use.
  const char* words[] = {"a",      "A",    "b",     " a",   "a ",   "a\tb", "a b",
                         "ab",     "",     "  ",    "x{y}", "'q'",  "a{b}", "a//b",
                         "(*a*)b", "x(y)", "ab//c", "a'b'", "A'B'", "!a",   "a!b"};
  const int wordCount = sizeof words / sizeof words[0];
  const char* rulesSets[] = {
      "s50300",       "s20200;m1E", "s20400;m1", "s20300;m701E/2F2F", "s20300;m4B1F/2F2F",
      "s20300;m10316"};
  uint32_t seed = 99;
  // The fixed seed gives the same texts on every run, so a failing round can be repeated. The
  // unsigned product wraps by definition, and the upper bits are used because the low bits of such
  // a generator repeat after short periods.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 120; ++round) {
    std::string left, right;
    for (int i = 0; i < 80; ++i) left += std::string(words[next() % wordCount]) + "\n";
    for (int i = 0; i < 80; ++i) right += std::string(words[next() % wordCount]) + "\n";
    const char* rules = rulesSets[round % 6];
    // Each comparison gets streams of its own. They are declared before the comparisons that
    // receive their addresses, so they are destroyed after them.
    TMemoryStream l1(left), r1(right), l2(left), r2(right);
    TTextComparison fast;
    Walking slow;
    for (TTextComparison* c :
         {static_cast<TTextComparison*>(&fast), static_cast<TTextComparison*>(&slow)}) {
      c->Rules.LoadFromString(rules);
    }
    fast.AttachLeft(&l1);
    fast.AttachRight(&r1);
    slow.AttachLeft(&l2);
    slow.AttachRight(&r2);
    fast.Synchronize();
    slow.Synchronize();
    // The row counts must agree before the loop, which runs to fast's count and reads the same
    // rows from slow.
    ASSERT_EQ(fast.RowCount(), slow.RowCount()) << round;
    for (int r = 0; r < fast.RowCount(); ++r) {
      ASSERT_EQ(fast.LeftLineNumber(r), slow.LeftLineNumber(r)) << round << " row " << r;
      ASSERT_EQ(fast.RightLineNumber(r), slow.RightLineNumber(r)) << round << " row " << r;
      ASSERT_EQ(fast.RowKind(r), slow.RowKind(r)) << round << " row " << r;
    }
  }
}

// Line lengths come from the positions of the following lines; they must agree with the texts
// under every terminator style, across chunk boundaries and for lines longer than a chunk.
TEST(SynchronizeKeys, KnownLengthsAgreeWithTheTexts) {
  struct Walking : TTextComparison {
    Walking() : TTextComparison(false) {}
  };
  std::string straddling;  // CR LF pairs falling on and around the first chunk's end
  // The number of y characters runs from 0 to 36 and starts over, so line ends fall at uneven
  // offsets and not at a fixed step.
  for (int i = 0; straddling.size() < 70000; ++i)
    straddling += "L" + std::to_string(i) + std::string(static_cast<size_t>(i % 37), 'y') + "\r\n";
  const std::string longLine(70000, 'x');
  // Left and right mostly differ in a trailing blank, in case or in whether the last line is
  // ended, so that lengths are also checked for a last line with no line after it. The counts
  // given for the NUL texts, 9 and 6, keep the bytes after the NUL.
  struct Case {
    const char* Name;
    std::string Left, Right;
    const char* Rules;
  } cases[] = {
      {"crlf", "a\r\nbb\r\n\r\nccc\r\n", "a\r\nbb \r\n\r\nCCC", "m1E"},
      {"lone lf in crlf", "a\nb\r\nc\r\n", "a\nb\r\nc\r\n", ""},
      {"lfcr", "a\n\rbb\n\r\n\r", "a\n\rbb\n\r\n\rz", ""},
      {"cr", "a\rbb\r\rccc", "a\rbb\r\rccc\r", ""},
      {"flexible", "a\n\rb\r\nc\rd\ne", "a\r\nb\nc\rd\n\re", "o1"},
      {"nul and ctrl-z",
       std::string("a\0b\nc\n\x1a"
                   "d\n",
                   9),
       std::string("a\0b\nc\n", 6), ""},
      {"long lines", longLine + "\nab\n" + longLine, longLine + "\nab\n" + longLine + "\n", ""},
      {"straddling pairs", straddling, straddling + "end", "s20300"},
  };
  for (const Case& c : cases) {
    TMemoryStream l1(c.Left), r1(c.Right), l2(c.Left), r2(c.Right);
    TTextComparison fast;
    Walking slow;
    fast.Rules.LoadFromString(c.Rules);
    slow.Rules.LoadFromString(c.Rules);
    fast.AttachLeft(&l1);
    fast.AttachRight(&r1);
    slow.AttachLeft(&l2);
    slow.AttachRight(&r2);
    fast.Synchronize();
    slow.Synchronize();
    ASSERT_EQ(fast.RowCount(), slow.RowCount()) << c.Name;
    // The longest text is measured from the rows themselves and then compared with the maximum
    // each comparison kept, so a length that wrongly includes part of a terminator shows up even
    // where the rows agree.
    size_t longest = 0;
    for (int r = 0; r < fast.RowCount(); ++r) {
      ASSERT_EQ(fast.LeftLineNumber(r), slow.LeftLineNumber(r)) << c.Name << " row " << r;
      ASSERT_EQ(fast.RightLineNumber(r), slow.RightLineNumber(r)) << c.Name << " row " << r;
      ASSERT_EQ(fast.RowKind(r), slow.RowKind(r)) << c.Name << " row " << r;
      for (const std::string_view text : {fast.LeftText(r), fast.RightText(r)})
        longest = std::max(longest, text.size());
    }
    EXPECT_EQ(fast.MaxLineLength, static_cast<int>(longest)) << c.Name;
    EXPECT_EQ(slow.MaxLineLength, static_cast<int>(longest)) << c.Name;
  }
}

}  // namespace
}  // namespace duovex
