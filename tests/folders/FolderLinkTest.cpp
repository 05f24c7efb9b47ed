// The link: which entries can be linked, recognising the linked entry, and finding its row again.
#include "folders/FolderLink.h"
#include "folders/FolderWindowFixture.h"

namespace duovex::test {
namespace {

TEST_F(FolderWindowTest, LinkTakesOnlyAFileEntryOnTheSide) {
  struct Case {
    const char* Row;
    TSide Side;
    bool Linked;
  } cases[] = {
      {"newer.txt", sdLeft, true},      {"newer.txt", sdRight, true},
      {"leftonly.txt", sdRight, false},                          // no entry on that side
      {"rightonly.txt", sdRight, true}, {"sub", sdLeft, false},  // a folder row
  };
  for (const Case& c : cases) {
    TFolderLink link;
    EXPECT_EQ(link.Set(List, IndexOf(c.Row), c.Side), c.Linked) << c.Row << " " << c.Side;
    EXPECT_EQ(link.Active(), c.Linked) << c.Row;
  }
  TFolderLink link;
  EXPECT_FALSE(link.Set(List, -1, sdLeft));
  EXPECT_FALSE(link.Set(List, List.Count(), sdLeft));
}

TEST_F(FolderWindowTest, LinkedEntryIsRecognisedByEntryAndPath) {
  ComparisonTree.ExpandRow(FolderRow("sub"));
  TFolderLink link;
  ASSERT_TRUE(link.Set(List, IndexOf("inner.txt"), sdRight));
  TEntryCompare& row = *RowNamed("inner.txt");
  EXPECT_EQ(link.Side, sdRight);
  EXPECT_EQ(link.Path, Right.Path("sub/inner.txt"));
  EXPECT_EQ(link.Relative, "sub/inner.txt");
  EXPECT_EQ(link.OpenCaption(), "Open in Viewer with \"sub/inner.txt\"");
  EXPECT_TRUE(link.IsLinked(*row.Right));
  EXPECT_FALSE(link.IsLinked(*row.Left));  // the same name on the other side
  EXPECT_EQ(link.ShownRow(List), &row);
  link.Clear();
  EXPECT_FALSE(link.Active());
  EXPECT_EQ(link.ShownRow(List), nullptr);
  EXPECT_EQ(link.OpenCaption(), "Open in Viewer with \"\"");
}

TEST_F(FolderWindowTest, LinkedRowIsLostWhenItsFolderCloses) {
  ComparisonTree.ExpandRow(FolderRow("sub"));
  TFolderLink link;
  ASSERT_TRUE(link.Set(List, IndexOf("inner.txt"), sdLeft));
  ComparisonTree.CollapseRow(FolderRow("sub"));
  // The index now holds another row, whose entry is not the linked one.
  ASSERT_LT(link.Row, List.Count());
  EXPECT_EQ(link.ShownRow(List), nullptr);
  EXPECT_TRUE(link.Active());
}

}  // namespace
}  // namespace duovex::test
