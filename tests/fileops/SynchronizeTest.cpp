// Synchronizing the sides over whole trees: closed and one-sided folders, the cutoff and the
// display filter, time-zone offsets in both directions, and the snapshot after it.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileOpsTestSupport.h"
#include "content/FileCrc.h"
#include "fileops/CopyFiles.h"
#include "fileops/RenameEntry.h"
#include "fileops/Synchronize.h"
#include "folders/EntryPaths.h"
#include "platform/DosTime.h"
#include "report/Snapshot.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

const std::time_t Older = LocalTime(2020, 1, 1, 10, 0, 0);
const std::time_t Newer = LocalTime(2021, 6, 1, 10, 0, 0);

class SyncTest : public FileOpsTest {
 protected:
  // A fresh comparison with every folder listed, as a report makes it: the relative paths of the
  // file rows whose side is newer than the other's or missing there.
  V Ahead(TSide side) {
    Start();
    ComparisonTree.ExpandBelow(nullptr);
    V ahead;
    std::function<void(const TFolderCompare&)> walk = [&](const TFolderCompare& folder) {
      for (const auto& child : folder.Children) {
        if (child->IsFolderRow()) {
          if (child->EntryOn(side) && !child->EntryOn(OtherSide(side)))
            ahead.push_back(RelativePath(*child->EntryOn(side)) + "/");
          walk(static_cast<const TFolderCompare&>(*child));
          continue;
        }
        const TEntry* mine = child->EntryOn(side);
        const TEntry* other = child->EntryOn(OtherSide(side));
        if (mine && (!other || ComparePairTimes(*mine, *other) > 0))
          ahead.push_back(RelativePath(*mine));
      }
    };
    walk(*ComparisonTree.Root);
    return ahead;
  }
  // Synchronize from side with the copy question answered OK; the messages told.
  V Sync(TSide from) {
    Script.Asked.clear();
    Script.Answer(mrOk);
    SynchronizeSides(List, from, Options);
    return Texts();
  }
};

TEST_F(SyncTest, TheShownRowsOfOpenFoldersAndTheNoFilesMessage) {
  Left.Add({"newer", "new", Newer});
  Right.Add({"newer", "old", Older});
  Left.Add({"older", "old", Older});
  Right.Add({"older", "new", Newer});
  Left.Add({"same", "s", Older});
  Right.Add({"same", "s", Older});
  Left.Add({"onlyleft", "l"});
  Right.Add({"onlyright", "r"});
  Start();
  const V told = Sync(sdLeft);  // the copy question is asked all the same
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Copy 2 items\r\rfrom " + Left.Root() + "\rto " + Right.Root());
  EXPECT_EQ(Right.Read("newer"), "new");
  EXPECT_EQ(Right.Read("older"), "new");
  EXPECT_EQ(Right.Read("onlyleft"), "l");

  Start();
  EXPECT_EQ(Sync(sdRight).at(0), "Copy 2 items\r\rfrom " + Right.Root() + "\rto " + Left.Root());
  EXPECT_EQ(Left.Read("onlyright"), "r");
  EXPECT_EQ(Left.Read("older"), "new");

  Start();
  Script.Asked.clear();
  EXPECT_FALSE(SynchronizeSides(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"No files to sync"});
  EXPECT_EQ(Script.Asked[0].Kind, mkWarning);
}

