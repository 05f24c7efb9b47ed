// The file viewer's model: the display items of each mode, navigation, go to line, find, marks,
// linking and saving, on real files.
#include <gtest/gtest.h>

#include "SyncTestSupport.h"
#include "platform/BackupName.h"
#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/RecordingProgress.h"
#include "support/TempTree.h"
#include "text/ViewerDocument.h"

namespace duovex {
namespace {

using test::JoinLines;
using test::Numbered;

// Runs a TViewerDocument over a pair of real files in a temporary tree, with message boxes
// answered by a script. Tests reach the model in two ways: Open lets the comparison align the two
// texts, while Rows replaces that alignment with row kinds spelled out in a string, so navigation
// can be checked against known rows. Both end in BuildDisplayList, whose items the assertions
// index from 0, while line numbers start at 1.
class ViewerDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform().Messages = &Script; }
  // gtest calls TearDown before it destroys the fixture, so the platform is reset while Script,
  // which SetUp gave it a pointer to, still exists.
  void TearDown() override { ResetPlatform(); }

  // Writes and loads the pair, aligns it and lists the rows of mode.
  void Open(const std::string& left, const std::string& right, TDisplayMode mode = dmShowAll) {
    Tree.Write("left.txt", left);
    Tree.Write("right.txt", right);
    // The last argument is false here, which leaves writable files editable; the marks test passes
    // true to get sides that take no edits.
    Doc.Begin(Tree.Path("left.txt"), Tree.Path("right.txt"), "", false);
    Doc.LoadSides();
    Doc.Synchronize();
    Doc.SetDisplayMode(mode);
    Doc.BuildDisplayList();
  }

  // Rows of the given kinds over distinct lines, one letter a row: = match, ~ minor,
  // * different, < left only, > right only.
  void Rows(const std::string& kinds, TDisplayMode mode = dmShowAll) {
    int left = 0, right = 0;
    // Counts the lines each side needs: a row adds a left line unless it is right only, and a
    // right line unless it is left only. "==<==>=" gives six and six.
    for (char k : kinds) left += k != '>', right += k != '<';
    Open(JoinLines(Numbered("l", left)), JoinLines(Numbered("r", right)));
    // Open has already aligned the files; its rows are dropped so that the kinds string alone
    // decides what is paired, whatever the texts hold.
    Doc.LineSource().ClearRows();
    left = right = 0;
    for (char k : kinds) {
      TSyncRow row;
      if (k != '>') row.Left = static_cast<int16_t>(left++);
      if (k != '<') row.Right = static_cast<int16_t>(right++);
      row.Kind = k == '='   ? skMatch
                 : k == '~' ? skMinor
                 : k == '*' ? skDifferent
                 : k == '<' ? skLeftOnly
                            : skRightOnly;
      Doc.LineSource().Rows.Add(row);
    }
    Doc.SetDisplayMode(mode);
    // The list made inside Open describes the rows just replaced, so it has to be built again from
    // the new ones.
    Doc.BuildDisplayList();
  }

  // The shown rows, "x" before a section start.
  std::string Shown() const {
    std::string out;
    // Prints the row behind each item and not the item's own index, so hidden rows show up as gaps
    // in the numbers.
    for (int i = 0; i < Doc.Items().Count(); ++i)
      out += std::string(i ? " " : "") + (Doc.Items().StartsSection(i) ? "x" : "") +
             std::to_string(Doc.Items().Row(i));
    return out;
  }

  TScriptedMessages Script;
  test::TempTree Tree;
  TViewerDocument Doc;
};

