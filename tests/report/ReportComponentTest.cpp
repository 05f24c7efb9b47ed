// The report component: format texts, column widths, pagination with heading and footer, the
// page file's records, rendering on a recording canvas and the print loop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/CancelRequested.h"
#include "platform/Error.h"
#include "report/RecordingCanvas.h"
#include "report/ReportComponent.h"

namespace duovex::test {
namespace {

// One format text with the columns it should give; Widths, Aligns and Rules run in parallel, one
// entry per column.
struct FormatCase {
  const char* Text;
  std::vector<int> Widths;  // -1: a rest column
  std::string Aligns;       // L, C, R, S per column
  std::string Rules;        // "|" where a column has a trailing rule, "." otherwise
  bool Leading;
  int Weight;
};

TEST(ReportFormat, ParsesColumnsRulesAndWidths) {
  // Among the cases: a "+" adds to the width before it (L+20+30 gives 50), a "|" ahead of the
  // first column sets LeadingRule, and W sets the line weight, which is 10 without it.
  const FormatCase cases[] = {
      {"F1L*S30L*", {-1, 30, -1}, "LSL", "...", false, 10},
      {"F1|L*R70L120|C30|L*R70L120|",
       {-1, 70, 120, 30, -1, 70, 120},
       "LRLCLRL",
       "..||..|",
       true,
       10},
      {"W8F1|L50|F3L*|", {50, -1}, "LL", "||", true, 8},
      {"L+20+30R5+5", {50, 10}, "LR", "..", false, 10},
      {"L10xR5", {10}, "L", ".", false, 10},  // any other character ends the text
      {"", {}, "", "", false, 10},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TReportFormat f = ParseReportFormat(c.Text, {});
    // The loop below indexes the expected values by column, so a wrong count has to end the test
    // here.
    ASSERT_EQ(f.Columns.size(), c.Widths.size());
    EXPECT_EQ(f.LeadingRule, c.Leading);
    EXPECT_EQ(f.LineWeight, c.Weight);
    for (size_t i = 0; i < f.Columns.size(); ++i) {
      const TReportColumn& col = f.Columns[i];
      EXPECT_EQ(col.Rest, c.Widths[i] == -1) << i;
      // A rest column has no width of its own until ShareRestWidths sets it, so none is compared.
      if (!col.Rest) {
        EXPECT_EQ(col.Width, c.Widths[i]) << i;
      }
      // The enumerator serves as an index into the letters, so this relies on the alignments being
      // numbered 0 to 3 in the order left, centre, right, spacer.
      EXPECT_EQ("LCRS"[col.Alignment], c.Aligns[i]) << i;
      EXPECT_EQ(col.TrailingRule, c.Rules[i] == '|') << i;
    }
  }
}

TEST(ReportFormat, LineHeightIsTheTallestFontOfItsColumnsPlusTwo) {
  TReportFont arial10, courier, tall;
  courier.Size = 8;  // 11 units
  tall.Size = 0;
  tall.Height = -40;
  TFontList fonts = {arial10, courier, tall};
  // 10 points at 72 to the inch and 100 units to the inch make 13.9, which is cut to 13. The sign
  // is negative, as in the Height set above.
  EXPECT_EQ(arial10.UnitHeight(), -13);
  EXPECT_EQ(ParseReportFormat("F2L*", fonts).LineHeight, 13);
  EXPECT_EQ(ParseReportFormat("F2L*F1R*", fonts).LineHeight, 15);
  // The spacer's font counts too: font 3 is 40 units high, so the line gets 40 + 2 although the
  // text column uses the lower font 2.
  EXPECT_EQ(ParseReportFormat("F3S10F2L*", fonts).LineHeight, 42);
  EXPECT_EQ(ParseReportFormat("F9L*", fonts).LineHeight, 2);  // no such font
  std::vector<int> columns = {1, 1, 2, 3};
  // A font number holds until the next F, so the second column still has font 1.
  TReportFormat f = ParseReportFormat("F1L1L2F2L3F3L4", fonts);
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(f.Columns[i].FontNumber, columns[i]);
}

TEST(ReportFormat, RestColumnsShareTheWidthInOrder) {
  TReportFormat three = ParseReportFormat("L*L*L*", {});
  // 100 / 3 is 33, and the last rest column takes what division leaves over: 100 - 33 - 33 = 34.
  ShareRestWidths(three, 100);
  EXPECT_EQ(three.Columns[0].Width, 33);
  EXPECT_EQ(three.Columns[1].Width, 33);
  EXPECT_EQ(three.Columns[2].Width, 34);
  TReportFormat spaced = ParseReportFormat("F1L*S30L*", {});
  // Fixed columns and spacers come off first: (650 - 30) / 2 = 310 for both rest columns.
  ShareRestWidths(spaced, 650);
  EXPECT_EQ(spaced.Columns[0].Width, 310);
  EXPECT_EQ(spaced.Columns[2].Width, 310);
}

TEST(ReportFontList, StoredItemsRoundTrip) {
  TFontList fonts(3);
  fonts[0].Name = "Courier New";
  fonts[0].Size = 9;
  fonts[1].Size = 0;
  fonts[1].Height = -17;
  fonts[1].Bold = fonts[1].Italic = true;
  fonts[1].Color = 255;
  fonts[2].Italic = true;
  fonts[2].Pitch = 1;
  // A font with a point size is stored as "S" and the size; with Size 0 the height is stored
  // instead, as "H" and the signed number.
  std::vector<TFontListItem> items = FontListItems(fonts);
  EXPECT_EQ(items[0].Size, "S9");
  EXPECT_EQ(items[1].Size, "H-17");
  EXPECT_EQ(items[1].Style, "BoldItalic");
  EXPECT_EQ(items[2].Style, "Italic");
  EXPECT_EQ(items[0].Style, "");
  TFontList back = FontListFromItems(items);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].Name, "Courier New");
  EXPECT_EQ(back[0].Size, 9);
  EXPECT_EQ(back[1].UnitHeight(), -17);
  EXPECT_TRUE(back[1].Bold && back[1].Italic);
  EXPECT_EQ(back[1].Color, 255);
  EXPECT_TRUE(!back[2].Bold && back[2].Italic);
  EXPECT_EQ(back[2].Pitch, 1);
}

