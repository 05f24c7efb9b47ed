// Which folder window commands apply, from the selection, the focus, the active side, the link
// and the cutoff.
#include "folders/FolderCommands.h"
#include "folders/FolderLink.h"
#include "folders/FolderWindowFixture.h"

namespace duovex::test {
namespace {

// The flags of the result as one string, for readable tables: a letter per flag that is set.
std::string Flags(const TFolderCommands& c) {
  // The string has twelve fixed positions with '-' for a clear flag, so a mismatch in a table row
  // shows at once which command differs.
  std::string s;
  s += c.OpenEnabled ? 'O' : '-';
  s += c.OpenWithVisible ? 'W' : '-';
  s += c.LinkVisible ? 'K' : '-';
  s += c.QuickCompareEnabled ? 'Q' : '-';
  s += c.CopyEnabled ? 'C' : '-';
  s += c.DeleteEnabled ? 'D' : '-';
  s += c.RenameVisible ? 'R' : '-';
  s += c.LinkOpenVisible ? 'L' : '-';
  s += c.AcquireCutoffVisible ? 'A' : '-';
  s += c.ExpandSubfoldersVisible ? 'E' : '-';
  s += c.SetBaseFolderVisible ? 'B' : '-';
  s += c.PopupSeparatorVisible ? '|' : '-';
  return s;
}

// Each row gives a selection, the active side and the cutoff state, with the caption and flags
// they must produce. A file missing on the active side loses W, K and R but keeps the rest. The
// separator appears in just those rows where A, E or B is set, so disabling the cutoff for a
// single file removes it too.
TEST_F(FolderWindowTest, CommandsBySelectionTable) {
  struct Case {
    const char* Name;
    std::initializer_list<const char*> Selected;
    TSide Side;
    bool CutoffDisabled;
    const char* Caption;
    const char* Flags;
  } cases[] = {
      {"nothing selected", {}, sdLeft, false, "&Open in Viewer", "---------E-|"},
      {"one pair", {"same.txt"}, sdLeft, false, "&Open in Viewer", "OWKQCDR-A--|"},
      {"a file missing on the active side",
       {"leftonly.txt"},
       sdRight,
       false,
       "&Open in Viewer",
       "O--QCD--A--|"},
      {"a file on the active side only",
       {"rightonly.txt"},
       sdRight,
       false,
       "&Open in Viewer",
       "OWKQCDR-A--|"},
      {"cutoff disabled", {"same.txt"}, sdLeft, true, "&Open in Viewer", "OWKQCDR-----"},
      {"a closed folder", {"sub"}, sdLeft, false, "&Open Folder", "O--QCD--AEB|"},
      {"two files", {"same.txt", "newer.txt"}, sdLeft, false, "&Open in Viewer", "---QCD------"},
      {"a folder and a file", {"sub", "same.txt"}, sdLeft, false, "&Open Folder", "---QCD------"},
  };
  // With an empty link, L stays clear and the link caption is empty in each row, whatever is
  // selected.
  TFolderLink none;
  for (const Case& c : cases) {
    Select(c.Selected);
    TFolderCommands commands = FolderCommands(List, c.Side, none, c.CutoffDisabled, true);
    EXPECT_EQ(commands.OpenCaption, c.Caption) << c.Name;
    EXPECT_EQ(Flags(commands), c.Flags) << c.Name;
    EXPECT_EQ(commands.LinkOpenCaption, "") << c.Name;
  }
}

TEST_F(FolderWindowTest, OpenCaptionFollowsTheFolder) {
  // Expanding the row changes its caption from "&Open Folder", as in the table above, to "Close
  // Folder".
  ComparisonTree.ExpandRow(FolderRow("sub"));
  Select({"sub"});
  EXPECT_EQ(FolderCommands(List, sdLeft, TFolderLink(), false, true).OpenCaption, "Close Folder");
}

// The last argument tells whether there are tools to open with. When it is false, Open With stays
// hidden even for a file that would otherwise offer it.
TEST_F(FolderWindowTest, OpenWithNeedsToolsAndLinkOpenNeedsALink) {
  Select({"same.txt"});
  EXPECT_FALSE(FolderCommands(List, sdLeft, TFolderLink(), false, false).OpenWithVisible);
  TFolderLink link;
  ASSERT_TRUE(link.Set(List, IndexOf("newer.txt"), sdLeft));
  TFolderCommands c = FolderCommands(List, sdLeft, link, false, true);
  EXPECT_TRUE(c.LinkOpenVisible);
  EXPECT_EQ(c.LinkOpenCaption, "Open in Viewer with \"newer.txt\"");
  // A second selected file hides the link command, but its caption is still filled in, so
  // visibility has to be read from the flag and not from the text.
  Select({"same.txt", "older.txt"});
  c = FolderCommands(List, sdLeft, link, false, true);
  EXPECT_FALSE(c.LinkOpenVisible);  // only over a single file
  EXPECT_EQ(c.LinkOpenCaption, "Open in Viewer with \"newer.txt\"");
}

// The "<default>=*" plugin does not count as a tool by itself; one more plugin or a single Send To
// entry is enough.
TEST(FolderCommands, OpenWithToolsListed) {
  struct Case {
    const char* Name;
    TStringList SendTo, Plugins;
    bool Expected;
  } cases[] = {
      {"nothing", {}, {}, false},
      {"only the default plugin", {}, {{"<default>=*"}}, false},
      {"a plugin", {}, {{"<default>=*", "Viewer=txt"}}, true},
      {"a Send To entry", {{"Edit=ed %f"}}, {{"<default>=*"}}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpenWithToolsListed(c.SendTo, c.Plugins), c.Expected) << c.Name;
}

// Session values 0 to 5 are taken over, and others leave the current filter alone: session 5 with
// current 7 gives 5, while session 6 with current 2 gives 2. The current filter may itself lie
// outside the first six.
TEST(FolderCommands, SessionShowFilterKeepsTheCurrentOneOutsideTheFirstSix) {
  struct Case {
    int Session, Current, Expected;
  } cases[] = {{0, 7, 0}, {5, 7, 5}, {6, 2, 2}, {7, 2, 2}, {-1, 3, 3}, {255, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(SessionShowFilter(c.Session, c.Current), c.Expected) << c.Session;
}

}  // namespace
}  // namespace duovex::test
