// Base folders given to the session from a row or from dropped names.
#include <gtest/gtest.h>

#include "core/Session.h"
#include "folders/SessionFolders.h"

namespace duovex::test {
namespace {

// The first name goes to the side it was dropped on and the second to the other side: "/a" and
// "/b/" dropped on the right give right "/a" and left "/b". A trailing slash is cut except for the
// root, and a side that gets no name keeps its folder.
TEST(SessionFolders, TakeDroppedFoldersTable) {
  struct Case {
    const char* Name;
    TSide Side;
    std::vector<std::string> Names;
    std::string Left, Right;
  } cases[] = {
      {"one name on the left", sdLeft, {"/a/"}, "/a", "/old/right"},
      {"one name on the right", sdRight, {"/a"}, "/old/left", "/a"},
      {"two names from the right", sdRight, {"/a", "/b/"}, "/b", "/a"},
      {"a third name is ignored", sdLeft, {"/a", "/b", "/c"}, "/a", "/b"},
      {"the root keeps its slash", sdLeft, {"/"}, "/", "/old/right"},
  };
  for (const Case& c : cases) {
    TSession session;
    session.Name = "Saved";
    session.LeftBaseFolder = "/old/left";
    session.RightBaseFolder = "/old/right";
    session.Filters.Add("*.txt");
    TakeDroppedFolders(session, c.Side, c.Names);
    EXPECT_EQ(session.LeftBaseFolder, c.Left) << c.Name;
    EXPECT_EQ(session.RightBaseFolder, c.Right) << c.Name;
    // New folders make it a different session, so the saved name and its filters do not carry
    // over.
    EXPECT_EQ(session.Filters.Lines, std::vector<std::string>{"*.*"}) << c.Name;
    EXPECT_NE(session.Name, "Saved") << c.Name;
  }
}

// An empty drop must return before the reset of name and filters that any real drop causes.
TEST(SessionFolders, NothingDroppedChangesNothing) {
  TSession session;
  session.Name = "Saved";
  session.Filters.Add("*.txt");
  TakeDroppedFolders(session, sdLeft, {});
  EXPECT_EQ(session.Name, "Saved");
  EXPECT_EQ(session.Filters.Lines, std::vector<std::string>{"*.txt"});
}

TEST(SessionFolders, SetBaseFolderBySide) {
  TSession session;
  SetBaseFolder(session, sdRight, "/r");
  SetBaseFolder(session, sdLeft, "/l");
  EXPECT_EQ(session.LeftBaseFolder, "/l");
  EXPECT_EQ(session.RightBaseFolder, "/r");
}

}  // namespace
}  // namespace duovex::test