// A report of Arial 10 lines (15 units each) on a body of ten lines, printed at 100 pixels per
// inch so that device pixels equal page units.
class PagedReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Report.AddFont("Arial", 10, true, false, false, 0, 0);
    // A top margin of 50, a body of 150 and a bottom margin of 50. Arial 10 needs 13 + 2 = 15
    // units a line, so ten lines fill the body.
    Report.PageHeight = 50 + 150 + 50;
  }
  // Clears the canvas first, so that after the call Canvas holds the drawing of this page alone.
  // Tests that go on to look at Canvas see the page rendered last.
  std::vector<std::string> Render(int page) {
    Report.LoadPage(page);
    Canvas.Clear();
    Report.RenderPage(Canvas, {0, 0}, {100, 100});
    return Canvas.TextList();
  }
  TQxReport Report;
  RecordingCanvas Canvas;
};

TEST_F(PagedReportTest, LinesThatExactlyFillTheBodyLeaveNoTrailingPage) {
  Report.BeginReport();
  for (int i = 0; i < 10; ++i) Report.AddLine(1, "line " + std::to_string(i + 1));
  // Ten lines use up all 150 units, yet page 2 opens only when an eleventh line needs it.
  EXPECT_EQ(Report.PageCount(), 1);
  EXPECT_EQ(Report.RoomLeft(), 0);
  Report.AddLine(1, "line 11");
  EXPECT_EQ(Report.PageCount(), 2);
  EXPECT_EQ(Render(2), std::vector<std::string>{"line 11"});
  // Page 1 is rendered after page 2 because the checks below read its positions from Canvas.
  EXPECT_EQ(Render(1).size(), 10u);
  EXPECT_EQ(Canvas.Texts[9].Rect.Top, 50 + 9 * 15);  // y of the tenth line
  EXPECT_EQ(Canvas.Texts[9].Rect.Bottom, 50 + 10 * 15 - 1);
}

