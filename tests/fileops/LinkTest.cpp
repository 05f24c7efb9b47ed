// Links inside the compared trees are names: a copy replaces a link at the target instead of
// writing through it, and nothing is written into a folder reached through a link.
#include <sys/stat.h>
#include <unistd.h>

#include "FileOpsTestSupport.h"
#include "fileops/CopyFiles.h"
#include "fileops/DeleteFiles.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/RenameEntry.h"
#include "fileops/Synchronize.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

const std::time_t Older = LocalTime(2020, 1, 1, 10, 0, 0);
// Newer than a link made while the test runs, so that no replace-older question comes.
const std::time_t Newer = LocalTime(2035, 6, 1, 10, 0, 0);

void ChooseSides(TScriptedMessages& script, const std::string& sides) {
  script.AnswerWithText(mrYes, sides);
}

bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST_F(FileOpsTest, ALinkAtACopysTargetIsReplacedNeverWrittenThrough) {
  // Copy, synchronise and copy with backups over a link to a file outside, a dangling link and a
  // link to itself: the link gives way to the copied file (or, with backups, becomes the backup).
  struct Case {
    const char* what;
    const char* link;  // what R/a.txt points to; "outside" is the outside file
    bool sync;
    bool backups;
  } cases[] = {
      {"file link, copy", "outside", false, false},
      {"file link, synchronise", "outside", true, false},
      {"file link, backups", "outside", false, true},
      {"dangling link", "nowhere", false, false},
      {"link loop", "a.txt", false, false},
  };
  for (const Case& c : cases) {
    TempTree left({{"a.txt", "new", Newer}}), right, outside({{"victim.txt", "old", Older}});
    std::string to = std::string(c.link) == "outside" ? outside.Path("victim.txt") : c.link;
    ASSERT_EQ(symlink(to.c_str(), right.Path("a.txt").c_str()), 0);
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Options.MakeBackups = c.backups;
    Script.Asked.clear();
    if (c.sync) {
      Script.Answer(mrOk);
      EXPECT_TRUE(SynchronizeSides(List, sdLeft, Options)) << c.what;
    } else {
      Select({"a.txt"});
      EXPECT_TRUE(CopySelection(List, sdLeft, Options)) << c.what;
    }
    EXPECT_FALSE(IsLink(right.Path("a.txt"))) << c.what;
    EXPECT_EQ(right.Read("a.txt"), "new") << c.what;
    EXPECT_EQ(outside.Read("victim.txt"), "old") << c.what;
    EXPECT_FALSE(right.Exists("nowhere")) << c.what;
    EXPECT_EQ(IsLink(right.Path("a.~txt")), c.backups) << c.what;
    EXPECT_EQ(Script.Asked.size(), c.sync ? 1u : 0u) << c.what;
  }
}

TEST_F(FileOpsTest, ASelectedLinkRowIsCopiedAsALinkWhereverItPoints) {
  // Each row is a link on the left; its copy is a link with the same text, and nothing it points
  // to (inside or outside the tree) is read or written.
  TempTree outside({{"id_rsa", "key"}, {"doc/README", "outside"}});
  Left.Add({"real.txt", "real"});
  Left.Add({"dir/f", "f"});
  struct Case {
    const char* name;
    std::string to;
  } cases[] = {{"to-file", "real.txt"},
               {"to-folder", "dir"},
               {"dangling", "../missing"},
               {"notes", outside.Path("id_rsa")},
               {"docs", outside.Path("doc")}};
  V names;
  for (const Case& c : cases) {
    ASSERT_EQ(symlink(c.to.c_str(), Left.Path(c.name).c_str()), 0);
    names.push_back(c.name);
  }
  Start();
  Select(names);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_TRUE(Script.Asked.empty()) << Texts()[0];
  for (const Case& c : cases) {
    EXPECT_TRUE(IsLink(Right.Path(c.name))) << c.name;
    char text[4096];
    const ssize_t n = readlink(Right.Path(c.name).c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text, n > 0 ? size_t(n) : 0), c.to) << c.name;
  }
  EXPECT_FALSE(Right.Exists("real.txt") || Right.Exists("dir"));
  EXPECT_EQ(outside.Read("id_rsa"), "key");
  // The copied folder link is a folder row on both sides, listed through the links as before.
  Expand("docs");
  TEntryCompare* readme = RowNamed("README");
  ASSERT_TRUE(readme);
  EXPECT_TRUE(readme->Left && readme->Right);
  ExpectListConsistent();
}

TEST_F(FileOpsTest, NothingIsWrittenIntoAFolderReachedThroughALink) {
  // A linked target folder (as the row copied, or below a folder copied) is refused with a
  // message and the batch goes on; a linked base folder is an ordinary base.
  TempTree outside({{"dir/keep", "x"}, {"dir/more", "y"}});
  Left.Add({"sub/f", "f"});
  Left.Add({"tree/inner/g", "g"});
  Left.Add({"tree/h", "h"});
  Left.Add({"z", "z"});
  Right.Add({"tree/", ""});
  ASSERT_EQ(symlink(outside.Path("dir").c_str(), Right.Path("sub").c_str()), 0);
  ASSERT_EQ(symlink(outside.Path("dir").c_str(), Right.Path("tree/inner").c_str()), 0);
  Start();
  Select({"sub", "tree", "z"});
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0].rfind("Can't copy to " + Right.Path("sub") + "\r" + Right.Path("sub"), 0),
            0u);
  EXPECT_EQ(Texts()[1].rfind("Can't copy to " + Right.Path("tree/inner"), 0), 0u);
  EXPECT_EQ(Right.Read("tree/h"), "h");
  EXPECT_EQ(Right.Read("z"), "z");
  EXPECT_FALSE(outside.Exists("dir/f"));
  EXPECT_FALSE(outside.Exists("dir/g"));

  TempTree holder;
  ASSERT_EQ(symlink(Right.Root().c_str(), holder.Path("base").c_str()), 0);
  ComparisonTree.SetBaseFolders(Left.Root(), holder.Path("base"));
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Script.Asked.clear();
  Select({"z"});
  Left.Write("z", "through the base");
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_TRUE(Script.Asked.empty());
  EXPECT_EQ(Right.Read("z"), "through the base");
}

TEST_F(FileOpsTest, CopyDeleteAndRenameRefuseEntriesInALinkedFolder) {
  TempTree outside({{"dir/f", "x"}, {"dir/g", "y"}});
  ASSERT_EQ(symlink(outside.Path("dir").c_str(), Left.Path("lnk").c_str()), 0);
  Start();
  Expand("lnk");
  ASSERT_TRUE(RowNamed("f"));
  Script.AnswerWithText(mrOk, "g");
  EXPECT_FALSE(RenameRowEntry(*RowNamed("f"), sdLeft));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].rfind("Can't rename " + Left.Path("lnk/f") + "\r" + Left.Path("lnk"), 0),
            0u);

  // Nor is anything copied out of it.
  Script.Asked.clear();
  Select({"f"});
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"1 file not copied:\r" + Left.Path("lnk/f") + " (reached through the link " +
                       Left.Path("lnk") + ")"});
  EXPECT_FALSE(Right.Exists("lnk"));

  Script.Asked.clear();
  Select({"f"});
  ChooseSides(Script, "1");
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_EQ(Texts().back().rfind("Can't delete " + Left.Path("lnk/f"), 0), 0u);
  EXPECT_EQ(outside.Read("dir/f"), "x");
}

}  // namespace
}  // namespace duovex::test