// Closed folders and folders on one side only take part: every newer or one-sided file at any
// depth is copied (the folders it needs are made, empty one-sided ones too), and a fresh
// comparison afterwards finds nothing ahead on the source side.
TEST_F(SyncTest, ClosedAndOneSidedFoldersAtEveryDepthLeaveNothingAhead) {
  Left.Add({"top.txt", "new", Newer});
  Right.Add({"top.txt", "old", Older});
  Left.Add({"a/b/c/deep.txt", "deep new", Newer});
  Right.Add({"a/b/c/deep.txt", "deep old", Older});
  Left.Add({"a/b/only.txt", "only"});
  Right.Add({"a/b/theirs.txt", "theirs", Older});
  Left.Add({"a/keep.txt", "older here", Older});
  Right.Add({"a/keep.txt", "newer there", Newer});
  Left.Add({"new/x/y/z.txt", "z"});
  Left.Add({"new/x/w.txt", "w"});
  Left.Add({"empty/inner/"});
  Start();  // every subfolder closed
  EXPECT_EQ(Ahead(sdLeft).size(), 10u);
  Start();
  const V told = Sync(sdLeft);
  ASSERT_EQ(told.size(), 1u);
  // Five files, and the five folders missing on the right: new, new/x, new/x/y, empty, empty/inner.
  EXPECT_EQ(told[0].rfind("Copy 10 items", 0), 0u) << told[0];
  EXPECT_EQ(Right.Read("a/b/c/deep.txt"), "deep new");
  EXPECT_EQ(Right.Read("a/b/only.txt"), "only");
  EXPECT_EQ(Right.Read("new/x/y/z.txt"), "z");
  EXPECT_EQ(Right.Read("new/x/w.txt"), "w");
  EXPECT_TRUE(std::filesystem::is_directory(Right.Path("empty/inner")));
  EXPECT_EQ(Right.Read("a/keep.txt"), "newer there");  // newer on the right: not ahead
  EXPECT_EQ(Ahead(sdLeft), V{});
  EXPECT_EQ(Ahead(sdRight), (V{"a/b/theirs.txt", "a/keep.txt"}));
}

// Rows the cutoff or the display filter hides are not copied; the closing message counts them.
TEST_F(SyncTest, FilesLeftOutByTheCutoffOrTheFilterAreCounted) {
  Left.Add({"ancient.txt", "a", LocalTime(2001, 1, 1, 0, 0, 0)});
  Left.Add({"sub/fresh.txt", "f", Newer});
  Left.Add({"pair.txt", "new", Newer});
  Right.Add({"pair.txt", "old", Older});
  Right.Add({"sub/"});
  ComparisonTree.Cutoff = static_cast<int32_t>(DosTimeOf(LocalTime(2010, 1, 1, 0, 0, 0)));
  Start();
  ComparisonTree.SetShowFilter(sfDoubleSides);
  ComparisonTree.Refresh();
  const V told = Sync(sdLeft);
  ASSERT_EQ(told.size(), 2u) << told.back();
  EXPECT_EQ(told[0].rfind("Copy 1 item", 0), 0u) << told[0];
  EXPECT_EQ(told[1],
            "2 newer files were not copied: 1 older than the cutoff, 1 not shown by the display "
            "filter");
  EXPECT_EQ(Script.Asked[1].Kind, mkInformation);
  EXPECT_EQ(Right.Read("pair.txt"), "new");
  EXPECT_FALSE(Right.Exists("ancient.txt"));
  EXPECT_FALSE(Right.Exists("sub/fresh.txt"));

  // Nothing shown to copy: the message says what was left out.
  Start();
  ComparisonTree.SetShowFilter(sfMatchingFiles);
  ComparisonTree.Refresh();
  Script.Asked.clear();
  EXPECT_FALSE(SynchronizeSides(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"No files to sync\r\r2 newer files were not copied: 1 older than the "
                       "cutoff, 1 not shown by the display filter"});
}