TEST_F(PagedReportTest, HeadingOpensEveryPageWithoutBreakingIt) {
  std::vector<int> headed;
  // Twelve heading lines take 180 units of a 150 unit body. If lines added inside the handler
  // could break the page, the handler would be called again from within itself.
  Report.OnHeading = [&](TQxReport& r) {
    headed.push_back(r.CurrentPage());
    for (int i = 0; i < 12; ++i) r.AddLine(1, "Page " + std::to_string(r.CurrentPage()));
  };
  Report.BeginReport();
  EXPECT_EQ(Report.PageCount(), 0);
  // The first line opens page 1 and still goes below its overfull heading; the next one breaks.
  Report.AddLine(1, "body");
  EXPECT_EQ(headed, std::vector<int>{1});
  Report.AddLine(1, "more");
  EXPECT_EQ(headed, (std::vector<int>{1, 2}));
  EXPECT_EQ(Report.PageCount(), 2);
  // Twelve heading lines and "body".
  EXPECT_EQ(Render(1).size(), 13u);
  EXPECT_EQ(Render(2).back(), "more");
}

TEST_F(PagedReportTest, FooterEndsEveryPageThatHasASuccessor) {
  int footers = 0;
  Report.OnFooter = [&](TQxReport& r) {
    ++footers;
    EXPECT_EQ(r.RoomLeft(), 30);  // the footer area is writable below the body
    for (int i = 0; i < 5; ++i) r.AddLine(1, "footer");  // more than fits: never a page break
  };
  Report.BeginReport();
  for (int i = 0; i < 25; ++i) Report.AddLine(1, "x");
  EXPECT_EQ(footers, 0);  // FooterHeight 0: never called
  Report.FooterHeight = 30;
  // The footer takes its 30 units from the body, 150 - 30 = 120. Seventeen lines therefore split
  // into 8, 8 and 1, and two of the three pages have a successor.
  Report.BeginReport();  // body of eight lines
  for (int i = 0; i < 17; ++i) Report.AddLine(1, "x");
  EXPECT_EQ(Report.PageCount(), 3);
  EXPECT_EQ(footers, 2);  // the last page gets none
  Render(1);
  // Eight body lines and all five footer lines, though 5 * 15 = 75 units exceed the 30 reserved.
  ASSERT_EQ(Canvas.Texts.size(), 13u);
  EXPECT_EQ(Canvas.Texts[8].Text, "footer");
  // This is 170, the same place where the eighth body line ends: 50 + 8 * 15.
  EXPECT_EQ(Canvas.Texts[8].Rect.Top, 250 - 50 - 30);
}

TEST_F(PagedReportTest, PageFileRecords) {
  // High enough for all the records to fall on one page.
  Report.PageHeight = 1100;
  Report.BeginReport();
  Report.DefineFormat(2, "F1L*S30L*");
  Report.AddRule(2, 1, -1);  // no page yet: nothing
  Report.AddLine(2, "a~b");
  Report.AddRule(2, 1, -1);
  Report.SetPosition(0x0123);
  // The length is passed because the text holds a zero byte, which would end a plain literal. The
  // stored line stops at that byte, since a zero ends the text in the page file.
  Report.AddLine(1, std::string("cut\0off", 7));
  Report.LoadPage(1);
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes in the strings. The format numbers stand in literals of
  // their own because a hex escape takes in all hex digits that follow: "\x02a" would be one
  // character. In the rule's record the column -1 has become 3, the last column, and the position
  // 0x0123 is stored low byte first.
  EXPECT_EQ(Report.PageBytes(), "\0\0"s +
                                    "\x02"
                                    "a~b\0"s +
                                    "U\x02\x01\x03\0"s + "A\x23\x01"s +
                                    "\x01"
                                    "cut\0"s);
  struct stat st;
  // The name is copied while the report is open, to check below that EndReport removes the file.
  const std::string file = Report.PageFileName();
  EXPECT_EQ(file.substr(file.rfind('/') + 1, 2), "CU");
  EXPECT_EQ(stat(file.c_str(), &st), 0);
  Report.EndReport();
  EXPECT_NE(stat(file.c_str(), &st), 0);
}

// Past the old limits of 500 pages and 8192 bytes a page, the storage grows.
TEST_F(PagedReportTest, ManyPagesAndLongLines) {
  Report.BeginReport();
  const std::string wide(20000, 'w');
  for (int i = 0; i < 6000; ++i) Report.AddLine(1, i == 5995 ? wide : std::to_string(i));
  EXPECT_EQ(Report.PageCount(), 600);
  EXPECT_EQ(Render(600).at(5), wide);
  EXPECT_EQ(Render(0).at(0), "0");        // clamped to the first page
  EXPECT_EQ(Render(601).back(), "5999");  // and to the last
}