// A section starts wherever rows change between matching and differing, so row 2 gets an x as the
// match after row 1, while row 4 continues the difference begun at row 3. The difference runs are
// 1, 3-4 and 7, hence three sections, even in the mode that hides the minor row 1.
TEST_F(ViewerDocumentTest, DisplayModesShowTheirRows) {
  struct Case {
    TDisplayMode Mode;
    const char* Shown;
  } cases[] = {
      {dmShowAll, "0 x1 x2 x3 4 x5 6 x7"},
      {dmJustChanges, "x1 x3 4 x7"},
      {dmJustMajorChanges, "x3 4 x7"},
  };
  for (const Case& c : cases) {
    Rows("=~=*<==>", c.Mode);
    EXPECT_EQ(Shown(), c.Shown) << int(c.Mode);
    EXPECT_EQ(Doc.Items().Sections(), 3) << int(c.Mode);  // counted over all rows, shown or not
  }
  Rows("===");
  EXPECT_EQ(Shown(), "0 1 2");
  EXPECT_EQ(Doc.Items().Sections(), 0);
}

// Both directions land on the first item of a difference run. Going back from inside a run skips
// that run: from 4, in the run 3-4, the answer is 1 and not 3. With no run left the result is -1,
// and -1 as the start means before the first item.
TEST_F(ViewerDocumentTest, NextAndPreviousDifferenceGoBySection) {
  Rows("=~=*<==>");
  struct Step {
    int From, Next, Previous;
  } steps[] = {
      {-1, 1, -1}, {0, 1, -1}, {1, 3, -1}, {2, 3, 1}, {3, 7, 1}, {4, 7, 1}, {6, 7, 3}, {7, -1, 3},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Doc.Items().NextDifference(s.From), s.Next) << s.From;
    EXPECT_EQ(Doc.Items().PreviousDifference(s.From), s.Previous) << s.From;
  }
  // A difference on the first row is found going back from the one after it.
  Rows("*==~");
  EXPECT_EQ(Doc.Items().PreviousDifference(3), 0);
  EXPECT_EQ(Doc.Items().PreviousDifference(0), -1);
  // Just the changes: the items are the differing rows.
  Rows("=~=*<==>", dmJustChanges);
  // The items 0 to 3 stand for rows 1, 3, 4 and 7. From item 1 the next difference is 3, because
  // item 2 belongs to the same section.
  EXPECT_EQ(Doc.Items().NextDifference(-1), 0);
  EXPECT_EQ(Doc.Items().NextDifference(1), 3);
  EXPECT_EQ(Doc.Items().PreviousDifference(3), 1);
  // Nothing to go to.
  Rows("");
  EXPECT_EQ(Doc.Items().NextDifference(-1), -1);
  EXPECT_EQ(Doc.Items().PreviousDifference(-1), -1);
}

// Neighbouring rows of different kinds form one section, here rows 1 to 3, and both ends are
// inclusive. Item 6 is one past the last of the six items.
TEST_F(ViewerDocumentTest, SectionAroundAnItem) {
  Rows("=*<>==");
  int first = -1, last = -1;
  ASSERT_TRUE(Doc.Items().SectionAround(2, first, last));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 3);
  EXPECT_FALSE(Doc.Items().SectionAround(0, first, last));  // a matching row
  EXPECT_FALSE(Doc.Items().SectionAround(-1, first, last));
  EXPECT_FALSE(Doc.Items().SectionAround(6, first, last));
}

