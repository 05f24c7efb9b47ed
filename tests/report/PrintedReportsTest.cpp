// The printed folder comparison and differences reports, rendered on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../text/SyncTestSupport.h"
#include "folders/FolderTestSupport.h"
#include "report/PrintedReports.h"
#include "report/RecordingCanvas.h"
#include "report/ReportComponent.h"

namespace duovex::test {
namespace {

using Texts = std::vector<std::string>;

// Pages count from 1, and LoadPage comes before RenderPage because the latter takes no page
// number. At the default 100 pixels per inch one report unit is one pixel, so tests can compare
// rectangles directly with column widths.
RecordingCanvas Render(TQxReport& report, int page, int ppi = 100) {
  RecordingCanvas canvas;
  report.LoadPage(page);
  report.RenderPage(canvas, {0, 0}, {ppi, ppi});
  return canvas;
}

// The match is on the whole drawn string, so "Page 1" is not found in "Page 10". The pointer goes
// into the canvas's own list: keep the canvas in a variable if the result is read later than the
// same expression.
const DrawnText* Find(const RecordingCanvas& canvas, const std::string& text) {
  for (const DrawnText& t : canvas.Texts)
    if (t.Text == text) return &t;
  return nullptr;
}

class PrintedFolderReport : public FolderTest {
 protected:
  void SetUp() override {
    // t2 is the later time, so newer.txt is newer on the left, which prints as ">>".
    std::time_t t1 = LocalTime(2021, 3, 4, 13, 5, 6), t2 = LocalTime(2021, 3, 5, 9, 0, 0);
    Left.Add({"newer.txt", "1", t2});
    Right.Add({"newer.txt", "1", t1});
    Left.Add({"sub/"});
    Right.Add({"sub/"});
    Right.Add({"rightonly", "", t1});
    Filters.Add("*.*");
    Filters.Add("-*.bak");
    // Tests that add files afterwards call Start again before Build, so that the new entries reach
    // List.
    Start();
  }
  void Build(const std::string& font = "Courier New;12;B") {
    // The source points at List and Filters rather than owning them. The print time is a fixed
    // string, which keeps the heading's text predictable.
    TFolderReportSource source{&List, "/left", "/right", &Filters, "03/06/21 10:00:00 am", font};
    BuildFolderReport(Report, source);
  }
  TStringList Filters;
  TQxReport Report;
};

// The date columns hold the widest date in the report font as measured (here half the font's
// pixel height a character), never narrower than the designed 135; the heading's date column
// widens with them, its centre giving up the room.
TEST_F(PrintedFolderReport, DateColumnsWidenWithTheFont) {
  // A date such as "03/04/21 01:05:06 pm" has 20 characters. At 10 points the font is 13 units
  // high, giving 12 + 130 = 142: above the 135 minimum for the date columns but below the
  // heading's 150. At 6 points the sum is 92, so both minimums hold; at 14 points it is 202 and
  // both widen.
  struct {
    const char* Font;
    int Date, HeadingSide;
  } cases[] = {{"Arial;6", 135, 150},
               {"Arial;10", 12 + 20 * 13 / 2, 150},
               {"Arial;14", 12 + 20 * 19 / 2, 202},
               {"Arial;16", 12 + 20 * 21 / 2, 222}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Font);
    RecordingCanvas measure;
    // Set before Build, since the widths are already settled when it returns; nothing is rendered
    // in this test.
    Report.Measure = &measure;
    Build(c.Font);
    // A row runs name, size, date, symbol, name, size, date, so columns 2 and 6 are the left and
    // right dates.
    for (int format : {2, 5}) {
      const std::vector<TReportColumn>& columns = Report.Format(format).Columns;
      EXPECT_EQ(columns[2].Width, c.Date);
      EXPECT_EQ(columns[6].Width, c.Date);
    }
    const std::vector<TReportColumn>& heading = Report.Format(4).Columns;
    // The same Report is rebuilt for each font, so this also catches columns piling up from the
    // build before.
    ASSERT_EQ(heading.size(), 3u);
    EXPECT_EQ(heading[0].Width, c.HeadingSide);
    EXPECT_EQ(heading[2].Width, c.HeadingSide);
    // At 16 points the sides take 222 each and the centre shrinks to 256; the total must not move.
    EXPECT_EQ(heading[0].Width + heading[1].Width + heading[2].Width, 700);
  }
}

TEST_F(PrintedFolderReport, HeadingRowsAndClosingLine) {
  Build();
  EXPECT_EQ(Report.LeftMargin, 75);
  EXPECT_FALSE(Report.TildeForTab);
  ASSERT_EQ(Report.PageCount(), 1);
  RecordingCanvas page = Render(Report, 1);
  const std::string d1 = "03/04/21 01:05:06 pm", d2 = "03/05/21 09:00:00 am";
  // The folder row comes first although newer.txt was added earlier. A missing side draws no text
  // at all, so rightonly starts with its symbol. The checks by index further down depend on this
  // exact order: 3 is the filter line, 7 a "<DIR>", 11 a size and 13 the symbol.
  EXPECT_EQ(page.TextList(), (Texts{"03/06/21 10:00:00 am",
                                    "DIRECTORY COMPARISON",
                                    "Page 1",
                                    "Filters:  *.*  -*.bak",
                                    "/left",
                                    "/right",  // heading
                                    "sub",
                                    "<DIR>",
                                    "sub",
                                    "<DIR>",  // folder row
                                    "newer.txt",
                                    "1",
                                    d2,
                                    ">>",
                                    "newer.txt",
                                    "1",
                                    d1,  // file rows
                                    "<<",
                                    "rightonly",
                                    "0",
                                    d1,
                                    "Duovex"}));
  // Font 1 from the setting (12 points: 16 units, 18 a line); the closing line in Arial 6.
  EXPECT_EQ(Find(page, "/left")->Font, "Courier New -16");
  EXPECT_EQ(Report.Format(2).LineHeight, 18);
  const DrawnText* closing = Find(page, "Duovex");
  EXPECT_EQ(closing->Font, "Arial -8");
  EXPECT_EQ(closing->Align, caRight);
  // File rows: size right-aligned in its 70 units; folder rows: "<DIR>" left in 90.
  EXPECT_EQ(page.Texts[11].Align, caRight);
  // A text rectangle is 8 units narrower than its column.
  EXPECT_EQ(page.Texts[11].Rect.Right - page.Texts[11].Rect.Left, 70 - 8);
  EXPECT_EQ(page.Texts[7].Align, caLeft);
  EXPECT_EQ(page.Texts[7].Rect.Right - page.Texts[7].Rect.Left, 90 - 8);
  // The centred filter line and the symbol column.
  EXPECT_EQ(page.Texts[3].Align, caCenter);
  EXPECT_EQ(page.Texts[13].Align, caCenter);
  EXPECT_EQ(page.Texts[13].Rect.Right - page.Texts[13].Rect.Left, 30 - 8);
}

TEST_F(PrintedFolderReport, CaseTwinsPrintedWithTheirOwnNames) {
  Left.Add({"README", "u"});
  Right.Add({"README", "u"});
  // Left now has both spellings and right only README. The exact match pairs up and prints its
  // name twice, while readme stands alone on the left and prints once. Pairing without regard to
  // case would upset these counts.
  Left.Add({"readme", "l"});
  Start();
  Build();
  Texts texts = Render(Report, 1).TextList();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "README"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "readme"), 1);
}