TEST_F(PagedReportTest, SetPositionOpensTheFirstPageAndMovesTheNextLine) {
  Report.BeginReport();
  Report.SetPosition(120);
  EXPECT_EQ(Report.PageCount(), 1);
  // SetPosition counts from the top of the page, GetPosition from the top of the body: 120 - 50 =
  // 70.
  EXPECT_EQ(Report.GetPosition(), 70);
  Report.AddLine(1, "here");
  Render(1);
  EXPECT_EQ(Canvas.Texts[0].Rect.Top, 120);
}

TEST_F(PagedReportTest, ColumnsFieldsAndTilde) {
  Report.PageWidth = 100 + 650 + 100;
  struct {
    bool Tilde;
    std::vector<std::string> Drawn;
  } cases[] = {{true, {"left", "right"}}, {false, {"left~right", "next"}}};
  for (const auto& c : cases) {
    Report.TildeForTab = c.Tilde;
    Report.BeginReport();
    Report.DefineFormat(2, "F1L*S30L*");
    // With the tilde as a tab the fields are left, right, next, extra; without it left~right,
    // next, extra. The spacer takes no field, so two text columns use the first two and the rest
    // are dropped.
    Report.AddLine(2, "left~right\tnext\textra");
    EXPECT_EQ(Render(1), c.Drawn);
    // The first column's text is inset 4 units from its edges, the third starts after the spacer.
    EXPECT_EQ(Canvas.Texts[0].Rect, (TReportRect{104, 50, 104 + 310 - 8, 64}));
    // The left margin 100, the first column 310, the spacer 30 and the inset 4 make 444.
    EXPECT_EQ(Canvas.Texts[1].Rect.Left, 104 + 340);
  }
}

TEST_F(PagedReportTest, EmptyFieldsDrawNothingAndRulesFallOnColumnBoundaries) {
  Report.BeginReport();
  Report.DefineFormat(2, "W30|L100|R50|");
  // The leading tab makes the first field empty, and no Text call is made for it.
  Report.AddLine(2, "\tright");
  Render(1);
  ASSERT_EQ(Canvas.Texts.size(), 1u);
  EXPECT_EQ(Canvas.Texts[0].Align, caRight);
  // The page's own right edge is vertical as well; column rules are told from it by starting one
  // unit above the line's top at 50. A weight of 30 gives a pen of 3 pixels at this resolution.
  std::vector<int> verticals;
  for (const DrawnLine& l : Canvas.Lines)
    if (l.X1 == l.X2 && l.Y1 == 49) {
      verticals.push_back(l.X1);
      EXPECT_EQ(l.Pen, 3);
      EXPECT_EQ(l.Y2, 50 + 15);
    }
  // The leading rule stands at the margin, the others after widths of 100 and 50.
  EXPECT_EQ(verticals, (std::vector<int>{100, 200, 250}));
}

TEST_F(PagedReportTest, RuleUnderlinesEveryColumnButSpacers) {
  Report.PageWidth = 850;
  Report.BeginReport();
  Report.DefineFormat(2, "F1L*S30L*R70");
  Report.AddLine(2, "x");
  // Negative column numbers count from the end, -1 being the last. This rule covers columns 1 to 4
  // and the next one columns 3 and 4; without the spacer that makes 3 + 2 = 5 segments.
  Report.AddRule(2, 1, -1);
  Report.AddRule(2, -2, -1);
  Render(1);
  std::vector<DrawnLine> rules = Canvas.HorizontalLines();
  rules.erase(rules.begin());  // the page's bottom edge
  ASSERT_EQ(rules.size(), 5u);
  // 275, so the first segment runs from 100 to 375 and the second starts at 405, after the spacer.
  const int rest = (650 - 100) / 2;
  EXPECT_EQ(rules[0].X1, 100);
  EXPECT_EQ(rules[0].X2, 100 + rest);
  EXPECT_EQ(rules[1].X1, 100 + rest + 30);
  EXPECT_EQ(rules[2].X2, 750);
  // Directly below the line of text: 50 + 15.
  EXPECT_EQ(rules[0].Y1, 65);
  EXPECT_EQ(rules[3].Y1, 66);  // each rule moves down one unit
  EXPECT_EQ(rules[3].X1, rules[1].X1);
}

