/*
 * Checks the attribute bits worked out from a file's name, type and permissions, and what writing
 * them back changes on disk. Hidden comes from a leading dot, so of the bits written here just
 * read-only has an effect.
 */
#include "platform/FileAttributes.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempTree.h"

namespace duovex {
namespace {

TEST(FileAttributes, BitsFromStatus) {
  test::TempTree tree;
  tree.Add({"file", "x"});
  tree.Add({".hidden", "x"});
  tree.Add({"ro", "x", 0, true});
  tree.Add({"dir/", ""});
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(symlink("dir", tree.Path("dirlink").c_str()), 0);
  // The link's target does not exist, yet the name does, so the result is a file's attributes and
  // not the -1 given for a missing name.
  ASSERT_EQ(symlink("nowhere", tree.Path(".broken").c_str()), 0);
  struct Case {
    const char* Name;
    int Expected;
  } cases[] = {
      {"file", atArchive},
      {".hidden", atArchive | atHidden},
      {"ro", atArchive | atReadOnly},
      {"dir", atFolder},
      {"fifo", atSystem},
      {"dirlink", atFolder},              // shows what it points to
      {".broken", atArchive | atHidden},  // a file that cannot be opened
      {"missing", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FileGetAttr(tree.Path(c.Name)), c.Expected) << c.Name;
  EXPECT_EQ(FileGetAttr(tree.Path("dir/")), atFolder);
}

TEST(FileAttributes, WritingChangesOnlyReadOnly) {
  test::TempTree tree;
  tree.Add({"f", "x"});
  std::string f = tree.Path("f");
  // Group write is on at first so that its loss can be seen: 0664 becomes 0444 when read-only is
  // set, and clearing it gives 0644.
  chmod(f.c_str(), 0664);
  ASSERT_EQ(FileSetAttr(f, atReadOnly | atHidden | atSystem), 0);
  struct stat st;
  stat(f.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0444u);  // every write permission removed
  EXPECT_EQ(FileGetAttr(f), atArchive | atReadOnly);
  ASSERT_EQ(FileSetAttr(f, atArchive), 0);
  stat(f.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0644u);  // only the owner's comes back
  EXPECT_NE(FileSetAttr(tree.Path("missing"), 0), 0);
}

}  // namespace
}  // namespace duovex
