// The quick compare of the selection over real temporary folders, with a recording report window.
#include <unistd.h>
#include <chrono>
#include <cstdint>

#include "folders/FolderTestSupport.h"
#include "platform/DosTime.h"
#include "platform/ScriptedMessages.h"
#include "report/ReportWindow.h"
#include "selection/SelectionCompare.h"
#include "support/DeepTree.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;
// The status and window messages at every pair, so that the order of the work shows.
constexpr std::chrono::milliseconds EveryPair{0};

// Stands in for the report window. Most setters just keep the last value, while Statuses and
// Events grow, so a test can check both the final state and the order in which the compare went
// through reset, show, wait and hide.
class RecordingReport : public TReportWindow {
 public:
  // Statuses, Details and CaptionText are left as they are; a test that expects Details to be
  // false relies on its initial value.
  void Reset() override {
    Events.push_back("reset");
    Icon = riNone;
    CancelCaption = "Cancel";
    Lines.clear();
  }
  void SetCaption(const std::string& caption) override { CaptionText = caption; }
  std::string Caption() const override { return CaptionText; }
  void EnableDetails(bool enabled) override { Details = enabled; }
  void SetCancelCaption(const std::string& caption) override { CancelCaption = caption; }
  void SetStatus(const std::string& text) override { Statuses.push_back(text); }
  void SetIcon(TReportIcon icon) override { Icon = icon; }
  void AddLine(const std::string& line) override { Lines.push_back(line); }
  void Show() override {
    Visible_ = true;
    Events.push_back("show");
  }
  void Hide() override {
    Visible_ = false;
    Events.push_back("hide");
  }
  bool Visible() const override { return Visible_; }
  // The user reads the report and closes the window.
  void WaitForUser() override {
    // Notes whether the details were enabled by the time the wait began; enabling them later would
    // leave a plain "wait".
    Events.push_back(Details ? "wait:details" : "wait");
    Visible_ = false;
    // Closing the window sets the same flag as cancelling, so the compare can't take the flag
    // after this wait to mean that the run was cancelled.
    CancelRequested = true;
  }

  std::string CaptionText, CancelCaption;
  bool Details = false, Visible_ = false;
  TReportIcon Icon = riNone;
  V Statuses, Lines, Events;
};

class SelectionCompareTest : public FolderTest {
 protected:
  SelectionCompareTest() {
    Platform().Messages = &Script;
    Platform().EnableMainWindow = [this](bool on) { Enabled.push_back(on); };
    CurrentSession.LeftBaseFolder = Left.Root();
    CurrentSession.RightBaseFolder = Right.Root();
    CurrentSession.Filters.Lines = {"*.txt", "*.c"};
  }
  // Goes by the row's display index, so call it after Start and after expanding any folder whose
  // files are named. A failed ASSERT leaves this helper but not the test that called it.
  void Select(const V& names) {
    for (const std::string& name : names) {
      TEntryCompare* row = RowNamed(name);
      ASSERT_TRUE(row) << name;
      List.SetSelected(row->DisplayIndex, true);
    }
  }
  // The report without its first line (which carries the time), that line checked apart.
  V Body() {
    EXPECT_FALSE(Report.Lines.empty());
    // ASSERT can't be used in a function that returns a value, so after the failed check an
    // explicit return keeps Lines[0] from being read.
    if (Report.Lines.empty()) return {};
    const std::string& first = Report.Lines[0];
    const std::string prefix = Report.CaptionText + " on ";
    EXPECT_EQ(first.rfind(prefix, 0), 0u) << first;
    TDateTimeFields when;
    EXPECT_TRUE(ParseDateTimeText(first.substr(prefix.size()), when)) << first;
    return V(Report.Lines.begin() + 1, Report.Lines.end());
  }
  // The four lines that follow the title, ending in a blank. The filters are written out here as
  // the constructor sets them, so a test that changes the filters can't compare against this.
  V Head() { return {"   " + Left.Root(), "   " + Right.Root(), "   Filters:  *.txt  *.c", ""}; }

  TScriptedMessages Script;
  RecordingReport Report;
  std::vector<bool> Enabled;
};

