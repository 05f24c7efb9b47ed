// The viewer's backup before a save: its questions go to the prompter the save is given, and the
// backup of a file reached through a link is a file with the old text and mode.
#include "text/SaveBackup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SmallDisk.h"
#include "support/TempTree.h"

namespace duovex::test {
namespace {

class SaveBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform().Messages = &Bound;
    OldMask = umask(022);
  }
  void TearDown() override {
    umask(OldMask);
    ResetPlatform();
  }
  TScriptedMessages Bound;  // the platform's service: a prompter handed over leaves it alone
  TScriptedPrompter Prompter;
  mode_t OldMask = 0;
};

TEST_F(SaveBackupTest, AFailingBackupAsksTheSavesQuestionsThroughItsPrompter) {
  TempTree tree(
      {{"left.txt", "old"}, {"left.~txt/inside", "x"}});  // an old backup no unlink removes
  const std::string backup = tree.Path("left.~txt");
  TScriptedMessages& script = Prompter.Messages;
  script.Answer(mrRetry);
  script.Answer(mrNo);
  EXPECT_EQ(KeepBackupBeforeSave(tree.Path("left.txt"), Prompter), int(mrNo));
  script.Answer(mrYes);     // cannot delete: save anyway
  script.Answer(mrCancel);  // cannot create
  EXPECT_EQ(KeepBackupBeforeSave(tree.Path("left.txt"), Prompter), int(mrCancel));
  const unsigned buttons = mbYes | mbNo | mbCancel | mbRetry;
  const struct {
    TMsgKind Kind;
    std::string Text;
  } expected[] = {
      {mkWarning, "Cannot delete old backup file.  Save anyway?" + backup},
      {mkWarning, "Cannot delete old backup file.  Save anyway?" + backup},
      {mkWarning, "Cannot delete old backup file.  Save anyway?" + backup},
      {mkConfirmation, "Cannot create backup file.  Save anyway?\r" + backup},
  };
  ASSERT_EQ(script.Asked.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(script.Asked[i].Kind, expected[i].Kind) << i;
    EXPECT_EQ(script.Asked[i].Text, expected[i].Text) << i;
    EXPECT_EQ(script.Asked[i].Buttons, buttons) << i;
  }
  EXPECT_EQ(script.Unexpected, 0);
  EXPECT_TRUE(Bound.Asked.empty());
  EXPECT_EQ(tree.Read("left.txt"), "old");
}

TEST_F(SaveBackupTest, AFileReachedThroughALinkOnAnotherFileSystemKeepsItsMode) {
  SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  const std::string target = disk.Path("secret.txt");
  FILE* f = std::fopen(target.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("old text", f);
  std::fclose(f);
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  TempTree tree;
  const std::string link = tree.Path("link.txt");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(KeepBackupBeforeSave(link, Prompter), int(mrYes));
  struct stat st {};
  ASSERT_EQ(lstat(tree.Path("link.~txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(tree.Read("link.~txt"), "old text");
  EXPECT_TRUE(Prompter.Messages.Asked.empty());
}

}  // namespace
}  // namespace duovex::test
