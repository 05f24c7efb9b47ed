// The status bar's counts and texts, the comparison counts, and the header, time-zone and cutoff
// texts of the folder window.
#include "folders/ComparisonCounts.h"
#include "folders/FileTimes.h"
#include "folders/FolderStatus.h"
#include "folders/FolderTexts.h"
#include "folders/FolderWindowFixture.h"

namespace duovex::test {
namespace {

// The fixture leaves "sub" closed, so its inner.txt has no row in the list and adds to neither
// side.
TEST_F(FolderWindowTest, CountRowsBySide) {
  TBySide<TSideCount> counts;
  for (const TDisplayItem& item : List.Items) CountRow(*item.Row, counts);
  // Five files on each side; the folder counts nothing.
  EXPECT_EQ(counts.Left().Files, 5);
  // The terms are same, newer, older, sizes and leftonly, 7 bytes in all. On the right, sizes.txt
  // has 2 bytes and rightonly.txt 4, which makes 9.
  EXPECT_EQ(counts.Left().Bytes, 1 + 1 + 1 + 1 + 3);
  EXPECT_EQ(counts.Right().Files, 5);
  EXPECT_EQ(counts.Right().Bytes, 1 + 1 + 1 + 2 + 4);
}

TEST(FolderStatus, SideStatusTextTable) {
  struct Case {
    const char* Name;
    std::string Base;
    TSideCount Count;
    // Minus one means unknown and drops the bracketed part; zero is a real amount and is still
    // shown.
    int64_t Free;
    bool Selection;
    std::string Expected;
  } cases[] = {
      {"no base folder", "", {3, 10}, 100, true, ""},
      {"free space unknown", "/", {3, 10}, -1, false, "3 file(s), 10 bytes"},
      {"selection", "/", {1, 2048}, -1, true, "Selected: 1 file(s), 2KB"},
      {"free space", "/", {0, 0}, 0, false, "0 file(s), 0 bytes  (0 bytes free on /)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SideStatusText(c.Base, c.Count, c.Free, c.Selection), c.Expected) << c.Name;
}

// Only same.txt matches; newer.txt and older.txt differ in time and sizes.txt in size. The row of
// "sub" is in the list too, but enters none of the four counts.
TEST_F(FolderWindowTest, ComparisonCountsOfFileRows) {
  TComparisonCounts counts = CountComparison(List);
  EXPECT_EQ(counts.Matches, 1);
  EXPECT_EQ(counts.Mismatches, 3);
  EXPECT_EQ(counts.LeftOnly, 1);
  EXPECT_EQ(counts.RightOnly, 1);
}

TEST_F(FolderWindowTest, HeaderFolderOfTheFocusedEntryElseTheBase) {
  // Without this, inner.txt has no row, RowNamed returns null and the case would get the base
  // folder instead of "sub".
  ComparisonTree.ExpandRow(FolderRow("sub"));
  struct Case {
    const char* Row;  // null: no selection
    TSide Side;
    // The text ends in a slash and names the folder that holds the entry, so the row "sub" itself
    // gives the base.
    std::string Expected;
  } cases[] = {
      {nullptr, sdLeft, Left.Root() + "/"},
      {"inner.txt", sdRight, Right.Path("sub") + "/"},
      {"leftonly.txt", sdRight, Right.Root() + "/"},  // no entry on that side
      {"sub", sdLeft, Left.Root() + "/"},
  };
  for (const Case& c : cases) {
    const TEntryCompare* row = c.Row ? RowNamed(c.Row) : nullptr;
    const std::string& base = c.Side == sdLeft ? Left.Root() : Right.Root();
    EXPECT_EQ(HeaderFolder(row, c.Side, base), c.Expected) << (c.Row ? c.Row : "none");
  }
}

// Zero hours leave the button blank, while the menu item still needs a caption. Other values carry
// an explicit sign and unpadded hours.
TEST(FolderTexts, TimeZoneTexts) {
  struct Case {
    int Hours;
    const char* Button;
    const char* Item;
  } cases[] = {{0, "", "&None"},
               {2, "+2:00", "+2:00"},
               {-5, "-5:00", "-5:00"},
               {12, "+12:00", "+12:00"},
               {-12, "-12:00", "-12:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimeZoneButtonText(c.Hours), c.Button) << c.Hours;
    EXPECT_EQ(TimeZoneItemCaption(c.Hours), c.Item) << c.Hours;
  }
}

TEST(FolderTexts, CutoffCaption) {
  TTreeCompare tree;
  tree.Cutoff = DefaultCutoff;
  EXPECT_EQ(CutoffCaption(tree), "Set &Cutoff (" + FileTimeText(DefaultCutoff) + ")");
  // Cutoff keeps its value here, so the flag alone removes the time from the caption.
  tree.CutoffDisabled = true;
  EXPECT_EQ(CutoffCaption(tree), "Set &Cutoff");
}

}  // namespace
}  // namespace duovex::test
