// The comparison tree: building and showing rows, filters, tree lines, walks with cancel.
#include <sys/stat.h>
#include <unistd.h>

#include "folders/FileTimes.h"
#include "folders/FolderTestSupport.h"
#include "platform/FolderListing.h"
#include "report/FolderReport.h"
#include "support/RecordingProgress.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// The pairs have equal sizes and differ at most in time, so the time alone decides between
// matching and mismatched. The orphan counts as mismatched but as neither older nor newer, having
// nothing to compare with. Folder rows stay in every mode tested, even a folder found on one side.
TEST_F(FolderTest, DisplayModesTable) {
  std::time_t older = LocalTime(2020, 1, 1, 0, 0, 0), newer = LocalTime(2021, 1, 1, 0, 0, 0);
  Left.Add({"dir/"});
  Left.Add({"match", "1", older});
  Right.Add({"match", "1", older});
  Left.Add({"leftnewer", "1", newer});
  Right.Add({"leftnewer", "1", older});
  Left.Add({"leftolder", "1", older});
  Right.Add({"leftolder", "1", newer});
  Left.Add({"orphan", "1"});
  Start();
  struct Case {
    TShowFilter Mode;
    V Rows;
  } cases[] = {
      {sfAnyFiles, {"dir", "leftnewer", "leftolder", "match", "orphan"}},
      {sfMismatchedFiles, {"dir", "leftnewer", "leftolder", "orphan"}},
      {sfMatchingFiles, {"dir", "match"}},
      {sfDoubleSides, {"dir", "leftnewer", "leftolder", "match"}},
      {sfMismatchedDoubleSides, {"dir", "leftnewer", "leftolder"}},
      {sfSingleSides, {"dir", "orphan"}},
      {sfLeftOlder, {"dir", "leftolder"}},
      {sfLeftNewer, {"dir", "leftnewer"}},
  };
  for (const Case& c : cases) {
    // Setting the mode comes first, and the Refresh after it brings the shown rows in line.
    ComparisonTree.SetShowFilter(c.Mode);
    ComparisonTree.Refresh();
    EXPECT_EQ(Shown(), c.Rows) << static_cast<int>(c.Mode);
    ExpectListConsistent();
  }
}

// A row is hidden when every entry it has is at or before the cutoff. The row mixed stays because
// its left file is from 2022, although its right one is exactly at the cutoff. Disabling the
// cutoff brings the hidden rows back while its value is kept.
TEST_F(FolderTest, CutoffBoundary) {
  std::time_t old = LocalTime(2000, 1, 1, 0, 0, 0), fresh = LocalTime(2022, 1, 1, 0, 0, 0);
  Right.Add({"oldorphan", "1", old});
  Left.Add({"atcutoff", "1", old});
  Left.Add({"mixed", "1", fresh});
  Right.Add({"mixed", "2", old});
  ComparisonTree.Cutoff = PackedTimeOf(old);
  Start();
  EXPECT_EQ(Shown(), (V{"mixed"}));  // a time equal to the cutoff counts as older
  ComparisonTree.CutoffDisabled = true;
  ComparisonTree.Refresh();
  EXPECT_EQ(Shown(), (V{"atcutoff", "mixed", "oldorphan"}));
}

// From 2044 the year sets bit 31 of the packed time; such times still order after earlier ones.
TEST(FileTimes, LateYearsOrderAfterEarlierOnes) {
  // The year is stored as an offset from 1980 in the top seven bits. 2044 gives 64, which sets the
  // sign bit, so a plain signed comparison would put it before 1980. An unsigned one would in turn
  // make -1 the latest time of all, so that value needs a rule of its own.
  int32_t y1980 = DefaultCutoff, y2020 = PackedTimeOf(LocalTime(2020, 6, 1, 12, 0, 0));
  int32_t end2043 = PackedTimeOf(LocalTime(2043, 12, 31, 23, 59, 58));
  int32_t y2044 = PackedTimeOf(LocalTime(2044, 1, 1, 0, 0, 0));
  int32_t y2050 = PackedTimeOf(LocalTime(2050, 6, 1, 12, 0, 0));
  int32_t last = PackedTimeOf(LocalTime(2200, 1, 1, 0, 0, 0));  // 31 December 2107 23:59:58
  struct Case {
    int32_t A, B;
    int Expected;
  } cases[] = {
      {y2050, y2020, 1},
      {y2020, y2050, -1},
      {y2050, y1980, 1},
      {end2043, y2044, -1},
      {last, y2050, 1},
      {y2050, y2050, 0},
      {y2020, y1980, 1},
      {-1, y1980, -1},  // a refreshed entry whose file was not found stays
                        // earliest
      {-1, y2050, -1},
      {-1, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareFileTimes(c.A, c.B), c.Expected) << std::hex << c.A << " " << c.B;
    // Swapping the arguments must flip the sign, as a sort depends on it.
    EXPECT_EQ(CompareFileTimes(c.B, c.A), -c.Expected) << std::hex << c.B << " " << c.A;
  }
}

