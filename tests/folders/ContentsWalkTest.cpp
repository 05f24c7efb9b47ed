// The contents tests of the folder walks, run on the work pool: the same statuses as one pair at a
// time, the warnings on the main thread in tree order, cancel, and folders deeper than PATH_MAX.
#include <unistd.h>

#include <thread>

#include "folders/EntryPaths.h"
#include "folders/FolderTestSupport.h"
#include "platform/MessageService.h"
#include "platform/WorkPool.h"
#include "support/DeepTree.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// Records the texts asked and whether each came on the thread that made the service.
class TThreadedMessages : public TMessageService {
 public:
  int Ask(TMessage& message) override {
    Texts.push_back(message.Text);
    if (std::this_thread::get_id() != Owner) ++OffThread;
    return DefaultAnswer(message.Buttons);
  }
  V Texts;
  int OffThread = 0;

 private:
  std::thread::id Owner = std::this_thread::get_id();
};

class ContentsWalkTest : public FolderTest {
 protected:
  ContentsWalkTest() {
    SetRules(fcContents);
    Platform().Messages = &Messages;
  }
  // Every row below folder, depth first.
  static void Rows(const TFolderCompare& folder, std::vector<const TEntryCompare*>& out) {
    for (const auto& child : folder.Children) {
      out.push_back(child.get());
      if (child->IsFolderRow()) Rows(static_cast<const TFolderCompare&>(*child), out);
    }
  }
  std::vector<const TEntryCompare*> AllRows() const {
    std::vector<const TEntryCompare*> out;
    Rows(*ComparisonTree.Root, out);
    return out;
  }
  TThreadedMessages Messages;
};

TEST_F(ContentsWalkTest, StatusesAsPairByPairAndWarningsInTreeOrderOnTheMainThread) {
  for (const char* folder : {"", "a/", "a/inner/", "b/"}) {
    for (int i = 0; i < 40; ++i) {
      const std::string name = std::string(folder) + "f" + std::to_string(i) + ".txt";
      Left.Add({name, "body " + std::to_string(i)});
      Right.Add({name, i % 7 == 3 ? "BODY " + std::to_string(i) : "body " + std::to_string(i)});
    }
    const std::string broken = std::string(folder) + "broken.txt";
    Right.Add({broken, ""});
    ASSERT_EQ(symlink("nowhere", Left.Path(broken).c_str()), 0);
  }
  Right.Add({"text/crlf.txt", "a\r\nb\r\n"});
  Left.Add({"text/crlf.txt", "a\nb\n"});
  Start();
  ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  auto cant = [this](const std::string& path) {
    return "Can't open " + Left.Path(path) + " (No such file or directory).\r\rFile skipped.";
  };
  // The base folder's rows on the first expansion, then the walk's folders in tree order.
  EXPECT_EQ(Messages.Texts, (V{cant("broken.txt"), cant("a/broken.txt"), cant("a/inner/broken.txt"),
                               cant("b/broken.txt")}));
  EXPECT_EQ(Messages.OffThread, 0);

  Messages.Texts.clear();
  int files = 0, failed = 0;
  for (const TEntryCompare* row : AllRows()) {
    if (row->IsFolderRow()) continue;
    ++files;
    failed += row->ContentsFailed;
    EXPECT_EQ(row->ContentsFailed, row->Left->Name == "broken.txt") << row->Left->Name;
    EXPECT_EQ(row->Status, ClassifyPair(row->Left, row->Right)) << FullPath(*row->Left);
  }
  EXPECT_EQ(files, 4 * 41 + 1);
  EXPECT_EQ(failed, 4);
  EXPECT_EQ(RowNamed("f3.txt")->Status, psMismatch);
  EXPECT_EQ(RowNamed("f4.txt")->Status, psMatch);
  EXPECT_EQ(RowNamed("crlf.txt")->Status, psMismatch);  // binary mode

  // Text-based mode reaches the pool's threads as well.
  SetRules(fcContents | fcTextContents);
  ComparisonTree.CollapseAll();
  ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  EXPECT_EQ(RowNamed("crlf.txt")->Status, psMatch);
}

// Many small folders, the tests of several started together, some folders with no test at all
// (one-sided files, folders only): each row gets the status of its own pair.
TEST_F(ContentsWalkTest, SmallFoldersGatheredTogetherKeepTheirOwnStatuses) {
  for (int d = 0; d < 90; ++d) {
    const std::string folder = "d" + std::to_string(d) + "/";
    Left.Add({folder + "sub/"});
    Right.Add({folder + "sub/"});
    if (d % 4 == 1) {
      Left.Add({folder + "only.txt", "x"});  // no contents test here
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      const std::string name = folder + "f" + std::to_string(i);
      Left.Add({name, "same " + std::to_string(d)});
      Right.Add(
          {name, (d + i) % 5 == 0 ? "diff " + std::to_string(d) : "same " + std::to_string(d)});
    }
  }
  Start();
  ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  int mismatches = 0, files = 0;
  for (const TEntryCompare* row : AllRows()) {
    if (row->IsFolderRow()) continue;
    ++files;
    if (!row->Right) {
      EXPECT_EQ(row->Status, psLeftOnly);
      continue;
    }
    const int d = std::stoi(FullPath(*row->Left).substr(Left.Root().size() + 2));
    const int i = row->Left->Name == "f1";
    EXPECT_EQ(row->Status, (d + i) % 5 == 0 ? psMismatch : psMatch) << FullPath(*row->Left);
    mismatches += row->Status == psMismatch;
  }
  EXPECT_EQ(files, 23 + 67 * 2);  // 23 folders of one left-only file, 67 of two pairs
  EXPECT_GT(mismatches, 20);
}

