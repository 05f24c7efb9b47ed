#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/SaveSplice.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"

namespace duovex {
namespace {

// Two texts aligned with a chosen chunk size on both sides.
struct Loaded {
  Loaded(std::string left, std::string right, const std::string& rules, int32_t chunkSize)
      : Left(std::move(left)), Right(std::move(right)) {
    Comparison.Rules.LoadFromString(rules);
    Comparison.LeftCache.ChunkSize = chunkSize;
    Comparison.RightCache.ChunkSize = chunkSize;
    Comparison.AttachLeft(&Left);
    Comparison.AttachRight(&Right);
    Comparison.Synchronize();
  }
  std::string Save(TSide side) {
    TMemoryStream out;
    EXPECT_EQ(WriteEditedSide(Comparison, side, out), 0);
    return out.Data;
  }
  // The side's lines as (text, terminator), the pieces of a line longer than a chunk joined.
  std::vector<std::pair<std::string, std::string>> Lines(TSide side) {
    const std::string& data = side == sdLeft ? Left.Data : Right.Data;
    std::vector<std::pair<std::string, std::string>> out;
    bool joining = false;
    for (int n = 0; n < (side == sdLeft ? Comparison.LeftCount : Comparison.RightCount); ++n) {
      TAlignedText::TLineBytes b = Comparison.LineBytes(side, n);
      std::string text = data.substr(size_t(b.Start), size_t(b.ContentEnd - b.Start));
      std::string term = data.substr(size_t(b.ContentEnd), size_t(b.End - b.ContentEnd));
      if (joining)
        out.back() = {out.back().first + text, term};
      else
        out.emplace_back(text, term);
      joining = term.empty() && !b.Last;
    }
    return out;
  }
  TMemoryStream Left, Right;
  TTextComparison Comparison;
};

std::string RandomText(std::mt19937& random) {
  static const char bytes[] = {'a', 'b', '\0', '\r', '\n', '\x1A', ' '};
  std::string out;
  const int pieces = static_cast<int>(random() % 40);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 8 == 0)
      out.append(random() % 200, 'x');  // a run longer than a small chunk
    else
      out += bytes[random() % sizeof bytes];
  }
  return out;
}

// For random texts of NULs, CR, LF, 0x1A and long runs, under both termination modes: the lines
// do not depend on the chunk size, a save without edits gives back the bytes loaded, and copying
// one line across gives the other side's text with the terminator of the line it replaces.
TEST(TextSave, RandomTextsRoundTripAndSplice) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 1500; ++round) {
    const std::string left = RandomText(random), right = RandomText(random);
    const std::string rules = round % 2 ? "o1" : "";
    Loaded small(left, right, rules, 64);
    Loaded whole(left, right, rules, static_cast<int32_t>(left.size() + right.size() + 64));
    const std::string name = std::to_string(round);
    ASSERT_EQ(small.Lines(sdLeft), whole.Lines(sdLeft)) << name;
    ASSERT_EQ(small.Lines(sdRight), whole.Lines(sdRight)) << name;
    ASSERT_EQ(small.Save(sdLeft), left) << name;
    ASSERT_EQ(small.Save(sdRight), right) << name;
    std::vector<int> paired;
    for (int r = 0; r < small.Comparison.RowCount(); ++r)
      if (small.Comparison.LeftLineNumber(r) && small.Comparison.RightLineNumber(r))
        paired.push_back(r);
    if (paired.empty()) continue;
    const int row = paired[random() % paired.size()];
    const TAlignedText::TLineBytes to =
        small.Comparison.LineBytes(sdLeft, small.Comparison.LeftLineNumber(row) - 1);
    const TAlignedText::TLineBytes from =
        small.Comparison.LineBytes(sdRight, small.Comparison.RightLineNumber(row) - 1);
    const std::string expected = test::ExpectedSplice(left, right, to, from);
    small.Comparison.SetRowMark(row, rmCopyLeft);
    ASSERT_EQ(small.Save(sdLeft), expected) << name;
  }
}

