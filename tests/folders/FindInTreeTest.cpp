// Find Filename over the whole tree: closed folders listed as the search goes, the path to each
// match opened, the next match after the focused row, wrapping round, and cancel.
#include "folders/FindInTree.h"
#include "folders/FolderTestSupport.h"
#include "support/RecordingProgress.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

class FindTest : public FolderTest {
 protected:
  void SetUp() override {
    for (TempTree* side : {&Left, &Right})
      for (const char* f : {"a/b/c/Usage.cpp", "a/b/c/x.txt", "z/Usage.cpp", "top.txt"})
        side->Add({f, "1"});
    Left.Add({"a/d/Usage.cpp", "1"});
    Platform().Progress = &Progress;
    Start();
  }
  // The path of the found row, its folders' names first.
  std::string Found(const std::string& text, const TEntryCompare* after) {
    TFindResult result = FindNextFile(ComparisonTree, text, after);
    if (result.Outcome != foFound) return result.Outcome == foNotFound ? "not found" : "cancelled";
    EXPECT_GE(result.Row->DisplayIndex, 0);
    std::string path;
    for (const TEntryCompare* row = result.Row; row && row->Parent; row = row->Parent)
      path = (row->Left ? row->Left : row->Right)->Name + (path.empty() ? "" : "/") + path;
    Last = result.Row;
    return path;
  }

  RecordingProgress Progress;
  const TEntryCompare* Last = nullptr;
};

TEST_F(FindTest, FindsThreeClosedFoldersDeepThenTheNextAndWrapsRound) {
  EXPECT_EQ(Found("usage", nullptr), "a/b/c/Usage.cpp");
  EXPECT_EQ(Progress.Caption, "Searching...");
  EXPECT_FALSE(Progress.Visible);
  // The folders above the match are open; those searched past or not reached stay closed.
  EXPECT_EQ(Shown(),
            (V{"a", "  b", "    c", "      Usage.cpp", "      x.txt", "  d", "z", "top.txt"}));
  ExpectListConsistent();
  EXPECT_EQ(Found("usage", Last), "a/d/Usage.cpp");  // a left entry alone
  EXPECT_EQ(Found("usage", Last), "z/Usage.cpp");
  EXPECT_EQ(Found("usage", Last), "a/b/c/Usage.cpp");
  EXPECT_EQ(Found("*.TXT", Last), "a/b/c/x.txt");
  EXPECT_EQ(Found("*.txt", Last), "top.txt");
  EXPECT_EQ(Found("top", Last), "top.txt");  // the only match: found again
  EXPECT_EQ(Found("Usage.cpp.bak", nullptr), "not found");
  EXPECT_EQ(Found("*.cp", nullptr), "not found");
  ExpectListConsistent();
}

// A match the display filter hides when its folder is opened is passed over.
TEST_F(FindTest, RowsTheFilterHidesAreNoMatch) {
  ComparisonTree.SetShowFilter(sfMismatchedFiles);
  Start();
  EXPECT_EQ(Found("usage", nullptr), "a/d/Usage.cpp");
  EXPECT_EQ(Found("usage", Last), "a/d/Usage.cpp");
  ExpectListConsistent();
}

TEST_F(FindTest, CancelStopsTheSearch) {
  Platform().ProcessMessages = [] { CancelRequested = true; };
  EXPECT_EQ(Found("usage", nullptr), "cancelled");
  Platform().ProcessMessages = nullptr;
  CancelRequested = false;
  EXPECT_EQ(Shown(), (V{"a", "z", "top.txt"}));
  ExpectListConsistent();
}

}  // namespace
}  // namespace duovex::test