TEST_F(FolderTest, FileOf2050AgainstFileOf2020AndTheCutoff) {
  std::time_t y2020 = LocalTime(2020, 6, 1, 12, 0, 0), y2050 = LocalTime(2050, 6, 1, 12, 0, 0);
  Left.Add({"late", "1", y2050});
  Right.Add({"late", "1", y2020});
  Left.Add({"early", "1", y2020});
  Right.Add({"early", "1", y2050});
  Left.Add({"old", "1", y2020});
  Right.Add({"old", "1", y2020});
  Right.Add({"lateorphan", "1", y2050});
  SetRules(TFolderCompareRules::DefaultFlags | fcTimestamp);
  // The two-digit year 30 is read as 2030, which lies between the two file dates used here.
  ComparisonTree.Cutoff = ParseFileTime("01/01/30 12:00:00 am");
  Start();
  // Only the 2020 pair is older than a 2030 cutoff; the default 1980 one hides nothing.
  EXPECT_EQ(Shown(), (V{"early", "late", "lateorphan"}));
  // These checks take single entries: the pair late is shown thanks to its 2050 left file, though
  // its right file is older than the cutoff.
  EXPECT_FALSE(ComparisonTree.OlderThanCutoff(*RowNamed("lateorphan")->Right));
  EXPECT_TRUE(ComparisonTree.OlderThanCutoff(*RowNamed("late")->Right));
  EXPECT_EQ(TimeRelation(*RowNamed("late")), toLeftNewer);
  EXPECT_EQ(TimeRelation(*RowNamed("early")), toLeftOlder);
  ComparisonTree.Cutoff = DefaultCutoff;
  ComparisonTree.SetShowFilter(sfLeftNewer);
  ComparisonTree.Refresh();
  EXPECT_EQ(Shown(), (V{"late"}));
  ComparisonTree.SetShowFilter(sfLeftOlder);
  ComparisonTree.Refresh();
  EXPECT_EQ(Shown(), (V{"early"}));
  // Sorted by date, newest first, on the left entry where there is one.
  ComparisonTree.SetShowFilter(sfAnyFiles);
  // early sorts by its left time of 2020 even though its right file is from 2050, whereas
  // lateorphan has no left entry and uses its right one. Equal times fall back to name order, late
  // before lateorphan and early before old.
  SortOrder = soDate;
  Start();
  EXPECT_EQ(Shown(), (V{"late", "lateorphan", "early", "old"}));
}

TEST_F(FolderTest, TreeLinesAndDeepNesting) {
  Left.Add({"d/a"});
  Right.Add({"d/b"});
  Left.Add({"d/c"});
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "n/";
  Left.Add({deep + "f"});
  Right.Add({deep});
  Start();
  EXPECT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  ExpectListConsistent();
  // The first two cells of each side; a row's lines end at its own level, and the cells past
  // them are blank.
  auto lines = [&](const char* name) {
    TEntryCompare* r = RowNamed(name);
    auto two = [](std::string cells) {
      cells.resize(2, ' ');
      return cells;
    };
    return two(r->LeftLines) + "|" + two(r->RightLines);
  };
  EXPECT_EQ(lines("a"), "> || ");   // left: not the last left entry; right: none, b follows
  EXPECT_EQ(lines("b"), "| |\\ ");  // right-only between two left files: a bar on the left
  EXPECT_EQ(lines("c"), "\\ |  ");
  EXPECT_EQ(lines("d"), "  |  ");  // depth 0: no lines
  // Below 32 levels the rows have no tree lines at all.
  EXPECT_EQ(RowNamed("f")->LeftLines, std::string(32, ' '));
  EXPECT_EQ(RowDepth(*RowNamed("f")), 40);
}