TEST_F(PagedReportTest, DeviceUnitsPenWidthsAndFonts) {
  Report.BeginReport();
  Report.AddLine(1, "x");
  Report.LoadPage(1);
  // Called without Render, which fixes the resolution at 100. Here the two axes differ, so that a
  // mix-up of horizontal and vertical would show.
  Report.RenderPage(Canvas, {30, 40}, {300, 600});
  ASSERT_EQ(Canvas.Texts.size(), 1u);
  // Adding 5 before the last division rounds to the nearest pixel: 104 units at 300 are 312, and
  // taking off the offset of 30 leaves 282. The offset is in device pixels and is not scaled.
  EXPECT_EQ(Canvas.Texts[0].Rect.Left, (104 * 300 / 10 + 5) / 10 - 30);
  EXPECT_EQ(Canvas.Texts[0].Rect.Top, (50 * 600 / 10 + 5) / 10 - 40);
  EXPECT_EQ(Canvas.Texts[0].Font, "Arial -78");  // 13 units at 600 pixels per inch
  // The page's right and bottom edge.
  EXPECT_EQ(Canvas.Lines[0].X1, 2550 - 30);
  EXPECT_EQ(Canvas.Lines[1].Y1, 1500 - 40);
}

TEST_F(PagedReportTest, LogoSizeAndPlace) {
  Report.Logo.Width = 200;
  Report.Logo.Height = 100;
  Report.LogoOffset = 10;
  // LogoShrink divides the size, with 0 acting like 1; 2 turns 200 x 100 into 100 x 50. Centred
  // between the margins 100 and 750 the middle is 425, so the logo spans 375 to 475. Its top is
  // the margin 50 plus LogoOffset 10.
  struct {
    TLogoAlignment Align;
    int Shrink;
    TReportRect Rect;
  } cases[] = {
      {laLeft, 0, {100, 60, 300, 160}},
      {laLeft, 1, {100, 60, 300, 160}},
      {laRight, 2, {650, 60, 750, 110}},
      {laCenter, 2, {375, 60, 475, 110}},
  };
  for (const auto& c : cases) {
    Report.LogoAlignment = c.Align;
    Report.LogoShrink = c.Shrink;
    Report.BeginReport();
    Report.AddLine(1, "x");
    Render(1);
    ASSERT_EQ(Canvas.Pictures.size(), 1u);
    EXPECT_EQ(Canvas.Pictures[0], c.Rect) << c.Align << " " << c.Shrink;
  }
}

TEST_F(PagedReportTest, BadFormatNumbersAndLinesBeforeBeginAreRefused) {
  // Format 1 is valid further on, so this refusal comes from the missing BeginReport alone.
  EXPECT_THROW(Report.AddLine(1, "x"), EDuovexError);
  Report.BeginReport();
  EXPECT_THROW(Report.AddLine(0, "x"), EDuovexError);
  EXPECT_THROW(Report.AddLine(33, "x"), EDuovexError);
  EXPECT_THROW(Report.DefineFormat(33, "L*"), EDuovexError);
}

// Three pages, each headed "Page n".
class PrintTest : public PagedReportTest {
 protected:
  void SetUp() override {
    // The font and page size come from the base fixture and have to be set before lines are added.
    PagedReportTest::SetUp();
    Report.OnHeading = [](TQxReport& r) {
      r.AddLine(1, "Page " + std::to_string(r.CurrentPage()));
    };
    // Longer than the 255 characters that reach the printer.
    Report.Title = std::string(300, 't');
    Report.BeginReport();
    // The heading leaves nine lines a page, so 25 lines split into 9, 9 and 7.
    for (int i = 0; i < 25; ++i) Report.AddLine(1, "x");
    ASSERT_EQ(Report.PageCount(), 3);
  }
  // Names the report page printed on each sheet in sheet order, from the heading, which is the
  // first text drawn. A sheet without text makes at(0) throw.
  std::vector<std::string> SheetPages() {
    std::vector<std::string> pages;
    for (const RecordingCanvas& sheet : Printer.Sheets) pages.push_back(sheet.TextList().at(0));
    return pages;
  }
  RecordingPrinter Printer;
};

