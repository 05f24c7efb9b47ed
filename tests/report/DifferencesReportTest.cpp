/*
 * Checks the text report on two compared files line by line, both as separate left and right parts
 * and side by side. The report tests build a pair from two strings and compare what Report returns
 * with a hand-written body that WithHeader puts after the shared header. An options object is
 * changed step by step within a test, so an expectation also depends on the settings made above
 * it.
 */
#include <gtest/gtest.h>

#include "../text/SyncTestSupport.h"
#include "report/DifferencesReport.h"

namespace duovex {
namespace {

using Lines = std::vector<std::string>;
const std::string Hyphens(53, '-');
// The paths and the time must match the literals passed in Report; the empty third line stays even
// when no rows follow.
const Lines Header = {"Comparison of /l.txt and /r.txt", "12/21/26 11:40:00 pm", ""};

Lines Report(test::Pair& p, const TDiffReportOptions& o) {
  p.Comparison.Synchronize();
  return DifferencesReportText(p.Comparison, "/l.txt", "/r.txt", o, "12/21/26 11:40:00 pm");
}

Lines WithHeader(Lines body) {
  Lines out = Header;
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(DifferencesReport, IdenticalFilesGiveTheHeaderOnly) {
  test::Pair p("a\nb\n", "a\nb\n");
  EXPECT_EQ(Report(p, {}), Header);
  TDiffReportOptions sideBySide;
  sideBySide.SideBySide = true;
  // The symbol stands only on the first row of a block, so row 2 has an empty field there.
  EXPECT_EQ(Report(p, sideBySide), WithHeader({Hyphens, "1\ta\t=\t1\ta", "2\tb\t\t2\tb"}));
  sideBySide.ShowAll = false;
  EXPECT_EQ(Report(p, sideBySide), Header);
}

// Pairwise rules (requirement 0) make the rows easy to read off.
TEST(DifferencesReport, OneSidedRowsAfterADifferentRowJoinItsBlock) {
  test::Pair p("a\nX1\nX2\nX3\n", "a\nY1\n", "s0");
  TDiffReportOptions o;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "L2\tX1", "\tX2", "\tX3", "", "R2\tY1"}));
  o.SideBySide = true;
  // Five fields a row: number, text, symbol, number, text. X2 has no partner, so three tabs follow
  // it; without line numbers two do.
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "1\ta\t=\t1\ta", Hyphens, "2\tX1\t<>\t2\tY1",
                                      "3\tX2\t\t\t", "4\tX3\t\t\t"}));
  o.LineNumbers = false;
  EXPECT_EQ(Report(p, o),
            WithHeader({Hyphens, "a\t=\ta", Hyphens, "X1\t<>\tY1", "X2\t\t", "X3\t\t"}));
}

TEST(DifferencesReport, OneSidedBlocks) {
  Lines common = test::Numbered("line ", 12);
  Lines left = common, right = common;
  left.insert(left.begin() + 6, {"only left 1", "only left 2"});
  right.push_back("only right");
  test::Pair p(test::JoinLines(left), test::JoinLines(right));
  TDiffReportOptions o;
  // The left-only block writes no right part and no empty line.
  EXPECT_EQ(Report(p, o),
            WithHeader({Hyphens, "L7\tonly left 1", "\tonly left 2", Hyphens, "R13\tonly right"}));
  o.SideBySide = true;
  o.ShowAll = false;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "7\tonly left 1\t+-\t\t", "8\tonly left 2\t\t\t",
                                      Hyphens, "\t\t-+\t13\tonly right"}));
}

TEST(DifferencesReport, SimilarBlocks) {
  test::Pair p("a\nB\n\tc\n", "a\nb\n\tc\n", "s0;mE");
  TDiffReportOptions o;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "L2\tB", "", "R2\tb"}));
  o.SideBySide = true;
  o.ShowAll = false;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "2\tB\t<>\t2\tb"}));
  o.JustMajor = true;
  EXPECT_EQ(Report(p, o), Header);
  // Ignoring minor differences, similar rows count as matches (and tabs stay in the text form).
  o.JustMajor = false;
  o.ShowAll = true;
  o.IgnoreMinor = true;
  // Row 2 now continues the block of matches begun by row 1, hence no hyphens and no symbol of its
  // own.
  EXPECT_EQ(Report(p, o),
            WithHeader({Hyphens, "1\ta\t=\t1\ta", "2\tB\t\t2\tb", "3\t\tc\t\t3\t\tc"}));
}

// A NUL is a byte of its line: the line is one line, and the report writes the NUL escaped.
TEST(DifferencesReport, NulsPrintEscaped) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after a NUL, where a plain literal would end the string.
  test::Pair p("a\0b\r\n\0\r\nsame\r\n"s, "a\0c\n\0\nsame\n"s, "s0");
  TDiffReportOptions o;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "L1\ta\\x00b", "", "R1\ta\\x00c"}));
  o.SideBySide = true;
  EXPECT_EQ(Report(p, o), WithHeader({Hyphens, "1\ta\\x00b\t<>\t1\ta\\x00c", Hyphens,
                                      "2\t\\x00\t=\t2\t\\x00", "3\tsame\t\t3\tsame"}));
}

TEST(DifferencesReport, PrintedTextExpandsTabs) {
  // The tab fills up to the next multiple of 4: two blanks after "ab", one after "abc". A width of
  // 0 still gives one blank.
  EXPECT_EQ(ExpandTabs("ab\tc", 4), "ab  c");
  EXPECT_EQ(ExpandTabs("abc\td", 4), "abc d");
  EXPECT_EQ(ExpandTabs("\tx", 0), " x");
}

}  // namespace
}  // namespace duovex
