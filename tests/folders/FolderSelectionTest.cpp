// The folder window's selection rules: sides of the list, the clearing before a press, "Select
// Newer" and the file-name search.
#include "folders/FolderSelection.h"
#include "folders/FolderWindowFixture.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

TEST(FolderSelection, SideAtTable) {
  struct Case {
    int X, Width;
    TSide Expected;
  } cases[] = {{0, 100, sdLeft},  {50, 100, sdLeft},  {51, 100, sdRight}, {99, 100, sdRight},
               {50, 101, sdLeft}, {51, 101, sdRight}, {0, 0, sdLeft}};
  for (const Case& c : cases) EXPECT_EQ(SideAt(c.X, c.Width), c.Expected) << c.X << "/" << c.Width;
}

TEST_F(FolderWindowTest, ClearForPressTable) {
  struct Case {
    const char* Name;
    std::initializer_list<const char*> Selected;
    int FocusShift;  // moves the focus this many rows from the first selected one
    V Left;
  } cases[] = {
      {"the focused row alone", {"same.txt"}, 0, {}},
      {"a row that has not the focus", {"same.txt"}, 1, {}},
      {"several rows", {"same.txt", "newer.txt"}, 0, {}},
  };
  for (const Case& c : cases) {
    Select(c.Selected);
    List.FocusIndex += c.FocusShift;
    ClearForPress(List);
    EXPECT_EQ(SelectedNames(), c.Left) << c.Name;
  }
}

TEST_F(FolderWindowTest, SelectNewerThenOlder) {
  Select({"sub", "same.txt"});
  SelectNewer(List, false);
  EXPECT_EQ(SelectedNames(), (V{"newer.txt"}));
  SelectNewer(List, true);
  EXPECT_EQ(SelectedNames(), (V{"older.txt"}));
}

TEST_F(FolderWindowTest, SelectFirstNamedTable) {
  ComparisonTree.ExpandRow(FolderRow("sub"));
  struct Case {
    const char* Text;
    const char* Found;  // null: none
  } cases[] = {
      {"s", "same.txt"},           // the folder "sub" is passed over
      {"SIZ", "sizes.txt"},        // letter case ignored
      {"in", "inner.txt"},         // rows below an open folder
      {"right", "rightonly.txt"},  // a right entry alone
      {"only.T", "leftonly.txt"},  // any part of the name
      {"same.txt.bak", nullptr},   // longer than every name
      {"q", nullptr},
      {"*.TXT", "inner.txt"},  // a mask matches the whole name
      {"s*s.txt", "sizes.txt"},
      {"?ame*", "same.txt"},
      {"*.tx", nullptr},
  };
  for (const Case& c : cases) {
    Select({"older.txt", "newer.txt"});
    int index = SelectFirstNamed(List, c.Text);
    if (c.Found) {
      EXPECT_EQ(index, IndexOf(c.Found)) << c.Text;
      EXPECT_EQ(SelectedNames(), (V{c.Found})) << c.Text;
    } else {
      EXPECT_EQ(index, -1) << c.Text;
      EXPECT_EQ(SelectedNames(), V{}) << c.Text;
    }
  }
  // A search from the focused row alone leaves only the found row selected.
  Select({"older.txt"});
  EXPECT_EQ(SelectFirstNamed(List, "new"), IndexOf("newer.txt"));
  EXPECT_EQ(SelectedNames(), (V{"newer.txt"}));
}

}  // namespace
}  // namespace duovex::test
