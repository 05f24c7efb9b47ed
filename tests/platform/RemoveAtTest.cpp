// Removing one entry relative to its folder's descriptor: what each kind of entry does, and a
// file a running program holds, which stays with its mode as it was.
#include "platform/RemoveAt.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/FolderWalk.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

// The rows share one tree and run in order: "plain", "link" and "dir" are each refused first and
// removed by a later row, so a refusal that removed the entry would fail the later row too.
TEST(RemoveAt, EachKindIsRemovedAsItWasListedAndNothingElse) {
  test::TempTree outside;
  outside.Add({"target", "kept"});
  test::TempTree tree({{"plain", "x"}, {"ro", "x", 0, true}, {"dir/", ""}, {"full/f", "x"}});
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0644), 0);  // opening it would block
  ASSERT_EQ(symlink(outside.Path("target").c_str(), tree.Path("link").c_str()), 0);
  ASSERT_EQ(symlink(outside.Root().c_str(), tree.Path("dirlink").c_str()), 0);
  TUniqueFd dir(::open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(dir.Valid());
  struct stat plainStatus;
  ASSERT_EQ(lstat(tree.Path("plain").c_str(), &plainStatus), 0);
  struct stat other = plainStatus;
  // An inode number one higher makes the status describe a different file, so the first row
  // expects ESTALE and "plain" still there for the second.
  other.st_ino += 1;
  const struct {
    const char* what;
    const char* name;
    bool folder;
    bool listedLink;
    // Null where no listed status is compared; folder rows use neither this nor listedLink.
    const struct stat* listed;
    TRemoveResult::TOutcome outcome;
    int error;
    bool gone;
  } cases[] = {
      {"another file than listed", "plain", false, false, &other, TRemoveResult::roChanged, ESTALE,
       false},
      {"a plain file", "plain", false, false, &plainStatus, TRemoveResult::roDone, 0, true},
      {"a read-only file", "ro", false, false, nullptr, TRemoveResult::roDone, 0, true},
      {"a FIFO", "fifo", false, false, nullptr, TRemoveResult::roDone, 0, true},
      {"a link listed as a file", "link", false, false, nullptr, TRemoveResult::roChanged, ELOOP,
       false},
      {"a link", "link", false, true, nullptr, TRemoveResult::roDone, 0, true},
      {"a folder listed as a file", "dir", false, false, nullptr, TRemoveResult::roChanged, EISDIR,
       false},
      {"a link to a folder, as a folder", "dirlink", true, false, nullptr, TRemoveResult::roChanged,
       ENOTDIR, false},
      {"a folder with contents", "full", true, false, nullptr, TRemoveResult::roFailed, ENOTEMPTY,
       false},
      {"an empty folder", "dir", true, false, nullptr, TRemoveResult::roDone, 0, true},
  };
  for (const auto& c : cases) {
    const TRemoveResult result = c.folder ? RemoveFolderAt(dir.Get(), c.name)
                                          : RemoveFileAt(dir.Get(), c.name, c.listedLink, c.listed);
    EXPECT_EQ(result.Outcome, c.outcome) << c.what;
    // A zero here means the error is not compared, only the outcome.
    if (c.error != 0) {
      EXPECT_EQ(result.Error, c.error) << c.what;
    }
    // lstat looks at the entry itself, so a link counts as present whatever its target is.
    struct stat st;
    EXPECT_EQ(lstat(tree.Path(c.name).c_str(), &st) != 0, c.gone) << c.what;
  }
  // Both links lead into this other tree, so removing them must not reach through to the target.
  EXPECT_EQ(outside.Read("target"), "kept");
}

// On Linux a plain unlink of a running program succeeds, so the ETXTBSY expected here has to come
// from a check made before removal.
TEST(RemoveAt, AReadOnlyProgramThatIsRunningStaysReadOnly) {
  test::TempTree tree;
  const std::string path = tree.Path("prog");
  std::filesystem::copy_file("/bin/sleep", path);
  ASSERT_EQ(chmod(path.c_str(), 0555), 0);
  pid_t pid;
  char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("30"), nullptr};
  ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, nullptr), 0);
  // Allows the child time to be running the copy; its 30 second sleep outlasts the call below.
  usleep(100000);
  TUniqueFd dir(::open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const TRemoveResult result = RemoveFileAt(dir.Get(), "prog", false, nullptr);
  // The child is ended and reaped before the checks, so a failed ASSERT cannot leave it behind.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(result.Outcome, TRemoveResult::roFailed);
  EXPECT_EQ(result.Error, ETXTBSY);
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0555u);
}

}  // namespace
}  // namespace duovex
