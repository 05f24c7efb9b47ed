/*
 * Covers the Open With menu from its model to the chosen action. OpenWithMenuModel turns the tool
 * and plugin lists into one direct command or a submenu, OpenWithToolName gets the tool's name
 * back from a caption, and OpenWithFromFolderWindow acts on that name. TPendingRow then holds the
 * re-read of a row until the window is activated.
 */
#include "tools/OpenWithMenu.h"

#include "tools/ToolsTestSupport.h"

namespace duovex::test {
namespace {

TStringList Lines(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* line : lines) list.Add(line);
  return list;
}

TEST(OpenWithMenuModelTest, CountsToolsAndNamesThem) {
  const TStringList noPlugins = Lines({"<default>=*"});
  const TStringList plugins = Lines({"Hex=bin", "<default>=*"});
  const TStringList oneTool = Lines({"Editor=edit %f"});
  const TStringList twoTools = Lines({"Editor=edit %f", "Diff=cmp %f %f"});

  // The "<default>" entry does not count as a plugin, so with no tools there is nothing to show.
  TOpenWithMenu menu = OpenWithMenuModel(TStringList(), noPlugins, true);
  EXPECT_FALSE(menu.Visible);

  menu = OpenWithMenuModel(oneTool, noPlugins, true);
  EXPECT_TRUE(menu.Visible);
  EXPECT_TRUE(menu.IsCommand);
  EXPECT_EQ(menu.Caption, "Open &With Editor");
  EXPECT_TRUE(menu.Items.empty());

  menu = OpenWithMenuModel(TStringList(), plugins, true);  // the only plugin
  EXPECT_EQ(menu.Caption, "Open &With Hex");

  // One tool and one plugin make two choices, so the caption loses its name and a submenu appears,
  // with tools first, then plugins, then the internal viewer.
  menu = OpenWithMenuModel(oneTool, plugins, true);
  EXPECT_FALSE(menu.IsCommand);
  EXPECT_EQ(menu.Caption, "Open &With");
  EXPECT_EQ(menu.Items, (std::vector<std::string>{"Editor", "Hex", "Internal Text Viewer"}));

  // The viewer's entries never list plugins.
  menu = OpenWithMenuModel(twoTools, plugins, false);
  EXPECT_EQ(menu.Items, (std::vector<std::string>{"Editor", "Diff"}));
  EXPECT_FALSE(OpenWithMenuModel(TStringList(), plugins, false).Visible);
}

TEST(OpenWithToolNameTest, DropsTheLeadingCaption) {
  EXPECT_EQ(OpenWithToolName("Open &With Editor"), "Editor");
  // A submenu entry has no leading caption and comes back unchanged, so both menu forms can use
  // the same function.
  EXPECT_EQ(OpenWithToolName("Internal Text Viewer"), "Internal Text Viewer");
}

TEST_F(ToolsTest, FolderWindowChoiceLaunchesSendToOrOpensTheViewer) {
  // The program does not exist, so the start fails and the message goes to the scripted prompter.
  SendToList.Add("Missing=no-such-program-duovex %f");
  TOpenWithOutcome outcome = OpenWithFromFolderWindow("Missing", "/l/a", "/r/a", 2);
  EXPECT_TRUE(outcome.Launched);  // a failed start still makes the row pending
  EXPECT_EQ(Script.LastText(), "Application not found\r\rMissing");
  ViewerSaves = true;
  outcome = OpenWithFromFolderWindow("Internal Text Viewer", "/l/a", "/r/a", 2);
  EXPECT_FALSE(outcome.Launched);
  EXPECT_TRUE(outcome.Saved);
  EXPECT_EQ(Viewed.back(), std::make_pair(std::string("/l/a"), std::string("/r/a")));
  // A Send To name is matched exactly; another case is taken as a plugin name.
  EXPECT_THROW(OpenWithFromFolderWindow("missing", "/l/a", "/r/a", 1), std::exception);
}

TEST(PendingRowTest, RereadsOnceOnActivation) {
  TPendingRow pending;
  int rereads = 0;
  pending.Set([&] { ++rereads; });
  EXPECT_TRUE(pending.Pending());
  pending.Activated();
  // The first activation runs the callback and clears it, so the second finds nothing pending and
  // the count stays 1.
  pending.Activated();
  EXPECT_EQ(rereads, 1);
  EXPECT_FALSE(pending.Pending());
}

}  // namespace
}  // namespace duovex::test