TEST_F(PrintedFolderReport, LinkRowsMarked) {
  std::filesystem::create_directory_symlink(Left.Path("sub"), Left.Path("linkdir"));
  Start();
  Build();
  // The canvas is a temporary, so the pointer is only tested for null here and not kept.
  EXPECT_TRUE(Find(Render(Report, 1), "linkdir  (l)"));
}

TEST_F(PrintedFolderReport, EveryPageHeadedAndEmptyListGivesHeadingsOnly) {
  for (int i = 0; i < 120; ++i) Left.Add({"f" + std::to_string(1000 + i), "x"});
  Start();
  Build();
  // Stops the test if the list fits on fewer pages, as the loop would then say little about
  // repeated headings.
  ASSERT_GT(Report.PageCount(), 2);
  for (int p = 1; p <= Report.PageCount(); ++p) {
    RecordingCanvas page = Render(Report, p);
    EXPECT_TRUE(Find(page, "Page " + std::to_string(p))) << p;
    EXPECT_TRUE(Find(page, "/right")) << p;
  }
  TDisplayList empty;
  TFolderReportSource source{&empty, "/l", "/r", &Filters, "now", "Arial;10"};
  // A separate component, so the page counted cannot be left over from the long report above.
  TQxReport headingsOnly;
  BuildFolderReport(headingsOnly, source);
  EXPECT_EQ(headingsOnly.PageCount(), 1);
  EXPECT_EQ(Render(headingsOnly, 1).TextList(),
            (Texts{"now", "DIRECTORY COMPARISON", "Page 1", "Filters:  *.*  -*.bak", "/l", "/r",
                   "Duovex"}));
}

class PrintedDifferences : public ::testing::Test {
 protected:
  // maxWidth is handed over as a plain number, not measured from the texts: 40 leaves the parts
  // layout portrait, and 120 turns it landscape even for short lines.
  void Build(Pair& p, int maxWidth = 40) {
    // The comparison has to be synchronized before the report reads its blocks through the
    // pointer.
    p.Comparison.Synchronize();
    TDifferencesReportSource source{&p.Comparison, "/l.txt",    "/r.txt",
                                    Options,       maxWidth,    "12/21/26 11:40:00 pm",
                                    "Arial;10",    "Courier;10"};
    BuildDifferencesReport(Report, source);
  }
  // Horizontal lines drawn with a pen of the width, at 1000 pixels per inch (format 2's rules
  // are 8 pixels wide there, format 5's 4).
  int RulesOfPen(int pen) {
    // Page 1 only. The high resolution is what separates the two rules: at 100 pixels per inch
    // they would be 0.8 and 0.4 of a pixel.
    std::vector<DrawnLine> lines = Render(Report, 1, 1000).HorizontalLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const DrawnLine& l) { return l.Pen == pen; }));
  }
  // Tests change these before calling Build, which passes them on to the report.
  TDiffReportOptions Options;
  TQxReport Report;
};

