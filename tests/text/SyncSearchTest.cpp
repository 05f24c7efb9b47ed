// The sync point search through the line keys' index against the plain walk over every pair, on
// texts where most lines compare equal to nothing across (blank runs, comment lines) and under
// the built-in rules sets at several skew tolerances.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "text/Stream.h"
#include "text/TextComparison.h"

namespace duovex {
namespace {

// Every pair goes through the virtual CompareLines: no keys, no index.
struct TWalking : TTextComparison {
  TWalking() : TTextComparison(false) {}
};

// The built-in rules sets.
struct TNamedRules {
  const char* Name;
  const char* Rules;
};
const TNamedRules BuiltIn[] = {
    {"<default>", "f30;t8;s1F40A00;mE"},
    {"Pascal",
     "f30;t4;s2581400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;"
     "w14/object;w1/begin;w1/end"},
    {"C-C++", "f30;t4;s2581400;m4A1E;w14/function"},
    {"Quick", "f30;t8;s640501;mE"},
};

struct TRow {
  int Left, Right, Kind;
  bool operator==(const TRow&) const = default;
};

std::vector<TRow> Align(TTextComparison& c, const std::string& rules, int skew,
                        const std::string& left, const std::string& right) {
  TMemoryStream l(left), r(right);
  c.Rules.LoadFromString(rules);
  c.Rules.SetSkewTolerance(skew);
  c.AttachLeft(&l);
  c.AttachRight(&r);
  EXPECT_EQ(c.Synchronize(), 0);
  std::vector<TRow> rows;
  for (int i = 0; i < c.RowCount(); ++i)
    rows.push_back({c.LeftLineNumber(i), c.RightLineNumber(i), c.RowKind(i)});
  return rows;
}

// The alignment through the index, from the start and after each count of plain pairs in afters,
// gives the rows of the walk over every pair; context names the case in a failure.
void ExpectAlignsAsThePlainWalk(const TNamedRules& set, int skew, const std::string& left,
                                const std::string& right, std::initializer_list<int64_t> afters,
                                const std::string& context) {
  TWalking plain;
  const std::vector<TRow> expected = Align(plain, set.Rules, skew, left, right);
  for (const int64_t after : afters) {
    TTextComparison fast;
    fast.SearchIndexAfter = after;
    EXPECT_EQ(Align(fast, set.Rules, skew, left, right), expected)
        << context << " rules " << set.Name << " skew " << skew << " after " << after;
  }
}

// Runs of blank lines between lines of a small vocabulary that the keys tell apart in different
// ways: heads, complete lines, lone comments, comments before code, literals, weight lines; of
// its first few words only, many pairs tie for the nearest sync point.
std::string BlankHeavy(uint32_t& seed, int lines, int words = 0) {
  static const char* const vocabulary[] = {"",
                                           "  ",
                                           "\t",
                                           "begin",
                                           "end;",
                                           "BEGIN",
                                           "a := 1;",
                                           "a:=1;",
                                           "{ c }",
                                           "{",
                                           "}",
                                           "(* x *)",
                                           "(* x *) y",
                                           "/* z */",
                                           "/* z */ q",
                                           "// q",
                                           "x // q",
                                           "\"s\"",
                                           "'s'",
                                           "a{b}c",
                                           "ac",
                                           "!x",
                                           "procedure P;",
                                           "function F;",
                                           "{ c } ",
                                           "/*/",
                                           "(*)",
                                           "a(*b*)",
                                           "int a;",
                                           " int  a ;",
                                           "\"",
                                           "'",
                                           "{ c }\"",
                                           "x\"",
                                           "/* z */'",
                                           "{ c } { d }",
                                           "{ c } x",
                                           "{ c }  ",
                                           "(* x *) (* y *)",
                                           "/* z */ /* w */ q",
                                           "/* z */ Q",
                                           "{ c }\t"};
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string out;
  for (int n = 0; n < lines;) {
    if (next() % (words ? 5 : 3) == 0) {
      for (int k = static_cast<int>(next() % 60); k > 0 && n < lines; --k, ++n) out += "\n";
    } else {
      const auto count =
          words > 0 ? static_cast<uint32_t>(words) : sizeof vocabulary / sizeof vocabulary[0];
      out += std::string(vocabulary[next() % count]) + "\n";
      ++n;
    }
  }
  return out;
}

TEST(SyncSearch, IndexedSearchFindsWhatThePlainWalkFinds) {
  uint32_t seed = 7;
  const int skews[] = {0, 2, 40, 32767};
  for (int round = 0; round < 64; ++round) {
    const int words = (round / 4) % 2 ? 0 : 5;
    const std::string left = BlankHeavy(seed, 150 + round * 7, words);
    const std::string right = BlankHeavy(seed, 120 + round * 11, words);
    const TNamedRules& set = BuiltIn[round % 4];
    const int skew = skews[(round / 8) % 4];
    // The index from the start, after a few plain pairs, and when the alignment picks.
    ExpectAlignsAsThePlainWalk(set, skew, left, right, {0, 37, -2},
                               "round " + std::to_string(round));
  }
}

// One side all empty lines (LF or CR ended), the other lines of code with single blank and comment
// lines among them: no run reaches the higher requirements, which the index then rules out as a
// whole, and every empty line meets the same few lines again.
TEST(SyncSearch, EmptySideAgainstFewBlankLinesAlignsAsThePlainWalk) {
  static const char* const lines[] = {"a := 1;", "begin",  "end;",    "",      "{ c }",   "(* x *)",
                                      "// q",    "int a;", "/* z */", "f(x);", "{ c } y", "  "};
  uint32_t seed = 3;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string right;
  for (int n = 0, voids = 0; n < 300; ++n) {
    const char* line = lines[next() % (sizeof lines / sizeof lines[0])];
    const bool isVoid =
        line[0] == 0 || line[0] == ' ' || line[0] == '{' || line[0] == '(' || line[0] == '/';
    voids = isVoid ? voids + 1 : 0;
    right += std::string(voids > 3 ? "x;" : line) + "\n";
  }
  for (const char* term : {"\n", "\r"}) {
    std::string left;
    for (int n = 0; n < 1500; ++n) left += term;
    for (const TNamedRules& set : BuiltIn)
      ExpectAlignsAsThePlainWalk(set, 600, left, right, {0, -2}, term[0] == '\r' ? "CR" : "LF");
  }
}

// Inputs at the edges of what the index rules out without trying pairs: left sides of blank runs
// with a few lines of code, right sides whose longest run of blank lines is about what a
// requirement needs, and left lines past the right end that a run of blank lines before them
// must not hide.
TEST(SyncSearch, EdgesOfTheRuledOutSearchAlignAsThePlainWalk) {
  uint32_t seed = 5;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  auto code = [](int n) {
    return "line " + std::to_string(n) + " := " + std::to_string(n % 7) + ";\n";
  };
  for (int round = 0; round < 24; ++round) {
    std::string left, right;
    for (int n = 0; n < 900; ++n)
      left += next() % 40 == 0 ? code(static_cast<int>(next() % 30)) : "\n";
    for (int n = 0; n < 150; ++n) {
      right += code(static_cast<int>(next() % 30));
      if (next() % 4 == 0) right += std::string(1 + next() % (2 + round % 6), '\n');
    }
    ExpectAlignsAsThePlainWalk(BuiltIn[round % 4], 300, left, right, {0, -2},
                               "round " + std::to_string(round));
  }
}

// The plain walk skips the pairs its keys part in bulk; progress still comes after as many pairs
// and names the same search positions as the walk over every pair.
TEST(SyncSearch, SkippedPairsReportProgressAsThePairsTried) {
  uint32_t seed = 19;
  for (int round = 0; round < 16; ++round) {
    // Different first lines: a common head reports its progress its own way.
    const std::string left = "<<\n" + BlankHeavy(seed, 200 + round * 5, round % 2 ? 0 : 5);
    const std::string right = ">>\n" + BlankHeavy(seed, 170 + round * 9, round % 2 ? 0 : 5);
    const TNamedRules& set = BuiltIn[round % 4];
    const int skew = round % 3 ? 40 : 32767;
    auto reports = [&](TTextComparison& c) {
      std::vector<std::pair<int, int>> seen;
      c.ProgressInterval = 3 + round % 5;
      c.OnProgress = [&seen](TTextComparison&, int, int, int, int, int searchLeft, int searchRight,
                             int, bool&) { seen.emplace_back(searchLeft, searchRight); };
      Align(c, set.Rules, skew, left, right);
      return seen;
    };
    TWalking plain;
    TTextComparison fast;
    fast.SearchIndexAfter = -1;
    EXPECT_EQ(reports(fast), reports(plain)) << "round " << round << " rules " << set.Name;
  }
}

// A cancel set by the progress callback stops the search at once, in the plain walk and through
// the index, however long a step of the search is.
TEST(SyncSearch, CancelStopsTheSearchAtOnce) {
  std::string left(20000, '\n'), right;
  for (int n = 0; n < 3000; ++n) right += "(* c *) line " + std::to_string(n) + "\n";
  for (int64_t after : {int64_t{-1}, int64_t{0}}) {
    for (int stopAt : {1, 5, 40}) {
      TTextComparison c;
      c.SearchIndexAfter = after;
      TMemoryStream l(left), r(right);
      c.Rules.LoadFromString(BuiltIn[1].Rules);
      c.Rules.SetSkewTolerance(32767);
      c.AttachLeft(&l);
      c.AttachRight(&r);
      int calls = 0;
      c.OnProgress = [&](TTextComparison&, int, int, int, int, int, int, int, bool& cancel) {
        if (++calls == stopAt) cancel = true;
      };
      EXPECT_EQ(c.Synchronize(), -1);
      EXPECT_EQ(calls, stopAt) << "after " << after;
      EXPECT_FALSE(c.Complete);
    }
  }
}

}  // namespace
}  // namespace duovex
