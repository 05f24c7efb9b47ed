/*
 * Checks CompareLineTexts, which compares two lines under a TRulesObject and answers a kind,
 * handing back a weight through its last argument. A table drives most of it: a row holds the rule
 * settings, both lines and the expected answers, and the loop builds the rules from the row before
 * comparing. Several rows repeat the same text with and without a flag, to show that the flag
 * decides the outcome. A line absent on one side has a test of its own.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "text/LineCompare.h"

namespace duovex {
namespace {

using namespace std::string_view_literals;

struct CompareCase {
  const char* Name;
  uint32_t Minor;
  // Rows with a NUL need the sv suffix on their literals: converting a plain literal to a
  // string_view stops at the first NUL, so "a\0b" would shrink to "a".
  std::string_view Left;
  std::string_view Right;
  TSyncKind Kind;
  // In the table, 0 goes with skDifferent, 1 with lines that agree but have nothing except blanks
  // to compare, and 2 with lines that agree on some text.
  int Weight;
  // Columns count from 1 and End is inclusive: 5 to 8 takes "abcd" out of "zzzzabcdQ". End 0 sets
  // no limit. Columns are counted after tabs are expanded: with Tab 4 the tab in "\tabcdQ" fills
  // columns 1 to 4 and "abcd" is compared, while with Tab 8 it covers columns 5 to 8 itself and
  // differs from "abcd".
  int Start = 1, End = 0, Tab = 4;
  const char* Token = "";
};

// Blanks at either end and inside the line. The row "x {a}" against "x" needs more than the
// comment flag, because the blank before the brace is still there once the comment is disregarded.
constexpr uint32_t Ws = mdLeadingSpace | mdTrailingSpace | mdEmbeddedSpace;

// A difference that a flag allows gives skMinor, and mdIgnoreMinor turns that into skMatch without
// changing the weight. It never hides a real difference: "a\0b" against "a\0c" stays skDifferent.
TEST(CompareLines, Table) {
  const CompareCase cases[] = {
      {"case minor", mdCase, "hello", "HELLO", skMinor, 2},
      {"case ignored", mdCase | mdIgnoreMinor, "hello", "HELLO", skMatch, 2},
      {"case major", 0, "hello", "HELLO", skDifferent, 0},
      {"only a-z fold", mdCase, "\xE9", "\xC9", skDifferent, 0},
      {"leading blanks", mdLeadingSpace, "  x", "x", skMinor, 2},
      {"leading blanks not minor", mdTrailingSpace, "  x", "x", skDifferent, 0},
      {"leading blanks on the right", mdLeadingSpace, "x", "\tx", skMinor, 2},
      {"trailing blanks", mdTrailingSpace, "x  ", "x", skMinor, 2},
      {"trailing blanks not minor", mdLeadingSpace, "x  ", "x", skDifferent, 0},
      {"trailing blanks on the right", mdTrailingSpace, "x", "x \t", skMinor, 2},
      {"blank right line against text and blanks", Ws, "x   ", " ", skDifferent, 0},
      {"embedded blank widened", mdEmbeddedSpace, "a b", "a  b", skMinor, 2},
      {"embedded blank added", mdEmbeddedSpace, "ab", "a b", skMinor, 2},
      {"embedded not minor", mdLeadingSpace | mdTrailingSpace, "a b", "a  b", skDifferent, 0},
      {"spaces against tabs", mdLeadingSpace, "    ", "\t\t", skMinor, 1},
      {"empty lines", 0, "", "", skMatch, 1},
      {"identical line", 0, "abc", "abc", skMatch, 2},
      {"blank against empty", mdLeadingSpace, "  ", "", skMinor, 1},
      {"prefix", 0, "abc", "ab", skDifferent, 0},
      {"brace comment text", mdBraceComments, "x { one }", "x { two }", skMinor, 2},
      {"brace comment added needs embedded blanks", mdBraceComments, "x {a}", "x", skDifferent, 0},
      {"brace comment added", mdBraceComments | Ws, "x {a}", "x", skMinor, 2},
      {"brace comment without the rule", 0, "x { one }", "x { two }", skDifferent, 0},
      {"comment ignores case without flag", mdBraceComments, "x {A}", "x {a}", skMinor, 2},
      {"slash-star ends at star-slash", mdSlashStarComments, "a /* x */ b", "a /* y */ b", skMinor,
       2},
      {"text after slash-star is compared", mdSlashStarComments, "a /* x */ b", "a /* x */ c",
       skDifferent, 0},
      {"paren-star", mdParenStarComments, "(* a *) x", "(* b *) x", skMinor, 2},
      {"bang runs to the end", mdBangComments, "x ! one", "x ! two", skMinor, 2},
      {"token comment", mdTokenComments, "x // one", "x // two", skMinor, 2, 1, 0, 4, "//"},
      {"token comment without token", mdTokenComments, "x // one", "x // two", skDifferent, 0},
      {"double-quoted literal", mdDoubleQuoteLiterals | mdCase, "\"HELLO\"", "\"hello\"",
       skDifferent, 0},
      {"same words outside quotes", mdDoubleQuoteLiterals | mdCase, "HELLO", "hello", skMinor, 2},
      {"single-quoted literal", mdSingleQuoteLiterals | mdCase, "x := 'A'", "X := 'A'", skMinor, 2},
      {"literal difference", mdSingleQuoteLiterals | mdCase, "x := 'A'", "X := 'a'", skDifferent,
       0},
      {"whole line despite start column", 0, "abcdXfgh", "abcdYfgh", skDifferent, 0, 5, 0},
      {"columns 5-8 only", 0, "zzzzabcdQ", "yyyyabcdR", skMatch, 2, 5, 8},
      {"columns counted after tabs", 0, "\tabcdQ", "1234abcdR", skMatch, 2, 5, 8},
      {"a tab is the character under its columns", 0, "\tabcdQ", "1234abcdR", skDifferent, 0, 5, 8,
       8},
      {"tab stop 0 counts as 1", 0, "\tbc", "abc", skMatch, 2, 2, 3, 0},
      {"line shorter than the start column", 0, "ab", "abc", skMatch, 1, 5, 8},
      {"difference inside the columns", mdCase, "xxxxabcd", "xxxxABCD", skMinor, 2, 5, 8},
      // A NUL is a byte of its line: never its end, and never equal to a missing byte.
      {"NUL then text", 0, "a\0b"sv, "a\0b"sv, skMatch, 2},
      {"text after a NUL differs", 0, "a\0b"sv, "a\0c"sv, skDifferent, 0},
      {"text after a NUL differs, minor forgiven", Ws | mdCase | mdIgnoreMinor, "a\0b"sv, "a\0c"sv,
       skDifferent, 0},
      {"trailing NUL against none", Ws | mdIgnoreMinor, "a\0"sv, "a", skDifferent, 0},
      {"NUL against a blank", Ws | mdIgnoreMinor, "a\0"sv, "a ", skDifferent, 0},
      {"case folded after a NUL", mdCase, "a\0b"sv, "A\0B"sv, skMinor, 2},
      {"blanks around a NUL", Ws, " \0 x"sv, "\0x"sv, skMinor, 2},
      {"NUL inside a comment", mdBraceComments, "x {\0}"sv, "x {1}", skMinor, 2},
      {"NUL inside the columns", 0, "abc\0x"sv, "abc\0y"sv, skMatch, 2, 1, 4},
      {"NUL column differs", 0, "abc\0x"sv, "abc x"sv, skDifferent, 0, 1, 4},
  };
  for (const CompareCase& c : cases) {
    // A fresh object for each row keeps one row's flags, columns and token out of the next.
    TRulesObject rules;
    rules.MinorFlags = c.Minor;
    rules.SetStartColumn(c.Start);
    rules.SetEndColumn(c.End);
    rules.TabStop = static_cast<int16_t>(c.Tab);
    rules.CommentToken = c.Token;
    // No row expects -1, so a comparison that leaves the weight unset fails the check below.
    int weight = -1;
    EXPECT_EQ(CompareLineTexts(rules, c.Left, c.Right, weight), c.Kind) << c.Name;
    EXPECT_EQ(weight, c.Weight) << c.Name;
  }
}

// A default string_view has a null data pointer and stands for a line that is not there, whereas
// "" is a real, empty line: the table expects two of those to match with weight 1. The side that
// has the line names the kind, and the weight is 0.
TEST(CompareLines, MissingLines) {
  TRulesObject rules;
  int weight = -1;
  EXPECT_EQ(CompareLineTexts(rules, std::string_view(), "x", weight), skRightOnly);
  EXPECT_EQ(weight, 0);
  EXPECT_EQ(CompareLineTexts(rules, "x", std::string_view(), weight), skLeftOnly);
  EXPECT_EQ(weight, 0);
}

}  // namespace
}  // namespace duovex