const Texts Heading = {"12/21/26 11:40:00 pm", "FILE COMPARISON", "Page 1", "/l.txt", "/r.txt"};

// The heading has "Page 1" fixed in it, so the result can only match a first page.
Texts WithHeading(Texts body) {
  Texts out = Heading;
  out.insert(out.end(), body.begin(), body.end());
  out.push_back("Duovex");
  return out;
}

TEST_F(PrintedDifferences, IdenticalFilesGiveAHeadedPageWithTheClosingLine) {
  Pair p("a\nb\n", "a\nb\n");
  Build(p);
  EXPECT_EQ(Report.Orientation, poPortrait);
  EXPECT_EQ(Report.PageWidth, 850);
  EXPECT_EQ(Report.LeftMargin, 75);
  // With no differing block to open a page, the heading and closing line must still appear.
  EXPECT_EQ(Render(Report, 1).TextList(), WithHeading({}));
}

TEST_F(PrintedDifferences, LeftAndRightPartsWithTheThinRuleBetween) {
  Pair p("a\nX1\nX2\nX3\n", "a\nY1\n", "s0");
  Build(p);
  RecordingCanvas page = Render(Report, 1);
  // The label gives the number of the part's first line and is printed once, so X2 and X3 carry
  // none.
  EXPECT_EQ(page.TextList(), WithHeading({"L2", "X1", "X2", "X3", "R2", "Y1"}));
  EXPECT_EQ(Find(page, "X1")->Font, "Courier -13");
  EXPECT_EQ(Find(page, "L2")->Font, "Arial -13");
  EXPECT_EQ(RulesOfPen(4), 1);  // one thin rule between the parts
  // Under both columns of the heading and before "Duovex". The first block's separator finds no
  // page yet and opens page 1 instead, so the heading's rule is all that separates it.
  EXPECT_EQ(RulesOfPen(8), 4);
}

TEST_F(PrintedDifferences, NulsPrintEscaped) {
  // The explicit length of 4 keeps the text whole; built from the bare literal, the string would
  // end at the NUL.
  Pair p(std::string("a\0b\n", 4), std::string("a\0c\n", 4), "s0");
  Build(p);
  EXPECT_EQ(Render(Report, 1).TextList(), WithHeading({"L1", "a\\x00b", "R1", "a\\x00c"}));
}

TEST_F(PrintedDifferences, LeftOnlyBlockHasNoRightPart) {
  Pair p("a\nb\nnew\nc\n", "a\nb\nc\n");
  Build(p);
  EXPECT_EQ(Render(Report, 1).TextList(), WithHeading({"L3", "new"}));
  EXPECT_EQ(RulesOfPen(4), 0);
}

TEST_F(PrintedDifferences, SideBySideIsLandscapeWithOneSymbolABlock) {
  Pair p("a\nX1\nX2\nX3\n", "a\nY1\n", "s0");
  // The three left lines meet one right line: the first row holds both sides and the symbol, and
  // the next two hold only left numbers and text. The page is landscape although maxWidth is still
  // 40.
  Options.SideBySide = true;
  Options.ShowAll = false;
  Build(p);
  EXPECT_EQ(Report.Orientation, poLandscape);
  EXPECT_EQ(Report.PageWidth, 1100);
  EXPECT_EQ(Report.PageHeight, 850);
  EXPECT_EQ(Report.LeftMargin, 50);
  EXPECT_EQ(Render(Report, 1).TextList(),
            WithHeading({"2", "X1", "<>", "2", "Y1", "3", "X2", "4", "X3"}));
  Options.LineNumbers = false;
  TQxReport plain;
  p.Comparison.Synchronize();
  TDifferencesReportSource source{&p.Comparison,          "/l.txt",   "/r.txt",    Options, 0,
                                  "12/21/26 11:40:00 pm", "Arial;10", "Courier;10"};
  BuildDifferencesReport(plain, source);
  EXPECT_EQ(Render(plain, 1).TextList(), WithHeading({"X1", "<>", "Y1", "X2", "X3"}));
}

TEST_F(PrintedDifferences, LongLinesPrintLandscapeAndTabsBecomeBlanks) {
  // With stops every 4 columns, "ab" fills columns 0 and 1, so the tab becomes two blanks and c
  // lands in column 4.
  Pair p("a\nab\tc\n", "a\nxy\n", "s0");
  Options.TabStop = 4;
  Build(p, 120);
  EXPECT_EQ(Report.Orientation, poLandscape);
  EXPECT_EQ(Report.LeftMargin, 50);
  EXPECT_EQ(Render(Report, 1).TextList(), WithHeading({"L2", "ab  c", "R2", "xy"}));
}

}  // namespace
}  // namespace duovex::test
