// The commands on the selected rows: opening folders, the paths of a pair, expanding the folders
// below them, adjusting timestamps.
#include <sys/stat.h>

#include "folders/FolderWindowFixture.h"
#include "folders/SelectedRows.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// Puts the same nested folder deep/mid/d.txt on both sides, so the tests have a tree two folders
// deep to open besides what the base fixture supplies.
class SelectedRowsTest : public FolderWindowTest {
 protected:
  void SetUp() override {
    for (TempTree* tree : {&Left, &Right}) {
      tree->Add({"deep/"});
      tree->Add({"deep/mid/"});
      tree->Add({"deep/mid/d.txt", "1"});
    }
    // The folders must be on disk before the base SetUp runs, because it lists both sides and the
    // tests look up their rows straight away.
    FolderWindowTest::SetUp();
  }
};

// The collapsed list starts with deep and sub, then the files from leftonly.txt on. A selected
// folder is opened all the way down, so selecting deep also brings up mid and d.txt, each indented
// two more spaces.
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
    // Closes what the previous case opened, so each case starts from the same rows.
    ComparisonTree.CollapseAll();
    Select(c.Selected);
    ExpandSelectedFolders(ComparisonTree, List);
    V shown = Shown();
    // Cuts off the files after leftonly.txt, which no case is about. If too few rows were shown,
    // the resize would pad with empty strings and the comparison would fail.
    shown.resize(c.Shown.size());
    EXPECT_EQ(shown, c.Shown) << c.Name;
    ExpectListConsistent();
  }
}

// The result tells whether the row was a folder. For a file it is false and the shown rows stay as
// they were.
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

// Read-only serves as a marker here: all four files lose their write permission after the listing,
// so the bit turns up just in the entries that were read from disk again.
TEST_F(SelectedRowsTest, AdjustTimestampsTouchesTheSelectedEntriesOfTheSide) {
  // The attributes changed on disk show once the entries are adjusted (and so read again).
  for (const char* name : {"same.txt", "newer.txt"}) {
    ASSERT_EQ(chmod(Left.Path(name).c_str(), 0444), 0);
    ASSERT_EQ(chmod(Right.Path(name).c_str(), 0444), 0);
  }
  Select({"same.txt", "leftonly.txt"});
  EXPECT_EQ(AdjustSelectedTimestamps(ComparisonTree, List, sdLeft, 2), V{});
  EXPECT_TRUE(RowNamed("same.txt")->Left->Attributes & atReadOnly);
  EXPECT_FALSE(RowNamed("same.txt")->Right->Attributes & atReadOnly);
  EXPECT_FALSE(RowNamed("newer.txt")->Left->Attributes & atReadOnly);
}

TEST_F(SelectedRowsTest, AdjustTimestampsMovesTheTimesOnDiskAndAnswersFailures) {
  // With a zone of 2 hours the relisted left times already include the shift, so adjusting by the
  // same 2 hours moves the files on disk by 7200 seconds and leaves the shown time alone.
  CurrentSession.LeftTimeZone = 2;
  Start();
  auto mtime = [](const std::string& path) {
    struct stat st = {};
    stat(path.c_str(), &st);
    return st.st_mtime;
  };
  const std::time_t same = mtime(Left.Path("same.txt")), newer = mtime(Left.Path("newer.txt"));
  const int32_t shown = RowNamed("same.txt")->Left->Time;
  const uint8_t status = RowNamed("same.txt")->Status;
  ASSERT_EQ(unlink(Left.Path("leftonly.txt").c_str()), 0);  // gone since it was listed
  // rightonly.txt has no left entry and is passed over without being reported, while the deleted
  // leftonly.txt comes back as the one failure. The folder sub is shifted like a file.
  Select({"same.txt", "leftonly.txt", "rightonly.txt", "sub"});
  const std::time_t folder = mtime(Left.Path("sub"));
  EXPECT_EQ(AdjustSelectedTimestamps(ComparisonTree, List, sdLeft, 2),
            V{Left.Path("leftonly.txt")});
  EXPECT_EQ(mtime(Left.Path("same.txt")), same + 2 * 3600);
  EXPECT_EQ(RowNamed("same.txt")->Left->Time, shown);  // the disk now holds the time shown
  EXPECT_EQ(RowNamed("same.txt")->Status, status);
  EXPECT_EQ(mtime(Left.Path("sub")), folder + 2 * 3600);
  EXPECT_EQ(mtime(Right.Path("same.txt")), same);   // the other side
  EXPECT_EQ(mtime(Left.Path("newer.txt")), newer);  // not selected
}

}  // namespace
}  // namespace duovex::test
