// Write operations of the directory mechanism called on their own.
#include <gtest/gtest.h>

#include "folders/Directory.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"

namespace duovex::test {
namespace {

TEST(DirectoryWrite, ABackupNameThatIsTheFileItselfIsRefused) {
  // "x.~~~" would be its own backup: replacing the backup would delete the file.
  TempTree tree({{"x.~~~", "keep"}, {"y.~~", "other"}});
  TScriptedMessages script;
  Platform().Messages = &script;
  TDirectory directory(nullptr);
  EXPECT_FALSE(directory.MakeBackup(tree.Path("x.~~~")));
  EXPECT_EQ(script.LastText(), "Cannot create backup file - " + tree.Path("x.~~~"));
  EXPECT_EQ(tree.Read("x.~~~"), "keep");
  EXPECT_TRUE(directory.MakeBackup(tree.Path("y.~~")));  // its backup is "y.~~~"
  EXPECT_EQ(tree.Read("y.~~~"), "other");
}

}  // namespace
}  // namespace duovex::test
