// Write operations of the directory mechanism called on their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

TEST(DirectoryWrite, AnEntryThatIsNoLongerWhatWasListedIsLeftAndNamed) {
  // Each entry was listed as described, then the disk changed: nothing is followed out of the
  // tree, nothing is removed or renamed, and each failure says the entry changed.
  TempTree outside({{"f", "outside"}, {"inner/", ""}});
  TempTree tree({{"sub/f", "x"}, {"sub/inner/", ""}, {"was-link/", ""}, {"file", "x"}});
  ASSERT_EQ(symlink(outside.Path("f").c_str(), tree.Path("link").c_str()), 0);
  std::filesystem::remove_all(tree.Path("sub"));
  ASSERT_EQ(symlink(outside.Root().c_str(), tree.Path("sub").c_str()), 0);
  TFolder root(nullptr, tree.Root());
  TFolder sub(&root, "sub");
  TEntry subFile(&sub, "f");
  TFolder subFolder(&sub, "inner");
  TFolder wasLink(&root, "was-link");
  wasLink.Link = true;
  TEntry file(&root, "link");  // listed as a plain file, a link now
  TEntry link(&root, "file");  // listed as a link, a plain file now
  link.Link = true;
  const struct {
    const char* what;
    TError error;
    std::string path;
  } cases[] = {
      {"delete below a folder now a link", root.Mechanism->DeleteEntry(subFile), "sub/f"},
      {"rename below a folder now a link", sub.Mechanism->RenameEntry(subFile, "g"), "sub/f"},
      {"remove below a folder now a link", subFolder.Mechanism->RemoveFolder(), "sub/inner"},
      {"remove a link now a folder", wasLink.Mechanism->RemoveFolder(), "was-link"},
      {"delete a file now a link", root.Mechanism->DeleteEntry(file), "link"},
      {"delete a link now a file", root.Mechanism->DeleteEntry(link), "file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.What, ChangedSinceListed) << c.what;
    EXPECT_EQ(c.error.Text, tree.Path(c.path) + " changed since it was listed") << c.what;
  }
  EXPECT_EQ(outside.Read("f"), "outside");
  EXPECT_TRUE(outside.Exists("inner") && !outside.Exists("g"));
  EXPECT_TRUE(tree.Exists("was-link") && tree.Exists("file"));
  struct stat st {};
  EXPECT_EQ(lstat(tree.Path("link").c_str(), &st), 0);
}

}  // namespace
}  // namespace duovex::test
