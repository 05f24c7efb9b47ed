// The commands on the selected rows: opening folders, the paths of a pair, expanding the folders
// below them, adjusting timestamps.
#include <sys/stat.h>

#include "folders/FolderWindowFixture.h"
#include "folders/SelectedRows.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

class SelectedRowsTest : public FolderWindowTest {
 protected:
  void SetUp() override {
    for (TempTree* tree : {&Left, &Right}) {
      tree->Add({"deep/"});
      tree->Add({"deep/mid/"});
      tree->Add({"deep/mid/d.txt", "1"});
    }
    FolderWindowTest::SetUp();
  }
};

TEST_F(SelectedRowsTest, ExpandSelectedFoldersTable) {
  struct Case {
    const char* Name;
    std::initializer_list<const char*> Selected;
    V Shown;  // the rows down to the first file
  } cases[] = {
      {"one folder", {"deep"}, {"deep", "  mid", "    d.txt", "sub", "leftonly.txt"}},
      {"several folders",
       {"deep", "sub"},
       {"deep", "  mid", "    d.txt", "sub", "  inner.txt", "leftonly.txt"}},
      {"one file", {"same.txt"}, {"deep", "sub", "leftonly.txt"}},
      // Several rows: the files among them are passed over.
      {"a file and a folder", {"same.txt", "sub"}, {"deep", "sub", "  inner.txt", "leftonly.txt"}},
  };
  for (const Case& c : cases) {
    ComparisonTree.CollapseAll();
    Select(c.Selected);
    ExpandSelectedFolders(ComparisonTree, List);
    V shown = Shown();
    shown.resize(c.Shown.size());
    EXPECT_EQ(shown, c.Shown) << c.Name;
    ExpectListConsistent();
  }
}

TEST_F(SelectedRowsTest, ToggleOpensAndClosesFoldersOnly) {
  EXPECT_TRUE(ToggleFolderRow(ComparisonTree, FolderRow("sub")));
  EXPECT_TRUE(FolderRow("sub").Expanded);
  EXPECT_GE(IndexOf("inner.txt"), 0);
  EXPECT_TRUE(ToggleFolderRow(ComparisonTree, FolderRow("sub")));
  EXPECT_FALSE(FolderRow("sub").Expanded);
  EXPECT_EQ(IndexOf("inner.txt"), -1);
  std::vector<std::string> before = Shown();
  EXPECT_FALSE(ToggleFolderRow(ComparisonTree, *RowNamed("same.txt")));
  EXPECT_EQ(Shown(), before);
  ExpectListConsistent();
}

TEST_F(SelectedRowsTest, RowPathsEmptyForAMissingSide) {
  TRowPaths pair = RowPaths(*RowNamed("same.txt"));
  EXPECT_EQ(pair.Left, Left.Path("same.txt"));
  EXPECT_EQ(pair.Right, Right.Path("same.txt"));
  TRowPaths single = RowPaths(*RowNamed("rightonly.txt"));
  EXPECT_EQ(single.Left, "");
  EXPECT_EQ(single.Right, Right.Path("rightonly.txt"));
}

TEST_F(SelectedRowsTest, AdjustTimestampsTouchesTheSelectedEntriesOfTheSide) {
  // The attributes changed on disk show once the entries are adjusted (and so read again).
  for (const char* name : {"same.txt", "newer.txt"}) {
    ASSERT_EQ(chmod(Left.Path(name).c_str(), 0444), 0);
    ASSERT_EQ(chmod(Right.Path(name).c_str(), 0444), 0);
  }
  Select({"same.txt", "leftonly.txt"});
  AdjustSelectedTimestamps(List, sdLeft, 2);
  EXPECT_TRUE(RowNamed("same.txt")->Left->Attributes & atReadOnly);
  EXPECT_FALSE(RowNamed("same.txt")->Right->Attributes & atReadOnly);
  EXPECT_FALSE(RowNamed("newer.txt")->Left->Attributes & atReadOnly);
}

}  // namespace
}  // namespace duovex::test