// Folders of large files (gathered for the pool) between folders of small ones (compared by the
// walk as it goes): each row its own status, the warnings still in tree order.
TEST_F(ContentsWalkTest, LargeAndSmallFoldersMixedKeepStatusesAndWarningOrder) {
  const std::string big(3 << 20, 'b');
  for (const char* folder : {"a/", "b/", "c/", "d/"}) {
    const bool large = folder[0] == 'b' || folder[0] == 'c';
    for (int i = 0; i < 3; ++i) {
      const std::string name = std::string(folder) + "f" + std::to_string(i);
      const std::string body = large ? big + std::to_string(i) : "small " + std::to_string(i);
      Left.Add({name, body});
      Right.Add({name, i == 1 ? body + "!" : body});
    }
    const std::string broken = std::string(folder) + "broken";
    Right.Add({broken, ""});
    ASSERT_EQ(symlink("nowhere", Left.Path(broken).c_str()), 0);
  }
  Start();
  ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  V expected;
  for (const char* folder : {"a/", "b/", "c/", "d/"})
    expected.push_back("Can't open " + Left.Path(std::string(folder) + "broken") +
                       " (No such file or directory).\r\rFile skipped.");
  EXPECT_EQ(Messages.Texts, expected);
  int files = 0;
  for (const TEntryCompare* row : AllRows()) {
    if (row->IsFolderRow()) continue;
    ++files;
    const bool broken = row->Left->Name == "broken";
    EXPECT_EQ(row->ContentsFailed, broken) << FullPath(*row->Left);
    EXPECT_EQ(row->Status, broken || row->Left->Name == "f1" ? psMismatch : psMatch)
        << FullPath(*row->Left);
  }
  EXPECT_EQ(files, 4 * 4);
}

// The cancel flag set while the walk's contents tests run: the walk stops, the pool has nothing
// left running, and every folder still open has all its rows classified.
TEST_F(ContentsWalkTest, CancelStopsThePoolAndLeavesOnlyClassifiedFoldersOpen) {
  const int folders = 40, perFolder = 50;
  for (int d = 0; d < folders; ++d)
    for (int i = 0; i < perFolder; ++i) {
      const std::string name = "d" + std::to_string(d) + "/f" + std::to_string(i);
      Left.Add({name, std::string(1000, 'x')});
      Right.Add({name, std::string(999, 'x') + (i == 7 ? "y" : "x")});
    }
  Start();
  int calls = 0;
  Platform().ProcessMessages = [&] {
    if (++calls == 3) CancelRequested = true;
  };
  EXPECT_FALSE(ComparisonTree.ExpandBelow(nullptr));
  WorkPool.CancelAll();  // answers once no test runs
  ExpectListConsistent();
  int open = 0;
  for (const auto& child : ComparisonTree.Root->Children) {
    const auto& folder = static_cast<const TFolderCompare&>(*child);
    if (!folder.Expanded) continue;
    ++open;
    ASSERT_EQ(folder.Children.size(), size_t(perFolder));
    for (const auto& row : folder.Children)
      EXPECT_EQ(row->Status, row->Left->Name == "f7" ? psMismatch : psMatch) << row->Left->Name;
  }
  EXPECT_LT(open, folders);

  CancelRequested = false;
  Platform().ProcessMessages = nullptr;
  EXPECT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  EXPECT_EQ(List.Count(), folders * (perFolder + 1));
  ExpectListConsistent();
}

TEST_F(ContentsWalkTest, FilesBelowPathMaxAreCompared) {
  for (const auto& [left, right, status] :
       {std::tuple{"same", "same", psMatch}, std::tuple{"left", "rght", psMismatch}}) {
    DeepTree leftDeep(Left.Root(), left), rightDeep(Right.Root(), right);
    ASSERT_GT(leftDeep.Path.size(), 4096u);
    Start();
    ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
    const TEntryCompare* leaf = RowNamed(DeepTree::Leaf);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->Status, status) << left;
    EXPECT_FALSE(leaf->ContentsFailed);
    EXPECT_EQ(Messages.Texts, V{});
    // One pair at a time as well.
    EXPECT_EQ(ClassifyPair(leaf->Left, leaf->Right), status);
    ComparisonTree.SetBaseFolders("", "");
  }
}

}  // namespace
}  // namespace duovex::test
