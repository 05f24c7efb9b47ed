// The changes of a differing pair of lines as separate spans, and the cells they colour.
#include <gtest/gtest.h>

#include "text/ChangeSpans.h"

namespace duovex {

void PrintTo(const TChangeSpan& span, std::ostream* os) {
  *os << "[" << span.First << "," << span.Last << (span.Minor ? " minor)" : ")");
}

namespace {

using TSpans = std::vector<TChangeSpan>;

TEST(ChangeSpans, EachChangeItsOwnSpan) {
  struct Case {
    const char* Name;
    std::u32string Left, Right;
    bool CaseMinor;
    TSpans LeftSpans, RightSpans;
  } cases[] = {
      {"two changes",
       U"the quick brown fox",
       U"the slow brown cat",
       true,
       {{4, 9}, {16, 19}},
       {{4, 8}, {15, 18}}},
      {"a word narrowed to its letters", U"my colour is", U"my color is", true, {{7, 8}}, {}},
      {"inserted word", U"a b", U"a new b", true, {}, {{2, 6}}},
      {"case only, minor", U"Hello world", U"hello world", true, {{0, 1, true}}, {{0, 1, true}}},
      {"case only, not minor", U"Hello world", U"hello world", false, {{0, 1}}, {{0, 1}}},
      {"case and a change",
       U"Hello world",
       U"hello there",
       true,
       {{0, 1, true}, {6, 11}},
       {{0, 1, true}, {6, 11}}},
      {"CJK added at the end", U"中文简体行改", U"中文简体行", true, {{5, 6}}, {}},
      {"CJK changed inside", U"中文简体行", U"中文繁体行", true, {{2, 3}}, {{2, 3}}},
      {"an added mark takes its letter", U"cafe\u0301 noir", U"cafe noir", true, {{3, 5}}, {}},
      {"marks changed", U"e\u0301", U"e\u0300", true, {{0, 2}}, {{0, 2}}},
      {"between tabs", U"a\tb\tc", U"a\tx\tc", true, {{2, 3}}, {{2, 3}}},
      {"blanks at the ends are not changes", U"  abc ", U"abc", true, {}, {}},
      {"equal", U"same", U"same", true, {}, {}},
  };
  for (const Case& c : cases) {
    const TLineChanges changes = ChangeSpans(c.Left, c.Right, TColumnRules(), c.CaseMinor);
    EXPECT_EQ(changes.Left, c.LeftSpans) << c.Name;
    EXPECT_EQ(changes.Right, c.RightSpans) << c.Name;
  }
}

TEST(ChangeSpans, OnlyTheComparedColumns) {
  TColumnRules rules;
  rules.Start = 3;
  rules.End = 6;
  const TLineChanges changes = ChangeSpans(U"XXabcdYY", U"ZZabXdWW", rules, true);
  EXPECT_EQ(changes.Left, (TSpans{{4, 5}}));
  EXPECT_EQ(changes.Right, (TSpans{{4, 5}}));
}

TEST(ChangeSpans, VeryLongLinesTakeOneSpanFromTheCommonEnds) {
  std::u32string left, right;
  for (int i = 0; i < 3000; ++i) left += U"w ";
  right = left;
  left[10] = 'x';
  right[5000] = 'y';
  const TLineChanges changes = ChangeSpans(left, right, TColumnRules(), true);
  EXPECT_EQ(changes.Left, (TSpans{{10, 5001}}));
  EXPECT_EQ(changes.Right, (TSpans{{10, 5001}}));
}

// The pieces of each cell, one letter each: b before a span, d a span, m a minor span, a after
// the spans, f a wide character's second column.
std::string Pieces(const std::u32string& text, const TSpans& spans) {
  TDecodedLine line;
  line.Chars = text;
  TColumnRules rules;
  rules.TabStop = 4;
  std::string out;
  for (const TCell& cell : LineCells(line, rules, SpanPieces(spans), false))
    out += cell.Glyph == 0 ? 'f' : "sbdaem"[cell.Piece];
  return out;
}

TEST(ChangeSpans, CellsOfTheSpans) {
  EXPECT_EQ(Pieces(U"ab cd ef", {{0, 1, true}, {3, 5}}), "mbbddaaa");
  EXPECT_EQ(Pieces(U"a\tb\tc", {{2, 3}}), "bbbbdaaaa");  // the span's tab-free cell only
  // Wide characters take two cells each, so the span after five of them starts at cell 10.
  EXPECT_EQ(Pieces(U"中文简体行改", {{5, 6}}), "bfbfbfbfbfdf");
  // A mark rides on its letter's cell.
  TDecodedLine line;
  line.Chars = U"e\u0301x";
  const std::vector<TCell> cells = LineCells(line, TColumnRules(), SpanPieces({}), false);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].Glyph, U'e');
  EXPECT_EQ(cells[0].Mark, char32_t(0x301));
}

}  // namespace
}  // namespace duovex