TEST_F(FolderTest, CollapseAndExpandRereadsAndSortBySize) {
  Left.Add({"d/small", "1"});
  Left.Add({"d/big", "12345"});
  Left.Add({"d/mid2", "123"});
  Left.Add({"d/mid1", "123"});
  Left.Add({"d/sub/"});
  Start();
  // The row object of d outlives collapsing and expanding, so the reference stays usable
  // throughout.
  TFolderCompare& d = FolderRow("d");
  ComparisonTree.ExpandRow(d);
  EXPECT_EQ(Shown(), (V{"d", "  sub", "  big", "  mid1", "  mid2", "  small"}));
  ComparisonTree.CollapseRow(d);
  EXPECT_EQ(Shown(), (V{"d"}));
  ExpectListConsistent();
  // Deleted while d is collapsed. The row is missing after the next expansion because expanding
  // reads the folder again rather than showing the earlier rows.
  unlink(Left.Path("d/small").c_str());
  SortOrder = soSize;
  // By size the larger file comes first: big has 5 bytes, and mid1 and mid2 tie at 3 and follow in
  // name order.
  ComparisonTree.ExpandRow(d);
  EXPECT_EQ(Shown(), (V{"d", "  sub", "  big", "  mid1", "  mid2"}));  // folders first
  ExpectListConsistent();
}

// A cancelled walk stops early but leaves what it has opened so far in place, with the list, its
// indexes and the selection still in agreement.
TEST_F(FolderTest, CancelDuringExpandingLeavesListConsistent) {
  for (int i = 0; i < 5; ++i) Left.Add({"d" + std::to_string(i) + "/x/y/f"});
  Start();
  RecordingProgress progress;
  Platform().Progress = &progress;
  int calls = 0;
  // The walk calls this as it goes, which is how a cancel can arrive in the middle. The fourth
  // call falls after d0 was opened and before d1 is.
  Platform().ProcessMessages = [&] {
    if (++calls == 4) CancelRequested = true;
  };
  List.SetSelected(2, true);
  // Row 2 moves down once the contents of d0 are inserted above it. The pointer still names the
  // same row, and its DisplayIndex tells where the selection should now be.
  TEntryCompare* selected = List.Row(2);
  EXPECT_FALSE(ComparisonTree.ExpandBelow(nullptr));
  EXPECT_EQ(progress.Caption, "Expanding...");
  EXPECT_FALSE(progress.Visible);
  ExpectListConsistent();
  EXPECT_TRUE(FolderRow("d0").Expanded);
  EXPECT_FALSE(FolderRow("d1").Expanded);
  EXPECT_TRUE(List.Selected(selected->DisplayIndex));
  EXPECT_EQ(List.SelectedCount(), 1);
  // The request has to be withdrawn and the callback removed so that the second walk can run to
  // its end.
  CancelRequested = false;
  Platform().ProcessMessages = nullptr;
  EXPECT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  // Each of the five trees shows four rows: the folder itself, x, y and f.
  EXPECT_EQ(Shown().size(), 5u * 4u);
  ExpectListConsistent();
}

// The links point to their own folder and to its parent, so a walk that followed them would go
// round without end. They are still listed among the folders, before the file f.
TEST_F(FolderTest, LinkedFoldersAreNotEnteredByTheWalk) {
  Left.Add({"real/f"});
  ASSERT_EQ(symlink(".", Left.Path("real/loop").c_str()), 0);
  ASSERT_EQ(symlink("..", Left.Path("real/up").c_str()), 0);
  Left.Add({"locked/inner/"});
  // Permissions are taken away before Start, so the folder is unreadable by the time the walk
  // reaches it.
  chmod(Left.Path("locked").c_str(), 0);
  Start();
  EXPECT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  // An unreadable folder lists as empty (root reads it anyway).
  V expected = {"locked", "real", "  loop", "  up", "  f"};
  if (geteuid() == 0) expected.insert(expected.begin() + 1, "  inner");
  EXPECT_EQ(Shown(), expected);
  EXPECT_FALSE(FolderRow("loop").Expanded);
  ComparisonTree.ExpandRow(FolderRow("loop"));  // by hand it opens
  ExpectListConsistent();
  // Gives back the access that is needed to delete the inner folder.
  chmod(Left.Path("locked").c_str(), 0755);
}