// With the right side's clock an hour ahead (or none), synchronizing one way and then the other
// converges: each second run finds nothing, a file really newer on one side is never replaced by
// the older one, and both trees end with the newest of each file.
TEST_F(SyncTest, OffsetsConvergeInBothDirections) {
  for (int zone : {0, 1}) {
    for (TSide first : {sdLeft, sdRight}) {
      SCOPED_TRACE(std::to_string(zone) + (first == sdLeft ? " right first" : " left first"));
      for (TempTree* tree : {&Left, &Right})
        for (const auto& e : std::filesystem::directory_iterator(tree->Root()))
          std::filesystem::remove_all(e.path());
      CurrentSession.RightTimeZone = static_cast<int16_t>(zone);
      // Right-side times as they show (the disk holds them an offset earlier).
      auto right = [&](std::string name, std::string text, std::time_t shown) {
        Right.Add({std::move(name), std::move(text), shown - zone * 3600});
      };
      Left.Add({"tz.txt", "left text", Newer + 1800});
      right("tz.txt", "right text", Newer);
      Left.Add({"l/one.txt", "L1", Newer});
      right("r/two.txt", "R2", Newer);
      Left.Add({"both/new-left.txt", "left new", Newer});
      right("both/new-left.txt", "right old", Older);
      Left.Add({"both/new-right.txt", "left old", Older});
      right("both/new-right.txt", "right new", Newer);
      Start();
      EXPECT_EQ(Sync(first).at(0).rfind("Copy ", 0), 0u);
      Start();
      EXPECT_EQ(Sync(OtherSide(first)).at(0).rfind("Copy ", 0), 0u);
      for (TSide side : {first, OtherSide(first)}) {
        Start();
        Script.Asked.clear();
        EXPECT_FALSE(SynchronizeSides(List, side, Options));
        EXPECT_EQ(Texts(), V{"No files to sync"});
      }
      for (TempTree* tree : {&Left, &Right}) {
        EXPECT_EQ(tree->Read("tz.txt"), "left text");
        EXPECT_EQ(tree->Read("l/one.txt"), "L1");
        EXPECT_EQ(tree->Read("r/two.txt"), "R2");
        EXPECT_EQ(tree->Read("both/new-left.txt"), "left new");
        EXPECT_EQ(tree->Read("both/new-right.txt"), "right new");
      }
      CurrentSession.RightTimeZone = 0;
    }
  }
}

// After a synchronize, without a refresh, the snapshot of the target side holds every file the
// synchronize copied, each with the CRC of the file on disk.
TEST_F(SyncTest, TheSnapshotAfterASynchronizeIsTrue) {
  Left.Add({"d.txt", "new contents of d", Newer});
  Right.Add({"d.txt", "old", Older});
  Left.Add({"e.txt", "e"});
  Left.Add({"sub/f.txt", "f in a closed folder"});
  Right.Add({"sub/"});
  Left.Add({"one/g.txt", "g in a one-sided folder"});
  Start();
  std::vector<TError> unread;
  std::string before;
  SnapshotText(ComparisonTree.RightBase(), before, unread);  // caches the CRC of the old d.txt
  Sync(sdLeft);
  std::string text;
  SnapshotText(ComparisonTree.RightBase(), text, unread);
  EXPECT_TRUE(unread.empty());
  for (const char* name : {"d.txt", "e.txt", "sub/f.txt", "one/g.txt"}) {
    const std::string path = Right.Path(name);
    const std::string record = "F\t" + std::filesystem::path(path).filename().string() + "\t" +
                               std::to_string(std::filesystem::file_size(path)) + "\t";
    const size_t at = text.find(record);
    ASSERT_NE(at, std::string::npos) << name << "\n" << text;
    const size_t end = text.find('\n', at);
    const std::string crc = text.substr(text.rfind('\t', end) + 1, end - text.rfind('\t', end) - 1);
    EXPECT_EQ(crc, std::to_string(static_cast<int32_t>(ReadFileCrc(path).Crc))) << name;
  }
  EXPECT_NE(text.find("D\t" + Right.Path("one") + "\n"), std::string::npos) << text;

  // After a rename the record of the new name holds the CRC of the renamed file.
  Script.AnswerWithText(mrOk, "d2.txt");
  ASSERT_TRUE(RenameRowEntry(*RowNamed("d.txt"), sdRight));
  text.clear();
  SnapshotText(ComparisonTree.RightBase(), text, unread);
  const std::string record = "F\td2.txt\t17\t";
  ASSERT_NE(text.find(record), std::string::npos) << text;
  EXPECT_NE(
      text.find(std::to_string(static_cast<int32_t>(ReadFileCrc(Right.Path("d2.txt")).Crc)) + "\n"),
      std::string::npos)
      << text;
}

}  // namespace
}  // namespace duovex::test