TEST_F(SelectionCompareTest, FilesAreMarkedAndReported) {
  Left.Add({"same.txt", "abc"});
  Right.Add({"same.txt", "abc"});
  Left.Add({"diff.txt", "abc"});
  Right.Add({"diff.txt", "abd"});
  Left.Add({"only.txt", "x"});
  Right.Add({"unread.txt", "x"});
  // A dangling link is listed but can't be opened, which gives a pair that has to be skipped with
  // a message.
  ASSERT_EQ(symlink("nowhere", Left.Path("unread.txt").c_str()), 0);
  // The sizes differ, so listing the folders already marks this pair as a mismatch. It must keep
  // that status and stay out of the counts.
  Left.Add({"unselected.txt", "1"});
  Right.Add({"unselected.txt", "22"});
  Start();
  Select({"same.txt", "diff.txt", "only.txt", "unread.txt"});
  // Set wrong on purpose: the match expected below can then come only from the compare.
  RowNamed("same.txt")->Status = psMismatch;
  // Kept to show that a pair that couldn't be read retains the status it had.
  uint8_t unreadStatus = RowNamed("unread.txt")->Status;

  QuickCompareSelection(List, Report, EveryPair);

  EXPECT_EQ(RowNamed("same.txt")->Status, psMatch);
  EXPECT_EQ(RowNamed("diff.txt")->Status, psMismatch);
  EXPECT_EQ(RowNamed("unread.txt")->Status, unreadStatus);
  EXPECT_EQ(RowNamed("unselected.txt")->Status, psMismatch);
  ASSERT_EQ(Script.Asked.size(), 1u);
  EXPECT_EQ(Script.Asked[0].Text.rfind("Can't open ", 0), 0u);

  EXPECT_EQ(Report.CaptionText, "Binary Compare");
  EXPECT_EQ(Report.Icon, riWarning);
  // An empty status opens the run, then come the pairs by name, then the result. only.txt has no
  // partner, so it gets no status and isn't in the total of 3; the skipped unread.txt is in both.
  EXPECT_EQ(Report.Statuses, V({"", "diff.txt", "same.txt", "unread.txt", "File mismatch(es)"}));
  V expected = Head();
  expected.insert(expected.end(),
                  {"Total of 3 files compared", "", "1 matching files found", "", "",
                   "Mismatched Files:", "   diff.txt", "", "Skipped Files:", "  unread.txt", "",
                   "Missing Files/Folders:", "   " + Right.Path("only.txt")});
  EXPECT_EQ(Body(), expected);
  EXPECT_TRUE(Report.Details);
  EXPECT_EQ(Report.CancelCaption, "Close");
  EXPECT_EQ(Report.Events, V({"reset", "show", "wait:details", "hide"}));
  EXPECT_EQ(Enabled, std::vector<bool>({false, true}));
}

TEST_F(SelectionCompareTest, CollapsedFoldersAreWalkedOnDisk) {
  Left.Add({"sub/a.txt", "1"});
  Right.Add({"sub/a.txt", "1"});
  Left.Add({"sub/deep/b.txt", "1"});
  Right.Add({"sub/deep/b.txt", "1"});
  Right.Add({"sub/deep/new.txt", "1"});
  Left.Add({"sub/leftdir/"});
  // A file on the left and a folder of that name on the right make no pair, so the name is
  // reported missing once for each side.
  Left.Add({"sub/mixed"});
  Right.Add({"sub/mixed/"});
  // A folder without a partner is reported as a single line; the file inside it isn't listed.
  Right.Add({"lonely/x.txt", "1"});
  Start();
  // Files created after the listing are seen: the walk lists the folders afresh.
  Left.Add({"sub/late.txt", "1"});
  Right.Add({"sub/late.txt", "2"});
  Select({"sub", "lonely"});

  QuickCompareSelection(List, Report, EveryPair);

  EXPECT_EQ(Report.Icon, riWarning);
  V expected = Head();
  expected.insert(expected.end(),
                  {"Total of 3 files compared", "", "2 matching files found", "", "",
                   "Mismatched Files:", "   sub/late.txt", "",
                   "Missing Files/Folders:", "   " + Left.Path("lonely"),
                   "   " + Left.Path("sub/deep/new.txt"), "   " + Right.Path("sub/leftdir"),
                   "   " + Left.Path("sub/mixed"), "   " + Right.Path("sub/mixed")});
  EXPECT_EQ(Body(), expected);
  // Walking the folder must not open its row in the display.
  EXPECT_FALSE(static_cast<TFolderCompare&>(*RowNamed("sub")).Expanded);
  // Folders first, in pairing order.
  EXPECT_EQ(Report.Statuses,
            V({"", "sub/deep/b.txt", "sub/a.txt", "sub/late.txt", "File mismatch(es)"}));
}