// A folder row knows whether anything below it differs once every folder below is listed; a
// re-read row tells the folders above it, and the report marks the rows that differ below.
TEST_F(FolderTest, FolderRowsKnowWhatIsBelow) {
  for (TempTree* side : {&Left, &Right}) {
    side->Add({"same/a", "1"});
    side->Add({"deep/inner/y", side == &Left ? "1" : "22"});
    side->Add({"deep/z", "1"});
  }
  Left.Add({"onesided/f", "1"});
  Right.Add({"empty/"});
  Left.Add({"empty/"});
  auto inside = [this](const char* name) { return FolderRow(name).Inside; };
  Start();
  EXPECT_EQ(inside("same"), isUnknown);
  EXPECT_EQ(ComparisonTree.Root->Inside, isDiffers);  // a folder on one side only
  ComparisonTree.ExpandRow(FolderRow("deep"));
  EXPECT_EQ(inside("deep"), isUnknown);  // deep/inner is not listed yet
  ASSERT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  EXPECT_EQ(inside("same"), isSame);
  EXPECT_EQ(inside("empty"), isSame);
  EXPECT_EQ(inside("inner"), isDiffers);
  EXPECT_EQ(inside("deep"), isDiffers);
  EXPECT_EQ(RelationSymbol(FolderRow("deep")), "<>");
  EXPECT_EQ(RelationSymbol(FolderRow("same")), "");

  Right.Add({"deep/inner/y", "1"});
  ComparisonTree.ReevaluateRow(*RowNamed("y"));
  EXPECT_EQ(inside("inner"), isSame);
  EXPECT_EQ(inside("deep"), isSame);
  ComparisonTree.CollapseRow(FolderRow("inner"));
  EXPECT_EQ(inside("deep"), isUnknown);
  ComparisonTree.RemoveRow(FolderRow("onesided"));
  EXPECT_EQ(ComparisonTree.Root->Inside, isUnknown);
}

// The walk lists folders ahead on the listing's helper thread: every folder of a wide, deep tree
// is shown once, in order; a folder expanded before the walk keeps its rows and entries (it is
// not listed again under them).
TEST_F(FolderTest, AWalkListsEveryFolderOnceAndKeepsThoseAlreadyExpanded) {
  V expected;
  for (int i = 0; i < 12; ++i) {
    const std::string p = "p" + std::to_string(10 + i);
    Left.Add({p + "/q/r/f"});
    Right.Add({p + "/q/r/f"});
    Right.Add({p + "/s/g"});
    for (const char* row : {"", "  q", "    r", "      f", "  s", "    g"})
      expected.push_back(std::string(row).empty() ? p : row);
  }
  Start();
  ComparisonTree.ExpandRow(FolderRow("p13"));
  TEntryCompare* q = List.Row(RowNamed("p13")->DisplayIndex + 1);
  TEntry* qLeft = q->Left;
  EXPECT_TRUE(ComparisonTree.ExpandBelow(nullptr));
  EXPECT_EQ(Shown(), expected);
  ExpectListConsistent();
  EXPECT_EQ(List.Row(RowNamed("p13")->DisplayIndex + 1), q);
  EXPECT_EQ(q->Left, qLeft);
  EXPECT_EQ(qLeft->Name, "q");
}

// Refresh alone works on the entries already read. Disk changes are picked up just for folders
// marked beforehand, here by MarkExpandedForRescan.
TEST_F(FolderTest, RefreshRelistsMarkedFoldersAndReevaluateHides) {
  Left.Add({"d/a", "1"});
  Right.Add({"d/a", "1"});
  Left.Add({"d/b", "1"});
  Start();
  ComparisonTree.ExpandBelow(nullptr);
  Left.Write("d/new", "x");
  ComparisonTree.Refresh();
  EXPECT_EQ(Shown(), (V{"d", "  a", "  b"}));  // nothing marked: not re-listed
  ComparisonTree.MarkExpandedForRescan();
  RecordingProgress progress;
  Platform().Progress = &progress;
  EXPECT_TRUE(ComparisonTree.Refresh());
  EXPECT_EQ(progress.Caption, "Refreshing...");
  EXPECT_EQ(Shown(), (V{"d", "  a", "  b", "  new"}));
  ExpectListConsistent();

  ComparisonTree.SetShowFilter(sfMatchingFiles);
  ComparisonTree.Refresh();
  EXPECT_EQ(Shown(), (V{"d", "  a"}));
  // The file grows from one byte to two and no longer matches its left partner. Reevaluating the
  // row reads that from disk and takes the row out at once, since the matching filter is still
  // set.
  Right.Write("d/a", "22");
  ComparisonTree.ReevaluateRow(*RowNamed("a"));
  EXPECT_EQ(Shown(), (V{"d"}));
  ExpectListConsistent();
  // The removal is of the row in the list, and with its files already filtered out nothing
  // remains.
  ComparisonTree.RemoveRow(FolderRow("d"));
  EXPECT_TRUE(List.Items.empty());
  ExpectListConsistent();
}

}  // namespace
}  // namespace duovex::test
