/*
 * Checks on real folders that a file gets its new contents completely or not at all.
 * WriteFileReplacing does this in one call and returns 0 or an errno value; TReplacingFile takes
 * Open, a series of Write calls and then Commit. Until Commit the pieces are in a temporary file,
 * so a stream that is dropped or fails leaves the target as it was. Many tests therefore count the
 * folder's entries besides reading the target, since a leftover temporary file would raise the
 * count.
 */
#include "platform/FileReplace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "SmallDisk.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::SmallDisk;
using test::TempTree;

size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(FileReplace, ReplacesContentsAndKeepsPermissionBits) {
  TempTree tree;
  // The old text is the longer one so that overwriting without truncating would show: the file
  // would then read "new contents, longer than the new".
  tree.Write("a.txt", "old contents, longer than the new");
  chmod(tree.Path("a.txt").c_str(), 0640);
  ASSERT_EQ(WriteFileReplacing(tree.Path("a.txt"), "new"), 0);
  EXPECT_EQ(tree.Read("a.txt"), "new");
  struct stat st;
  ASSERT_EQ(stat(tree.Path("a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(EntriesIn(tree.Root()), 1u);  // no temporary file left
}

TEST(FileReplace, KeepsTheReplacedFilesExtendedAttributes) {
  TempTree tree;
  tree.Write("a.txt", "old");
  if (setxattr(tree.Path("a.txt").c_str(), "user.origin", "mine", 4, 0) != 0)
    GTEST_SKIP() << "no user extended attributes here";
  ASSERT_EQ(WriteFileReplacing(tree.Path("a.txt"), "new"), 0);
  char value[16];
  // The value was stored as 4 bytes without a terminating null, so its length comes from n. A lost
  // attribute makes n negative and gives an empty string, which fails the comparison.
  const ssize_t n = getxattr(tree.Path("a.txt").c_str(), "user.origin", value, sizeof value);
  EXPECT_EQ(std::string(value, n > 0 ? size_t(n) : 0), "mine");
}

TEST(FileReplace, CreatesMissingFileAndWritesEmptyContents) {
  TempTree tree;
  ASSERT_EQ(WriteFileReplacing(tree.Path("new.txt"), ""), 0);
  EXPECT_TRUE(tree.Exists("new.txt"));
  EXPECT_EQ(tree.Read("new.txt"), "");
}

TEST(FileReplace, LinkStaysALinkAndItsTargetIsReplaced) {
  TempTree tree;
  tree.Write("real.ini", "old");
  ASSERT_EQ(symlink(tree.Path("real.ini").c_str(), tree.Path("link.ini").c_str()), 0);
  ASSERT_EQ(WriteFileReplacing(tree.Path("link.ini"), "new"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(tree.Path("link.ini")));
  EXPECT_EQ(tree.Read("real.ini"), "new");
  // A dangling link (reached through a second one) is written through: its target is created.
  ASSERT_EQ(symlink("made.ini", tree.Path("dangling.ini").c_str()), 0);
  // The chain runs from chain.ini through dangling.ini to made.ini. Both link texts are relative
  // and count from the folder holding the link, not from the working directory.
  ASSERT_EQ(symlink("dangling.ini", tree.Path("chain.ini").c_str()), 0);
  ASSERT_EQ(WriteFileReplacing(tree.Path("chain.ini"), "made"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(tree.Path("chain.ini")));
  EXPECT_TRUE(std::filesystem::is_symlink(tree.Path("dangling.ini")));
  EXPECT_EQ(tree.Read("made.ini"), "made");
}

TEST(FileReplace, MissingFolderReportsErrno) {
  TempTree tree;
  EXPECT_EQ(WriteFileReplacing(tree.Path("no/such/file"), "x"), ENOENT);
}

TEST(FileReplace, AbandonedStreamLeavesTargetAndNoTemporary) {
  TempTree tree;
  tree.Write("out.txt", "keep");
  {
    // The inner block ends the stream's life without a Commit; the checks after it see what the
    // destructor left.
    TReplacingFile out(tree.Path("out.txt"));
    ASSERT_TRUE(out.Open());
    ASSERT_TRUE(out.Write("partial"));
    EXPECT_TRUE(std::filesystem::exists(out.TempPath()));
  }
  EXPECT_EQ(tree.Read("out.txt"), "keep");
  EXPECT_EQ(EntriesIn(tree.Root()), 1u);
}

TEST(FileReplace, StreamWritesManyPieces) {
  TempTree tree;
  TReplacingFile out(tree.Path("big.txt"));
  ASSERT_TRUE(out.Open());
  std::string piece(1000, 'x');
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(out.Write(piece));
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(tree.Read("big.txt").size(), 300000u);
}

TEST(FileReplace, FullDiskFailsAndLeavesTargetAlone) {
  SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  ASSERT_EQ(WriteFileReplacing(disk.Path("t.txt"), "old"), 0);
  EXPECT_EQ(WriteFileReplacing(disk.Path("t.txt"), std::string(200000, 'n')), ENOSPC);
  EXPECT_EQ(EntriesIn(disk.Path("")), 1u);
  struct stat st;
  ASSERT_EQ(stat(disk.Path("t.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 3);

  // The streaming form fails on the write that runs out of room, and Commit stays refused.
  TReplacingFile out(disk.Path("t.txt"));
  ASSERT_TRUE(out.Open());
  // Twenty pieces make 327680 bytes, more than the 200000 that did not fit above, so a write must
  // fail before the loop runs out.
  std::string piece(16384, 's');
  bool failed = false;
  for (int i = 0; i < 20 && !failed; ++i) failed = !out.Write(piece);
  EXPECT_TRUE(failed);
  EXPECT_EQ(out.Error(), ENOSPC);
  EXPECT_FALSE(out.Commit());
  // The stream is still alive here, so its temporary file must already be gone without the
  // destructor's help.
  EXPECT_EQ(EntriesIn(disk.Path("")), 1u);
  ASSERT_EQ(stat(disk.Path("t.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 3);
}

}  // namespace
}  // namespace duovex
