// The one backup routine of copies and saves, on real folders.
#include "platform/FileBackup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/SmallDisk.h"
#include "support/TempTree.h"

namespace duovex::test {
namespace {

// The order in which directory_iterator yields entries is unspecified, so the names are sorted
// before being compared with a fixed list. The sort goes by byte value: 't' comes before '~',
// which puts "a.txt" ahead of "a.~txt". A leftover temporary name would show up as an extra
// element.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Describes a link itself, not what it points to. On failure the test is marked failed and the
// zeroed struct is returned, so later checks never read uninitialised fields.
struct stat Lstat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

// readlink adds no terminating null, so the string is built from the returned length; a failed
// call gives an empty string.
std::string LinkText(const std::string& path) {
  char buffer[4096];
  ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, size_t(n));
}

// Makes new files as widely readable as a umask of 022 lets them be, whatever the test runs under.
class FileBackupTest : public ::testing::Test {
 protected:
  // The umask belongs to the whole process, so TearDown must put the old one back for the tests
  // that follow.
  void SetUp() override { OldMask = umask(022); }
  void TearDown() override { umask(OldMask); }
  mode_t OldMask = 0;
};

TEST_F(FileBackupTest, AFileKeepsItsContentsAndModeAndStaysWhereItIs) {
  TempTree tree({{"a.txt", "old"}, {"a.~txt", "earlier backup"}});
  ASSERT_EQ(chmod(tree.Path("a.txt").c_str(), 0600), 0);
  const ino_t before = Lstat(tree.Path("a.txt")).st_ino;
  EXPECT_EQ(KeepBackup(tree.Path("a.txt"), tree.Path("a.~txt")), 0);
  EXPECT_EQ(tree.Read("a.~txt"), "old");
  EXPECT_EQ(Lstat(tree.Path("a.~txt")).st_mode & 07777, 0600u);
  EXPECT_EQ(tree.Read("a.txt"), "old");
  // The same inode number shows that the original was neither renamed away nor rewritten as a new
  // file.
  EXPECT_EQ(Lstat(tree.Path("a.txt")).st_ino, before);
  EXPECT_EQ(Names(tree.Root()), (std::vector<std::string>{"a.txt", "a.~txt"}));
}

TEST_F(FileBackupTest, ACopyOnAnotherFileSystemKeepsModeOwnerAndTime) {
  // No second name across file systems: the backup is a copy, never wider than the file, and
  // (where this process may give files away) its owner's.
  SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  TempTree tree(std::vector<TreeEntry>{{"old.~txt", "earlier backup"}});
  for (mode_t mode : {0600u, 0640u, 0444u}) {
    const std::string file = disk.Path("f" + std::to_string(mode));
    {
      FILE* f = fopen(file.c_str(), "w");
      ASSERT_NE(f, nullptr);
      fputs("old text", f);
      fclose(f);
    }
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);  // SmallDisk runs as root only
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    // The time is set after fclose, because flushing the text would change it again. With a fixed
    // past time, a backup stamped with the moment of copying fails the check below.
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(KeepBackup(file, tree.Path("old.~txt")), 0) << mode;
    const struct stat st = Lstat(tree.Path("old.~txt"));
    EXPECT_TRUE(S_ISREG(st.st_mode)) << mode;
    EXPECT_EQ(st.st_mode & 07777, mode) << mode;
    EXPECT_EQ(st.st_uid, 65534u) << mode;
    EXPECT_EQ(st.st_gid, 65534u) << mode;
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000) << mode;
    EXPECT_EQ(tree.Read("old.~txt"), "old text") << mode;
    EXPECT_EQ(Names(tree.Root()), std::vector<std::string>{"old.~txt"}) << mode;
  }
}

TEST_F(FileBackupTest, ALinkIsKeptAsALinkToTheSamePlace) {
  TempTree tree(std::vector<TreeEntry>{{"target.txt", "old"}});
  for (const char* to : {"target.txt", "nowhere"}) {
    const std::string link = tree.Path("link.txt");
    // symlink fails on an existing name, so the second round must remove the first round's link;
    // in the first round there is nothing to remove. The backup link stays, so the second round
    // also replaces an existing one. Its target does not exist, so KeepBackup cannot depend on
    // opening it.
    unlink(link.c_str());
    ASSERT_EQ(symlink(to, link.c_str()), 0);
    EXPECT_EQ(KeepBackup(link, tree.Path("link.~txt")), 0) << to;
    EXPECT_TRUE(S_ISLNK(Lstat(tree.Path("link.~txt")).st_mode)) << to;
    EXPECT_EQ(LinkText(tree.Path("link.~txt")), to);
    EXPECT_EQ(LinkText(link), to);  // the link itself stays
  }
  EXPECT_EQ(tree.Read("target.txt"), "old");
  EXPECT_EQ(Names(tree.Root()), (std::vector<std::string>{"link.txt", "link.~txt", "target.txt"}));
}

TEST_F(FileBackupTest, AFailureLeavesTheOldBackupAndNoTemporaryName) {
  // The backup name is taken by a folder that is not empty, which a file cannot replace.
  TempTree tree({{"a.txt", "old"}, {"a.~txt/inside", "x"}});
  const int error = KeepBackup(tree.Path("a.txt"), tree.Path("a.~txt"));
  EXPECT_TRUE(error == EISDIR || error == ENOTEMPTY || error == EEXIST) << error;
  EXPECT_EQ(tree.Read("a.~txt/inside"), "x");
  EXPECT_EQ(Names(tree.Root()), (std::vector<std::string>{"a.txt", "a.~txt"}));
  // A missing source reports ENOENT and must not leave an empty backup behind.
  EXPECT_EQ(KeepBackup(tree.Path("absent"), tree.Path("absent~")), ENOENT);
  EXPECT_FALSE(tree.Exists("absent~"));
}

}  // namespace
}  // namespace duovex::test