TEST(TextSave, SavingWithoutEditsGivesBackTheBytes) {
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Rules;
    int Lines;  // as the side counts them
  } cases[] = {
      {"NUL in an LF file, flexible", std::string("a\0b\nc\n", 6), "o1", 2},
      {"LF CR file, flexible", "a\n\rb\n\r", "o1", 4},
      {"text after 0x1A",
       "a\nb\x1A"
       "c\nd\n",
       "", 3},
      {"no terminator", "abc", "", 1},
      {"line longer than a chunk", std::string(70000, 'x') + "\n", "", 1},
      {"line of several chunks, CR LF, unended last", std::string(300000, 'x') + "\r\ny", "", 2},
      {"line as long as a chunk", std::string(65527, 'x') + "\n", "", 1},
      {"line as long as a chunk, CR LF", std::string(65527, 'x') + "\r\nz\r\n", "", 2},
      {"CR ending a full chunk, flexible", std::string(65526, 'x') + "\ry\r", "o1", 2},
      {"CR LF among LF", "a\nb\r\nc\n", "", 3},
  };
  for (const Case& c : cases) {
    Loaded loaded(c.Bytes, "", c.Rules, TStreamCache::DefaultChunkSize);
    EXPECT_EQ(loaded.Comparison.LeftCount, c.Lines) << c.Name;
    EXPECT_EQ(loaded.Save(sdLeft), c.Bytes) << c.Name;
  }
}

// A CR at the end of a full chunk ends its line as it does anywhere else.
TEST(TextSave, LineBreaksDoNotDependOnTheChunkEdge) {
  Loaded p(std::string(65526, 'x') + "\ry\r", std::string(65526, 'x') + "\ny\n", "o1",
           TStreamCache::DefaultChunkSize);
  ASSERT_EQ(p.Comparison.RowCount(), 2);
  for (int r = 0; r < 2; ++r) EXPECT_EQ(p.Comparison.RowKind(r), skMatch) << r;
  // An LF file whose first line is longer than a chunk is still an LF file.
  Loaded q(std::string(70000, 'x') + "\n1\n2\n3\n4\n", "", "", TStreamCache::DefaultChunkSize);
  EXPECT_EQ(q.Comparison.DetectedTerm1(sdLeft), '\n');
  EXPECT_EQ(q.Comparison.DetectedTerm2(sdLeft), 0);
  EXPECT_EQ(q.Lines(sdLeft).size(), 5u);
}

TEST(TextSave, CopiedLinesTakeTheTerminatorOfTheSideTheyLandIn) {
  struct Case {
    const char* Name;
    std::string Left, Right;
    int Row;
    const char* Saved;  // the left side after copying row Row of the right into it
  } cases[] = {
      {"into a CR LF file", "a\r\nc\r\n", "a\nb\nc\n", 1, "a\r\nb\r\nc\r\n"},
      {"after an unended last line", "a", "a\nb", 1, "a\nb\n"},
      {"over an unended last line", "a\nb", "a\nc", 1, "a\nc"},
      {"into a file without terminators", "x", "x\r\ny\r\n", 1, "x\ny\n"},
  };
  for (const Case& c : cases) {
    Loaded p(c.Left, c.Right, "", TStreamCache::DefaultChunkSize);
    ASSERT_GT(p.Comparison.RowCount(), c.Row) << c.Name;
    p.Comparison.SetRowMark(c.Row, rmCopyLeft);
    EXPECT_EQ(p.Save(sdLeft), c.Saved) << c.Name;
  }
  // A side without a file gets LF.
  TTextComparison c;
  TMemoryStream right("a\r\nb\r\n");
  c.AttachLeft(nullptr);
  c.AttachRight(&right);
  c.Synchronize();
  for (int r = 0; r < c.RowCount(); ++r) c.SetRowMark(r, rmCopyLeft);
  TMemoryStream out;
  EXPECT_EQ(WriteEditedSide(c, sdLeft, out), 0);
  EXPECT_EQ(out.Data, "a\nb\n");
}

// Two files that differ in one line become the same when that line is copied across, whatever
// else they hold.
TEST(TextSave, CopyingTheOnlyDifferenceMakesTheFilesEqual) {
  const std::string body = std::string("n\0l\n", 4) + std::string(70000, 'x') + "\n" +
                           std::string(65527, 'y') + "\nq\r\nz\x1A" + "w\n";
  for (const char* rules : {"", "o1"}) {
    Loaded p(body + "old\n" + body + "end", body + "new\n" + body + "end", rules,
             TStreamCache::DefaultChunkSize);
    for (int r = 0; r < p.Comparison.RowCount(); ++r)
      if (p.Comparison.RowKind(r) != skMatch) p.Comparison.SetRowMark(r, rmCopyLeft);
    EXPECT_EQ(p.Save(sdLeft), p.Right.Data) << rules;
  }
}

}  // namespace
}  // namespace duovex
