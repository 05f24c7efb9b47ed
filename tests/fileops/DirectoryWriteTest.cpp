// Write operations of the directory mechanism called on their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "folders/Directory.h"
#include "folders/Entry.h"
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

TEST(DirectoryWrite, ABackupKeepsALinkAsALinkAndAFilesMode) {
  TempTree tree({{"secret.txt", "old"}, {"outside.txt", "kept"}});
  ASSERT_EQ(chmod(tree.Path("secret.txt").c_str(), 0600), 0);
  ASSERT_EQ(symlink("outside.txt", tree.Path("link.txt").c_str()), 0);
  TDirectory directory(nullptr);
  EXPECT_FALSE(directory.MakeBackup(tree.Path("secret.txt")).Failed());
  EXPECT_FALSE(directory.MakeBackup(tree.Path("link.txt")).Failed());
  struct stat st {};
  ASSERT_EQ(lstat(tree.Path("secret.~txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(tree.Read("secret.~txt"), "old");
  ASSERT_EQ(lstat(tree.Path("link.~txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(tree.Read("link.~txt"), "kept");
}

TEST(DirectoryWrite, FailuresAreAnsweredNotShown) {
  // Each failure comes back with the message its caller tells; nothing reaches the user here.
  TempTree tree({{"a.txt", "old"}, {"a.~txt/inside", "x"}, {"full/inside", "x"}});
  TScriptedMessages script;
  Platform().Messages = &script;
  TFolder root(nullptr, tree.Root());
  TEntry missing(&root, "missing.txt");
  TFolder full(&root, "full");
  const struct {
    const char* what;
    TError error;
    TMsgKind kind;
    std::string text;
  } cases[] = {
      {"backup", root.Mechanism->MakeBackup(tree.Path("a.txt")), mkWarning,
       "Cannot create backup file - " + tree.Path("a.~txt")},
      {"delete", root.Mechanism->DeleteEntry(missing), mkError,
       "Could not delete " + tree.Path("missing.txt")},
      {"rename", root.Mechanism->RenameEntry(missing, "other.txt"), mkError,
       "Could not rename " + tree.Path("missing.txt")},
      {"remove folder", full.Mechanism->RemoveFolder(), mkWarning,
       "Cannot remove folder " + tree.Path("full")},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.error.Failed()) << c.what;
    EXPECT_EQ(c.error.Kind, c.kind) << c.what;
    EXPECT_EQ(c.error.Text, c.text) << c.what;
    EXPECT_NE(c.error.Code, 0) << c.what;
  }
  EXPECT_TRUE(script.Asked.empty());
  ResetPlatform();
}

}  // namespace
}  // namespace duovex::test