// A collapsed folder is walked however deep it goes: files below PATH_MAX are compared too.
TEST_F(SelectionCompareTest, FilesBelowPathMaxAreCompared) {
  // The file at the bottom has no extension, so the fixture's filters would leave it out.
  CurrentSession.Filters.Lines = {"*.*"};
  // DeepTree opens its root but doesn't create it, so both folders must exist first.
  Left.Add({"deep/"});
  Right.Add({"deep/"});
  DeepTree left(Left.Path("deep"), "left"), right(Right.Path("deep"), "rght");
  Start();
  Select({"deep"});

  QuickCompareSelection(List, Report);

  EXPECT_TRUE(Script.Asked.empty());
  V body = Body();
  ASSERT_GE(body.size(), 8u);
  EXPECT_EQ(body[4], "Total of 1 files compared");
  // Mismatches are listed relative to the base folder; the + 1 drops the slash after it.
  EXPECT_EQ(body.back(), "   " + left.Path.substr(Left.Root().size() + 1) + "/" + DeepTree::Leaf);
}

TEST_F(SelectionCompareTest, OnlyExpandedFolderRowsCompareNothing) {
  Left.Add({"sub/a.txt", "1"});
  Right.Add({"sub/a.txt", "2"});
  Start();
  // An expanded folder leaves its files to their own rows. Only the folder's row is selected here,
  // so nothing is compared, and an empty compare is reported as a full match.
  ComparisonTree.ExpandRow(FolderRow("sub"));
  Select({"sub"});
  RowNamed("a.txt")->Status = psMismatch;
  CurrentSession.FolderRules.Set(fcTextContents, true);

  QuickCompareSelection(List, Report);

  EXPECT_EQ(Report.CaptionText, "Text-Based Compare");
  EXPECT_EQ(Report.Icon, riInformation);
  EXPECT_EQ(Report.Statuses.back(), "All 0 file(s) match");
  V expected = Head();
  expected.insert(expected.end(), {"Total of 0 files compared", "", "All 0 files match", ""});
  EXPECT_EQ(Body(), expected);
  EXPECT_EQ(RowNamed("a.txt")->Status, psMismatch);
}

TEST_F(SelectionCompareTest, AFolderReachedThroughALinkIsNotEntered) {
  Left.Add({"sub/a.txt", "1"});
  Right.Add({"sub/a.txt", "1"});
  // The link points back to the base folder, so following it would lead into sub again and again.
  // The total of 1 shows that it is neither entered nor counted, and it isn't reported as missing
  // either.
  ASSERT_EQ(symlink("..", Left.Path("sub/up").c_str()), 0);
  ASSERT_EQ(symlink("..", Right.Path("sub/up").c_str()), 0);
  Start();
  Select({"sub"});

  QuickCompareSelection(List, Report);

  V expected = Head();
  expected.insert(expected.end(), {"Total of 1 files compared", "", "All 1 files match", ""});
  EXPECT_EQ(Body(), expected);
  EXPECT_EQ(Report.Statuses.back(), "All 1 file(s) match");
}