TEST_F(ViewerDocumentTest, GoToLineOnEachSide) {
  Rows("==<==>=");  // left lines 1-6 and right lines 1-6, each missing one row
  struct Case {
    int Line;
    TSide Side;
    int Item;
  } cases[] = {
      {1, sdLeft, 0},  {3, sdLeft, 2},  {6, sdLeft, 6},  {7, sdLeft, -1}, {0, sdLeft, -1},
      {1, sdRight, 0}, {3, sdRight, 3}, {5, sdRight, 5}, {6, sdRight, 6}, {9, sdRight, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Doc.Items().FindLine(c.Line, c.Side), c.Item) << c.Line << " on " << int(c.Side);
  // Hidden rows are not found.
  Rows("=*=", dmJustChanges);
  EXPECT_EQ(Doc.Items().FindLine(2, sdLeft), 0);
  EXPECT_EQ(Doc.Items().FindLine(1, sdLeft), -1);
}

TEST_F(ViewerDocumentTest, FindSearchesDownBothSidesWithoutWrapping) {
  Open("Alpha\nbeta\ngamma\nbeta\n", "one\ntwo\nDelta\nfour\n");
  ASSERT_EQ(Doc.Items().Count(), 4);
  EXPECT_EQ(Doc.FindText(-1, "BETA", false), 1);
  EXPECT_EQ(Doc.FindText(1, "BETA", false), 3);   // find again: after the focused item
  EXPECT_EQ(Doc.FindText(3, "BETA", false), -1);  // no wrap to the top
  EXPECT_EQ(Doc.FindText(-1, "BETA", true), -1);
  EXPECT_EQ(Doc.FindText(-1, "alpha", true), -1);
  EXPECT_EQ(Doc.FindText(-1, "Alpha", true), 0);
  EXPECT_EQ(Doc.FindText(-1, "delta", false), 2);  // on the right side
  // An empty search text matches the first item looked at.
  EXPECT_EQ(Doc.FindText(-1, "", false), 0);
}

TEST_F(ViewerDocumentTest, FindIgnoringCaseLooksAtTheFirst1023Characters) {
  // The needle takes up characters 1021 to 1026, so a search limited to 1023 sees only its first
  // three letters. The case-sensitive search has no such limit here and finds it.
  const std::string longLine = std::string(1020, 'x') + "needle";
  Open(longLine + "\n", "other\n");
  EXPECT_EQ(Doc.FindText(-1, "needle", false), -1);
  EXPECT_EQ(Doc.FindText(-1, "needle", true), 0);
}

TEST_F(ViewerDocumentTest, MarksMakeASideModifiedOnlyWhileEditable) {
  Open("a\nb\nc\n", "a\nB\nc\n");
  EXPECT_FALSE(Doc.AnyModified());
  // The mark names the side that changes: copying right puts the left line into the right file, so
  // the right side becomes modified.
  Doc.MarkItems({1}, rmCopyRight);
  EXPECT_TRUE(Doc.Items().AnyMarked({0, 1}));
  EXPECT_FALSE(Doc.Items().AnyMarked({0, 2}));
  EXPECT_FALSE(Doc.Side(sdLeft).Modified);
  EXPECT_TRUE(Doc.Side(sdRight).Modified);
  // A row holds one mark at a time; the deletion replaces the copy, which is why the right side
  // stops being modified.
  Doc.MarkItems({1}, rmDeleteLeft);
  EXPECT_TRUE(Doc.Side(sdLeft).Modified);  // the flags follow the marks
  EXPECT_FALSE(Doc.Side(sdRight).Modified);
  Doc.MarkItems({1}, rmNone);
  EXPECT_FALSE(Doc.AnyModified());
  EXPECT_FALSE(Doc.Side(sdLeft).Modified);

  Doc.Begin(Doc.Side(sdLeft).FileName, Doc.Side(sdRight).FileName, "", true);
  Doc.ReleaseSides();
  Doc.LoadSides();
  Doc.Synchronize();
  Doc.BuildDisplayList();
  Doc.MarkItems({1}, rmCopyLeft);
  EXPECT_FALSE(Doc.AnyModified());
}

TEST_F(ViewerDocumentTest, SavingWritesEachSideThroughItsMarks) {
  struct Case {
    const char* Name;
    TRowMark Mark;
    TSide Side;
    const char* Written;
  } cases[] = {
      {"no edit", rmNone, sdLeft, "a\nb\nc\n"},
      {"copy right", rmCopyRight, sdRight, "a\nb\nc\n"},
      {"copy left", rmCopyLeft, sdLeft, "a\nB\nc\n"},
      {"delete left", rmDeleteLeft, sdLeft, "a\nc\n"},
      {"delete right", rmDeleteRight, sdRight, "a\nc\n"},
  };
  for (const Case& c : cases) {
    // One document serves all the cases, so the sides of the previous case are let go before Open
    // writes and loads the pair afresh.
    Doc.ReleaseSides();
    Open("a\nb\nc\n", "a\nB\nc\n");
    Doc.MarkItems({1}, c.Mark);
    TSideWriteResult written;
    const std::string target = Doc.Side(c.Side).FileName;
    EXPECT_EQ(Doc.SaveSide(c.Side, target, false, written), mrYes) << c.Name;
    EXPECT_TRUE(written.Ok()) << c.Name;
    EXPECT_TRUE(Doc.Saved()) << c.Name;
    EXPECT_EQ(Tree.Read(c.Side == sdLeft ? "left.txt" : "right.txt"), c.Written) << c.Name;
    // The third argument of SaveSide was false, so no backup may appear beside the target.
    EXPECT_FALSE(Tree.Exists(c.Side == sdLeft ? "left.~txt" : "right.~txt")) << c.Name;
  }
  EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(ViewerDocumentTest, SavingKeepsTheOldFileAsItsBackup) {
  Open("a\nb\n", "a\nc\n");
  Doc.MarkItems({1}, rmCopyLeft);
  TSideWriteResult written;
  EXPECT_EQ(Doc.SaveSide(sdLeft, Doc.Side(sdLeft).FileName, true, written), mrYes);
  EXPECT_TRUE(written.Ok());
  EXPECT_EQ(Tree.Read("left.~txt"), "a\nb\n");
  EXPECT_EQ(Tree.Read("left.txt"), "a\nc\n");
  EXPECT_EQ(BackupFileName(Tree.Path("left.txt")), Tree.Path("left.~txt"));
}

TEST_F(ViewerDocumentTest, AReadOnlyBackupRefusedStopsTheSave) {
  Tree.Add({"left.~txt", "old backup", 0, true});
  Open("a\nb\n", "a\nc\n");
  Doc.MarkItems({1}, rmCopyLeft);
  // The answer is queued before SaveSide, which asks its question while it runs.
  Script.Answer(mrCancel);
  TSideWriteResult written;
  EXPECT_EQ(Doc.SaveSide(sdLeft, Doc.Side(sdLeft).FileName, true, written), mrCancel);
  ASSERT_EQ(Script.Asked.size(), 1u);
  EXPECT_EQ(Script.Asked[0].Text, "Existing backup file is readonly.  Replace anyway?");
  EXPECT_FALSE(Doc.Saved());
  EXPECT_EQ(Tree.Read("left.txt"), "a\nb\n");
  EXPECT_EQ(Tree.Read("left.~txt"), "old backup");
}

TEST_F(ViewerDocumentTest, AReadOnlySideIsNotEdited) {
  Tree.Add({"ro.txt", "a\nb\n", 0, true});
  Tree.Write("right.txt", "a\nc\n");
  Doc.Begin(Tree.Path("ro.txt"), Tree.Path("right.txt"), "", false);
  Doc.LoadSides();
  Doc.Synchronize();
  Doc.BuildDisplayList();
  EXPECT_TRUE(Doc.Side(sdLeft).ReadOnly);
  EXPECT_FALSE(Doc.Side(sdLeft).Editable);
  EXPECT_TRUE(Doc.Side(sdRight).Editable);
  // The other side is editable, so the marks are kept.
  Doc.MarkItems({1}, rmCopyRight);
  EXPECT_TRUE(Doc.Side(sdRight).Modified);
}

TEST_F(ViewerDocumentTest, LinkingPairsTheLinkedLines) {
  Open("a\nb\nc\nd\n", "x\nc\ny\n");
  const int left = Doc.Items().FindLine(2, sdLeft), right = Doc.Items().FindLine(3, sdRight);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  // ToggleLink returns true only when both sides hold a link, which tells the caller that
  // LinkLinkedRows can run.
  EXPECT_FALSE(Doc.ToggleLink(left, sdLeft));
  EXPECT_FALSE(Doc.ToggleLink(left, sdLeft));  // a second time unlinks
  EXPECT_EQ(Doc.LinkRow(sdLeft), -1);
  EXPECT_FALSE(Doc.ToggleLink(left, sdLeft));
  EXPECT_TRUE(Doc.ToggleLink(right, sdRight));
  EXPECT_EQ(Doc.LinkLinkedRows(), 0);
  EXPECT_EQ(Doc.LinkRow(sdLeft), -1);
  EXPECT_EQ(Doc.LinkRow(sdRight), -1);
  // Linking changes the rows, so item indexes found earlier no longer apply; the list is rebuilt
  // and the line looked up again.
  Doc.BuildDisplayList();
  const int linked = Doc.Items().FindLine(2, sdLeft);
  EXPECT_EQ(Doc.Items().LineOf(linked, sdRight), 3);
  EXPECT_EQ(Doc.Items().FirstItemFromLine(2, sdLeft), linked);
}

TEST_F(ViewerDocumentTest, ALinkNeedsALineOnItsSide) {
  Rows("=<=");
  EXPECT_FALSE(Doc.ToggleLink(1, sdRight));
  EXPECT_EQ(Doc.LinkRow(sdRight), -1);
}

TEST_F(ViewerDocumentTest, ClipboardTextOfEachChoice) {
  Open("a\tb\nsame\n", "c\nsame\n");
  EXPECT_EQ(Doc.ClipboardText({0, 1}, 1), "a\tb\r\nsame\r\n");
  EXPECT_EQ(Doc.ClipboardText({0}, 2), "c\r\n");
  // Choices 1 and 2 copy the left or right side; 3 puts both on one line with a tab between them,
  // so the tab inside "a\tb" becomes a space. Lines end in CR LF although the files use LF.
  EXPECT_EQ(Doc.ClipboardText({0}, 3), "a b\tc\r\n");
  EXPECT_TRUE(Doc.Items().AnyDifferent({0, 1}));
  EXPECT_FALSE(Doc.Items().AnyDifferent({1}));
}

// More than 32,767 lines: every row is listed and the one difference is found.
TEST_F(ViewerDocumentTest, LongSidesAreListedWhole) {
  std::vector<std::string> right = Numbered("l", 40000);
  right[38999] = "changed";
  Open(JoinLines(Numbered("l", 40000)), JoinLines(right));
  EXPECT_TRUE(Doc.Comparison().Complete);
  EXPECT_TRUE(Doc.Items().Complete());
  EXPECT_EQ(Doc.Items().Count(), 40000);
  EXPECT_EQ(Doc.Items().Sections(), 1);
  EXPECT_TRUE(Doc.AnyEditable());
}

// A progress window whose user cancels at the first percent.
class CancellingProgress : public test::RecordingProgress {
 public:
  void SetItem(const std::string& item) override {
    // The base class is called first so that the cancelling percent is still recorded.
    RecordingProgress::SetItem(item);
    if (item == "1% complete") CancelRequested = true;
  }
};

TEST_F(ViewerDocumentTest, LongListsShowProgressAndCanBeCancelled) {
  CancellingProgress progress;
  // Set before Open, because the listing at the end of Open is what reports progress and gets
  // cancelled.
  Platform().Progress = &progress;
  Open(JoinLines(Numbered("l", 2100)), JoinLines(Numbered("l", 2100)));
  EXPECT_EQ(progress.Caption, "Formatting Text for Display...");
  EXPECT_FALSE(progress.Visible);
  EXPECT_LT(Doc.Items().Count(), 2100);
  EXPECT_FALSE(Doc.AnyEditable());
  EXPECT_FALSE(Doc.Items().Complete());  // a list cut short is never shown as a match
  // The flag lies outside the fixture and is still true from the cancel, so it is cleared here to
  // keep it from cutting short a later listing.
  CancelRequested = false;
}

TEST_F(ViewerDocumentTest, ChangedFileTimesAreTaken) {
  Open("a\n", "b\n");
  EXPECT_FALSE(Doc.TakeChangedFileTimes());
  // The content stays "b\n" and only the time differs, so it is the time that is noticed. Taking
  // it makes it the new reference, and the next call returns false.
  Tree.Add({"right.txt", "b\n", test::LocalTime(2001, 1, 1, 12, 0, 0)});  // touched on disk
  EXPECT_TRUE(Doc.TakeChangedFileTimes());
  EXPECT_FALSE(Doc.TakeChangedFileTimes());
}

}  // namespace
}  // namespace duovex
