// Write operations of the directory mechanism called on their own.
#include <gtest/gtest.h>

#include "folders/Directory.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"

namespace duovex::test {
namespace {

TEST(DirectoryWrite, BackupsOfDifferentFilesNeverShareAName) {
  // A backup's own backup is a further name ("x.~~~" gives "x.~~~~"), and a.js and a.json no
  // longer meet at one backup name.
  TempTree tree({{"x.~~~", "keep"}, {"a.js", "js"}, {"a.json", "json"}});
  TScriptedMessages script;
  Platform().Messages = &script;
  TDirectory directory(nullptr);
  for (const char* name : {"x.~~~", "a.js", "a.json"})
    EXPECT_FALSE(directory.MakeBackup(tree.Path(name)).Failed()) << name;
  EXPECT_EQ(tree.Read("x.~~~~"), "keep");
  EXPECT_EQ(tree.Read("a.~js"), "js");
  EXPECT_EQ(tree.Read("a.~json"), "json");
  EXPECT_TRUE(script.Asked.empty());
}

}  // namespace
}  // namespace duovex::test