TEST_F(SelectionCompareTest, CancelSkipsTheReportAndKeepsStatusesSoFar) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    Left.Add({name, "1"});
    Right.Add({name, "2"});
  }
  Start();
  Select({"a.txt", "b.txt", "c.txt"});
  // The files differ, so a row that was compared turns to a mismatch and one that wasn't stays a
  // match.
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) RowNamed(name)->Status = psMatch;
  int calls = 0;
  Platform().ProcessMessages = [&] {
    // With EveryPair, messages are processed at each pair: the first call belongs to a.txt and the
    // second to b.txt, so the cancel takes effect before b.txt is marked.
    if (++calls == 2) CancelRequested = true;
  };

  QuickCompareSelection(List, Report, EveryPair);

  EXPECT_EQ(RowNamed("a.txt")->Status, psMismatch);
  EXPECT_EQ(RowNamed("b.txt")->Status, psMatch);
  EXPECT_EQ(RowNamed("c.txt")->Status, psMatch);
  EXPECT_TRUE(Report.Lines.empty());
  EXPECT_FALSE(Report.Details);
  EXPECT_EQ(Report.Icon, riNone);
  // No wait, as there is no report to read, but the window is still hidden and the main window
  // enabled again.
  EXPECT_EQ(Report.Events, V({"reset", "show", "hide"}));
  EXPECT_EQ(Enabled, std::vector<bool>({false, true}));
}

TEST_F(SelectionCompareTest, CancelInsideAFolderWalkStopsTheWholeWalk) {
  Left.Add({"sub/deep/a.txt", "1"});
  Right.Add({"sub/deep/a.txt", "1"});
  Left.Add({"sub/deep/b.txt", "1"});
  Right.Add({"sub/deep/b.txt", "1"});
  Left.Add({"z.txt", "1"});
  Right.Add({"z.txt", "2"});
  Start();
  Select({"sub", "z.txt"});
  // z.txt differs, so it would turn to a mismatch if the cancel ended just the walk of sub and not
  // the selected rows after it.
  RowNamed("z.txt")->Status = psMatch;
  int calls = 0;
  Platform().ProcessMessages = [&] {
    if (++calls == 4) CancelRequested = true;  // row sub, folder deep, a.txt, then b.txt
  };

  QuickCompareSelection(List, Report, EveryPair);

  EXPECT_EQ(Report.Statuses, V({"", "sub/deep/a.txt"}));
  EXPECT_EQ(RowNamed("z.txt")->Status, psMatch);
  EXPECT_EQ(Report.Events, V({"reset", "show", "hide"}));
}

// Many pairs: the status is repainted a few times, not once a pair, and window messages (Cancel)
// are still seen to well within 0.2 s.
TEST_F(SelectionCompareTest, StatusAndMessagesAtMostEveryInterval) {
  const int pairs = 3000;
  for (int i = 0; i < pairs; ++i) {
    const std::string name = "sub/f" + std::to_string(i) + ".txt";
    Left.Add({name, "1"});
    Right.Add({name, "1"});
  }
  Start();
  Select({"sub"});
  using TClock = std::chrono::steady_clock;
  std::vector<TClock::time_point> calls;
  Platform().ProcessMessages = [&] { calls.push_back(TClock::now()); };
  const TClock::time_point start = TClock::now();

  // Passes no interval, as the default one is what this test measures.
  QuickCompareSelection(List, Report);

  // Whole intervals count: a run of 420 ms holds 8 of them, which allows 3 + 8 = 11 statuses.
  const auto took = TClock::now() - start;
  V expected = Head();
  expected.insert(expected.end(), {"Total of 3000 files compared", "", "All 3000 files match", ""});
  EXPECT_EQ(Body(), expected);
  // The opening "", the first pair, one a 50 ms, the result.
  EXPECT_LE(Report.Statuses.size(), 3 + static_cast<size_t>(took / std::chrono::milliseconds(50)));
  // A limit that doesn't grow with the time taken; it is the tighter one from 4.85 s on.
  EXPECT_LT(Report.Statuses.size(), 100u);
  // Without any call the loop below would have no gap to check and would pass.
  ASSERT_FALSE(calls.empty());
  // The end of the run closes the last gap, so a long stretch without messages after the final
  // call is caught too.
  calls.push_back(TClock::now());
  for (size_t i = 1; i < calls.size(); ++i)
    EXPECT_LT(calls[i] - calls[i - 1], std::chrono::milliseconds(200)) << i;
}

}  // namespace
}  // namespace duovex::test
