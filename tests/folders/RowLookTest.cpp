// What a half of a row shows: its colour category by the first rule that applies, its texts,
// and the legend.
#include <sys/stat.h>

#include "folders/FileTimes.h"
#include "folders/FolderLink.h"
#include "folders/FolderWindowFixture.h"
#include "folders/RowLook.h"

namespace duovex::test {
namespace {

TEST_F(FolderWindowTest, HalfLooksTable) {
  struct Case {
    const char* Row;
    THalfLook Left, Right;
  } cases[] = {
      {"same.txt", hlPlain, hlPlain},
      {"newer.txt", hlNewer, hlOlder},
      {"older.txt", hlOlder, hlNewer},
      {"sizes.txt", hlNewer, hlNewer},  // a mismatch the times do not explain
      {"leftonly.txt", hlSingleSide, hlPlain},
      {"rightonly.txt", hlPlain, hlSingleSide},
      {"sub", hlPlain, hlPlain},
  };
  TFolderLink none;
  for (const Case& c : cases) {
    EXPECT_EQ(HalfLook(*RowNamed(c.Row), sdLeft, none, ComparisonTree), c.Left) << c.Row;
    EXPECT_EQ(HalfLook(*RowNamed(c.Row), sdRight, none, ComparisonTree), c.Right) << c.Row;
  }
}

TEST_F(FolderWindowTest, HalfLookRulesInTheirOrder) {
  TFolderLink none;
  const TEntryCompare& same = *RowNamed("same.txt");
  // At the cutoff a file is older than it; a folder row never is.
  ComparisonTree.Cutoff = same.Left->Time;
  EXPECT_EQ(HalfLook(same, sdLeft, none, ComparisonTree), hlOlderThan);
  EXPECT_EQ(HalfLook(*RowNamed("leftonly.txt"), sdLeft, none, ComparisonTree), hlOlderThan);
  EXPECT_EQ(HalfLook(*RowNamed("sub"), sdLeft, none, ComparisonTree), hlPlain);
  // The link comes first of all, on its own side only.
  TFolderLink link;
  ASSERT_TRUE(link.Set(List, IndexOf("same.txt"), sdLeft));
  EXPECT_EQ(HalfLook(same, sdLeft, link, ComparisonTree), hlLinked);
  EXPECT_EQ(HalfLook(same, sdRight, link, ComparisonTree), hlOlderThan);
  ComparisonTree.CutoffDisabled = true;
  EXPECT_EQ(HalfLook(same, sdRight, link, ComparisonTree), hlPlain);
  // Without the timestamp criterion a mismatch shows as newer on both sides.
  ComparisonTree.CutoffDisabled = false;
  ComparisonTree.Cutoff = DefaultCutoff;
  SetRules(TFolderCompareRules::DefaultFlags & ~fcTimestamp);
  EXPECT_EQ(HalfLook(*RowNamed("newer.txt"), sdRight, none, ComparisonTree), hlNewer);
}

TEST_F(FolderWindowTest, HalfTextsOfFilesAndFolders) {
  TEntry& entry = *RowNamed("leftonly.txt")->Left;
  THalfTexts file = HalfTexts(*RowNamed("leftonly.txt"), entry, false);
  EXPECT_EQ(file.Name, "leftonly.txt");
  EXPECT_EQ(file.Size, "3");
  EXPECT_EQ(file.Date, FileTimeText(entry.Time));
  THalfTexts folder = HalfTexts(*RowNamed("sub"), *RowNamed("sub")->Left, false);
  EXPECT_EQ(folder.Name, "sub");
  EXPECT_EQ(folder.Size, "");
  EXPECT_EQ(folder.Date, "");
}

TEST(RowLook, DisplayNameAsOnDiskWithAttributeLetters) {
  struct Case {
    const char* Name;
    uint32_t Attributes;
    bool ShowArchive;
    const char* Expected;
    bool Link = false;
  } cases[] = {
      {"Plain.TXT", 0, false, "Plain.TXT"},  // the case on disk: "plain.txt" may be another file
      {"a", atReadOnly, false, "a  (r)"},
      {"a", atArchive, false, "a"},
      {"a", atArchive, true, "a  (a)"},
      {"a", atArchive | atSystem | atHidden | atReadOnly, true, "a  (ashr)"},
      {"a", atSystem | atHidden, false, "a  (sh)"},
      {"a", 0, false, "a  (l)", true},
      {"a", atReadOnly, false, "a  (rl)", true},
  };
  for (const Case& c : cases) {
    TEntry entry(nullptr, c.Name);
    entry.Attributes = c.Attributes;
    entry.Link = c.Link;
    EXPECT_EQ(DisplayName(entry, c.ShowArchive), c.Expected) << c.Name << " " << c.Attributes;
  }
}

TEST(RowLook, LegendNamesTheCutoffOnlyWhileEnabled) {
  TTreeCompare tree;
  tree.Cutoff = DefaultCutoff;
  std::vector<TLegendItem> items = LegendItems(tree);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Text, "Matching");
  EXPECT_EQ(items[1].Text, "Newer or differing");  // also a pair differing at the same time
  EXPECT_EQ(items[5].Look, hlDiffersInside);
  EXPECT_EQ(items[3].Text, "Older than " + FileTimeText(DefaultCutoff));
  EXPECT_EQ(items[3].Look, hlOlderThan);
  EXPECT_EQ(items[4].Text, "Orphaned");
  tree.CutoffDisabled = true;
  items = LegendItems(tree);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3].Look, hlSingleSide);
}

}  // namespace
}  // namespace duovex::test