TEST_F(PrintTest, WithoutDialogEveryPageOnce) {
  Report.Orientation = poLandscape;
  Report.DefaultPrinter = 2;
  EXPECT_TRUE(Report.Print(Printer, false));
  EXPECT_EQ(SheetPages(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_EQ(Printer.Orientation, poLandscape);
  EXPECT_EQ(Printer.Selected, 2);
  EXPECT_EQ(Printer.Titles, std::vector<std::string>{std::string(255, 't')});
  EXPECT_TRUE(Report.Print(Printer, false));  // the page file is read, never consumed
  EXPECT_EQ(Printer.Sheets.size(), 3u);
}

TEST_F(PrintTest, DialogRangeAndCopies) {
  Printer.AnswerFrom = 2;
  Printer.AnswerTo = 3;
  Printer.AnswerCopies = 2;
  EXPECT_TRUE(Report.Print(Printer, true));
  EXPECT_EQ(Printer.DialogMin, 1);
  EXPECT_EQ(Printer.DialogMax, 3);
  EXPECT_EQ(Printer.DialogFrom, 1);
  EXPECT_EQ(Printer.DialogTo, 3);
  // Copies repeat the whole range, not each page in turn.
  EXPECT_EQ(SheetPages(), (std::vector<std::string>{"Page 2", "Page 3", "Page 2", "Page 3"}));
  EXPECT_EQ(Printer.Selected, -1);
}

TEST_F(PrintTest, CancelledDialogAndReversedRangePrintNothing) {
  Printer.DialogOk = false;
  EXPECT_FALSE(Report.Print(Printer, true));
  Printer.DialogOk = true;
  Printer.AnswerFrom = 3;
  Printer.AnswerTo = 2;
  EXPECT_FALSE(Report.Print(Printer, true));
  // One check covers both attempts: Titles is never emptied, so a BeginDoc in either would show
  // here.
  EXPECT_TRUE(Printer.Titles.empty());
}

TEST_F(PrintTest, PrinterErrorAtTheEndRunsTheJobAgainUpToTwentyTimes) {
  Printer.FailingEnds = 3;
  EXPECT_TRUE(Report.Print(Printer, false));
  // Three failed runs and the one that succeeds. There are still just three sheets, because each
  // run starts over.
  EXPECT_EQ(Printer.Titles.size(), 4u);
  EXPECT_EQ(Printer.Sheets.size(), 3u);
  // Sets the counters back to zero along with the rest of the recorder.
  Printer = RecordingPrinter();
  Printer.FailingEnds = 100;
  EXPECT_FALSE(Report.Print(Printer, false));
  // After the twentieth failure Print gives up and returns false.
  EXPECT_EQ(Printer.EndCalls, 20);
}

TEST_F(PrintTest, UnknownPrintingOffsetCentresThePrintableArea) {
  Printer.KnowsOffset = false;
  Printer.Paper = {900, 1200};
  Printer.Printable = {800, 1100};
  EXPECT_TRUE(Report.PrintPages(Printer, 1, 1, 1));
  // Half the difference of paper and printable size counts as the offset: (900 - 800) / 2 = 50
  // across and (1200 - 1100) / 2 = 50 down.
  EXPECT_EQ(Printer.Sheets[0].Texts[0].Rect.Left, 104 - 50);
  EXPECT_EQ(Printer.Sheets[0].Texts[0].Rect.Top, 50 - 50);
}

TEST_F(PrintTest, CancelRequestedBetweenPagesAbortsTheJob) {
  Report.OnHeading = nullptr;
  // Raises the request as the second sheet opens, after the base class has recorded it. The job
  // then stops before a third sheet and without EndDoc.
  struct CancellingPrinter : RecordingPrinter {
    void NewPage() override {
      RecordingPrinter::NewPage();
      CancelRequested = true;
    }
  } printer;
  // PrintPages has to clear the flag as it starts; otherwise the job would not reach its second
  // sheet.
  CancelRequested = true;  // a stale request from an earlier operation does not count
  EXPECT_FALSE(Report.PrintPages(printer, 1, 3, 1));
  EXPECT_TRUE(printer.Aborted);
  EXPECT_EQ(printer.Sheets.size(), 2u);
  EXPECT_EQ(printer.EndCalls, 0);
  // The flag is global and would carry over into later tests.
  CancelRequested = false;
}

}  // namespace
}  // namespace duovex::test
