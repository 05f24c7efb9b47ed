/*
 * Checks path helpers: first those that work on text alone (splitting names, trailing slashes,
 * folding to an absolute path), then those that ask the system about existing folders, mount
 * points, free space and the program's own location. The text cases use paths that need not exist.
 * The system cases build a temporary tree and, when run as root, a small tmpfs of known size.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "SmallDisk.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

TEST(Paths, NameParts) {
  struct Case {
    const char *Path, *Name, *Dir, *FilePath, *Ext;
  } cases[] = {
      {"/a/b.txt", "b.txt", "/a", "/a/", ".txt"},
      {"/a.d/b", "b", "/a.d", "/a.d/", ""},  // a dot in a folder name is no extension
      {"/x/a.tar.gz", "a.tar.gz", "/x", "/x/", ".gz"},
      {"/x/.bashrc", ".bashrc", "/x", "/x/", ".bashrc"},
      {"/f", "f", "/", "/", ""},
      {"name.", "name.", "", "", "."},
      {"/a/b/", "", "/a/b", "/a/b/", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFileName(c.Path), c.Name) << c.Path;
    EXPECT_EQ(ExtractFileDir(c.Path), c.Dir) << c.Path;
    EXPECT_EQ(ExtractFilePath(c.Path), c.FilePath) << c.Path;
    EXPECT_EQ(ExtractFileExt(c.Path), c.Ext) << c.Path;
  }
  // The dot in /a.b belongs to the folder, so the second call appends the extension instead of
  // cutting the path there.
  EXPECT_EQ(ChangeFileExt("/a.b/c.pas", ".~pa"), "/a.b/c.~pa");
  EXPECT_EQ(ChangeFileExt("/a.b/c", ".~"), "/a.b/c.~");
}

TEST(Paths, Backslashes) {
  EXPECT_EQ(AddBackslash(""), "");
  EXPECT_EQ(AddBackslash("/a"), "/a/");
  EXPECT_EQ(AddBackslash("/a/"), "/a/");
  EXPECT_EQ(RemoveBackslash("/"), "/");  // the root keeps its slash
  EXPECT_EQ(RemoveBackslash("/src/"), "/src");
  EXPECT_EQ(RemoveBackslash("/src"), "/src");
  EXPECT_EQ(RemoveBackslash(""), "");
}

TEST(Paths, MakeAbsoluteFoldsTextOnlyAndKeepsCase) {
  struct Case {
    const char *Path, *Start, *Expected;
  } cases[] = {
      {"Src", "/Home/U", "/Home/U/Src"}, {"./a//b/../C/", "/s", "/s/a/C"},
      {"/abs/./x", "/s", "/abs/x"},      {"../../..", "/a/b", "/"},
      {"", "/start", "/start"},          {".", "/", "/"},
  };
  // Climbing stops at the root: ../../.. from /a/b asks for three levels up from a depth of two
  // and gives /.
  for (const Case& c : cases) EXPECT_EQ(MakeAbsolute(c.Path, c.Start), c.Expected) << c.Path;
  std::string longName(300, 'n');  // never cut
  EXPECT_EQ(MakeAbsolute(longName + "/" + longName, "/s"), "/s/" + longName + "/" + longName);
}

TEST(Paths, AncestorsMountPointsAndFreeSpace) {
  test::TempTree tree;
  tree.Add({"a/", ""});
  EXPECT_EQ(NearestExistingAncestor(tree.Path("a/gone/deeper")), tree.Path("a"));
  EXPECT_EQ(NearestExistingAncestor(tree.Path("a")), tree.Path("a"));
  EXPECT_EQ(NearestExistingAncestor("/no-such-folder-here/x"), "/");
  EXPECT_EQ(MountPointOf("/"), "/");
  EXPECT_EQ(MountPointOf("/proc/self"), "/proc");
  EXPECT_GT(FreeSpace(tree.Path("a/gone")), 0);
  EXPECT_EQ(FreeSpace(""), -1);

  test::SmallDisk disk;
  // Without root there is no mounted disk, and the test ends here with the checks above still
  // counted.
  if (!disk.Mounted) return;
  EXPECT_EQ(MountPointOf(disk.Path("missing/file")), RemoveBackslash(disk.Path("")));
  int64_t space = FreeSpace(disk.Path(""));
  EXPECT_GT(space, 0);
  // The tmpfs is limited to 64 KB, so a larger figure would mean the surrounding file system was
  // measured.
  EXPECT_LE(space, 64 * 1024);
}

TEST(Paths, ProgramFolderHoldsTheRunningProgram) {
  std::string folder = ProgramFolder();
  // Needs the test executable to be named test_platform; renaming it breaks this check.
  EXPECT_EQ(access((folder + "/test_platform").c_str(), X_OK), 0) << folder;
}

}  // namespace
}  // namespace duovex
