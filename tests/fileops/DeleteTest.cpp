// Deleting rows on the chosen sides: the side choice, folder and read-only questions, links,
// refusals that keep a folder, and the rows left afterwards.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <functional>

#include "FileOpsTestSupport.h"
#include "fileops/DeleteFiles.h"
#include "folders/EntryPaths.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// The fixture's script, with an action run as each question is asked: a change made to the tree
// in the middle of a delete.
class THookedPrompter : public TPrompter {
 public:
  explicit THookedPrompter(TScriptedMessages& script) : Script(script) {}
  using TPrompter::Ask;
  int Ask(TMessage& message) override {
    if (OnAsk) OnAsk(message);
    return Script.Ask(message);
  }
  TScriptedMessages& Script;
  std::function<void(const TMessage&)> OnAsk;
};

// Replaces what is at path by a symbolic link to target.
void SwapForLink(const std::string& path, const std::string& target) {
  std::filesystem::remove_all(path);
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
}

// Answers the side choice with the sides ("1", "2" or "3").
void ChooseSides(TScriptedMessages& script, const std::string& sides) {
  // The answer is queued, so this has to run before DeleteSelection and ahead of the answers to
  // any later questions.
  script.AnswerWithText(mrYes, sides);
}

// Each question is answered with No, so no file goes and the same two trees serve every case.
// Fields counts entries per side, not rows: "pair" and "l1" give 2 on the left and 1 on the right.
// Input is the side chosen at the start, "0" when both sides hold something and the user has to
// pick.
TEST_F(FileOpsTest, TheSideChoiceOpensWithTheCountsAndTheOnlySide) {
  struct Case {
    const char* what;
    V selected;
    V fields;
    std::string checked;
    std::string prompt;
  } cases[] = {
      {"one left-only row",
       {"l1"},
       {"1", "0"},
       "1",
       "Are you sure you want to delete these 1 items?"},
      {"right-only rows",
       {"r1", "r2"},
       {"0", "2"},
       "2",
       "Are you sure you want to delete these 2 items?"},
      {"a pair and a left row",
       {"pair", "l1"},
       {"2", "1"},
       "0",
       "Select side to delete items from"},
  };
  Left.Add({"l1", "1"});
  Left.Add({"pair", "1"});
  Right.Add({"pair", "1"});
  Right.Add({"r1", "1"});
  Right.Add({"r2", "1"});
  Start();
  for (const Case& c : cases) {
    Select(c.selected);
    Script.Asked.clear();
    Script.Answer(mrNo);
    // False means the side choice was declined. Once it is accepted the result is true, even if a
    // later question is cancelled or a file can't be deleted.
    EXPECT_FALSE(DeleteSelection(List)) << c.what;
    ASSERT_EQ(Script.Asked.size(), 1u);
    const TMessage& m = Script.Asked[0];
    EXPECT_EQ(m.Dialog, "TDeleteConfirm");
    EXPECT_EQ(m.Fields, c.fields) << c.what;
    EXPECT_EQ(m.Input, c.checked) << c.what;
    EXPECT_EQ(m.Text, c.prompt) << c.what;
  }
  EXPECT_TRUE(Left.Exists("l1") && Right.Exists("r1"));
}

TEST_F(FileOpsTest, DeletingBothSidesRemovesTheRowOneSideLeavesAnOrphan) {
  for (const char* name : {"both", "left", "right"}) {
    Left.Add({name, "x"});
    Right.Add({name, "x"});
  }
  Left.Add({"untouched", "x"});
  Start();
  struct Case {
    const char* row;
    const char* sides;
    uint8_t status;  // of the row left, if any
  } cases[] = {{"both", "3", 0}, {"left", "1", psRightOnly}, {"right", "2", psLeftOnly}};
  for (const Case& c : cases) {
    Select({c.row});
    ChooseSides(Script, c.sides);
    EXPECT_TRUE(DeleteSelection(List)) << c.row;
    // "3" differs from both "1" and "2", so it sets both flags, while "1" gives leftGone true and
    // rightGone false.
    bool leftGone = std::string(c.sides) != "2", rightGone = std::string(c.sides) != "1";
    EXPECT_EQ(Left.Exists(c.row), !leftGone) << c.row;
    EXPECT_EQ(Right.Exists(c.row), !rightGone) << c.row;
    TEntryCompare* row = RowNamed(c.row);
    if (leftGone && rightGone) {
      EXPECT_FALSE(row) << c.row;
    } else {
      ASSERT_TRUE(row) << c.row;
      EXPECT_EQ(row->Status, c.status) << c.row;
      // The remaining row loses its selection, so a next operation on the selection does not take
      // in the other side's entry.
      EXPECT_FALSE(List.Selected(row->DisplayIndex));
    }
    ExpectListConsistent();
  }
  // Asked is not cleared in the loop, so three messages for three cases means one side choice each
  // and no failure message.
  EXPECT_EQ(Script.Asked.size(), 3u);
  EXPECT_EQ(Progress.Caption, "Deleting...");
  EXPECT_TRUE(Left.Exists("untouched"));
}

TEST_F(FileOpsTest, WithOneFolderOnBothSidesEachFileIsDeletedOnce) {
  Left.Add({"a", "x"});
  Left.Add({"b", "x"});
  // Both bases are the same folder, so each row pairs a file with itself and the choice "3" names
  // every path twice.
  ComparisonTree.SetBaseFolders(Left.Root(), Left.Root());
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"a", "b"});
  ChooseSides(Script, "3");
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_EQ(Texts(), V{"TDeleteConfirm"});  // no "Could not delete" for a second time
  EXPECT_FALSE(Left.Exists("a") || Left.Exists("b"));
  EXPECT_TRUE(Shown().empty());
}

// Five messages are expected: the side choice, one folder question and three read-only questions.
// The subfolders "sub" and "deep" bring no question of their own, and Yes to all for folders does
// not carry over to read-only files.
TEST_F(FileOpsTest, AFolderIsAskedForOnceAndEachReadOnlyFileInside) {
  Left.Add({"one/sub/deep/f", "x"});
  Left.Add({"one/ro1", "x", 0, true});
  Left.Add({"one/sub/ro2", "x", 0, true});
  Left.Add({"two/ro3", "x", 0, true});
  Start();
  Select({"one", "two"});
  ChooseSides(Script, "1");
  Script.Answer(mrYesToAll);  // folder "one": no question for "two"
  Script.Answer(mrYes);       // ro1
  Script.Answer(mrYes);       // sub/ro2
  Script.Answer(mrYes);       // two/ro3: still asked
  EXPECT_TRUE(DeleteSelection(List));
  ASSERT_EQ(Script.Asked.size(), 5u);
  EXPECT_EQ(Script.Asked[1].Caption, "Confirm Delete Folder");
  EXPECT_EQ(Script.Asked[1].Fields, V{Left.Path("one")});
  EXPECT_EQ(Script.Asked[1].Text, "and ALL ITS CONTENTS will be removed.\r\rAre you sure?");
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(Script.Asked[i].Caption, "Confirm Delete Readonly");
    EXPECT_EQ(Script.Asked[i].Text, "is READONLY.\r\rDelete anyway?");
  }
  EXPECT_EQ(Script.Asked[4].Fields, V{Left.Path("two/ro3")});
  EXPECT_FALSE(Left.Exists("one") || Left.Exists("two"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Script.Unexpected, 0);
}

TEST_F(FileOpsTest, AReadOnlyFolderGetsBothQuestions) {
  Left.Add({"rodir/f", "x"});
  // The mode changes only after "f" is in place, because an ordinary user can't add entries to a
  // folder without its write bit. For the same reason the folder has to become writable again
  // before "f" can be removed from it.
  chmod(Left.Path("rodir").c_str(), 0555);
  Start();
  Select({"rodir"});
  ChooseSides(Script, "1");
  Script.Answer(mrYes);
  Script.Answer(mrYes);
  EXPECT_TRUE(DeleteSelection(List));
  ASSERT_EQ(Script.Asked.size(), 3u);
  EXPECT_EQ(Script.Asked[1].Caption, "Confirm Delete Folder");
  EXPECT_EQ(Script.Asked[2].Caption, "Confirm Delete Readonly");
  EXPECT_FALSE(Left.Exists("rodir"));
}

// Subfolders are emptied before the files beside them, which decides what is left. In the first
// case "sub" and "a" go, "ro" stays, and "dir" can't be removed; this is the row's own folder, so
// "next" is still deleted. In the second case "sub" can't be removed because of ".hidden", and the
// batch stops there with both "dir/a" and "next" still in place.
TEST_F(FileOpsTest, AFolderHoldingWhatWasNotAgreedToStays) {
  struct Case {
    const char* what;
    std::function<void(TempTree&)> fill;
    V answers;  // after the side choice and the folder question
    V kept;
    std::string refusedFolder;  // the folder that stays with the message
    bool insideFailure;         // the failure was a subfolder's: the batch ends
  } cases[] = {
      {"a refused read-only file",
       [](TempTree& t) {
         t.Add({"dir/ro", "x", 0, true});
         t.Add({"dir/sub/plain", "x"});
       },  // the subfolder goes, then "a"; "ro" stays
       {"no"},
       {"dir/ro"},
       "dir",
       false},
      {"a hidden file that is not listed",
       [](TempTree& t) {
         t.Add({"dir/sub/.hidden", "x"});
       },
       {},
       {"dir/sub/.hidden", "dir/a"},
       "dir/sub",
       true},
  };
  for (const Case& c : cases) {
    TempTree left, right;
    left.Add({"dir/a", "x"});
    c.fill(left);
    left.Add({"next", "x"});
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Select({"dir", "next"});
    Script.Asked.clear();
    ChooseSides(Script, "1");
    Script.Answer(mrYes);
    for (const std::string& a : c.answers) Script.Answer(a == "no" ? mrNo : mrYes);
    EXPECT_TRUE(DeleteSelection(List)) << c.what;
    ASSERT_FALSE(Script.Asked.empty());
    // The first case shows four messages, with its read-only question, and the second three. The
    // warning comes last in both, so it is taken from the end.
    const TMessage& last = Script.Asked.back();
    EXPECT_EQ(last.Text, "Cannot remove folder " + left.Path(c.refusedFolder)) << c.what;
    EXPECT_EQ(last.Kind, mkWarning);
    for (const std::string& k : c.kept) EXPECT_TRUE(left.Exists(k)) << c.what << ": " << k;
    EXPECT_TRUE(RowNamed("dir")) << c.what;
    // A failure inside a folder being deleted ends the batch; the row's own folder does not.
    EXPECT_EQ(left.Exists("next"), c.insideFailure) << c.what;
  }
}

// A link can be met in two places, as a selected row or inside a folder being emptied, and both
// are covered. The targets live in a tree of their own, so reading them afterwards shows whether a
// delete went through a link.
TEST_F(FileOpsTest, LinksAreRemovedNeverWhatTheyPointTo) {
  TempTree outside({{"target/keep", "x"}, {"file", "x"}});
  Left.Add({"dir/plain", "x"});
  ASSERT_EQ(symlink(outside.Path("target").c_str(), Left.Path("dir/inner-link").c_str()), 0);
  ASSERT_EQ(symlink(outside.Path("target").c_str(), Left.Path("folder-link").c_str()), 0);
  ASSERT_EQ(symlink(outside.Path("file").c_str(), Left.Path("file-link").c_str()), 0);
  Start();
  Select({"dir", "folder-link", "file-link"});
  ChooseSides(Script, "1");
  Script.Answer(mrYesToAll);
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_FALSE(Left.Exists("dir") || Left.Exists("folder-link") || Left.Exists("file-link"));
  EXPECT_EQ(outside.Read("target/keep"), "x");
  EXPECT_EQ(outside.Read("file"), "x");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FileOpsTest, AFileInUseStaysAndKeepsItsRow) {
  Left.Add({"prog", ""});
  {
    // The inner block closes both streams before the program is started. A file still open for
    // writing can't be executed, and unflushed bytes would leave the copy incomplete.
    std::ifstream in("/bin/sleep", std::ios::binary);
    std::ofstream out(Left.Path("prog"), std::ios::binary);
    out << in.rdbuf();
  }
  chmod(Left.Path("prog").c_str(), 0755);
  Left.Add({"other", "x"});
  Start();
  pid_t pid;
  std::string path = Left.Path("prog");
  // The argument list has to end with a null pointer. The sleep of 30 seconds outlasts the delete
  // but ends by itself if the test dies before the kill.
  char* argv[] = {path.data(), const_cast<char*>("30"), nullptr};
  ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, nullptr), 0);
  usleep(100000);
  Select({"prog", "other"});
  ChooseSides(Script, "1");
  EXPECT_TRUE(DeleteSelection(List));
  // The child is killed and reaped before the checks, because a failing ASSERT returns from the
  // test and would leave it running.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Texts(), (V{"TDeleteConfirm", "Could not delete " + path}));
  EXPECT_EQ(Script.Asked[1].Kind, mkError);
  EXPECT_TRUE(Left.Exists("prog"));
  ASSERT_TRUE(RowNamed("prog"));
  EXPECT_TRUE(RowNamed("prog")->Left);
  // The failure of a selected row's own file does not end the batch.
  EXPECT_FALSE(Left.Exists("other"));
}

// Cancel differs from No in reach: it also drops the rows not yet handled, so "b" stays although
// no question was asked about it.
TEST_F(FileOpsTest, CancelAtAFolderQuestionEndsTheBatch) {
  Left.Add({"a/x", "x"});
  Left.Add({"b", "x"});
  Start();
  Select({"a", "b"});
  ChooseSides(Script, "1");
  Script.Answer(mrCancel);
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_TRUE(Left.Exists("a/x") && Left.Exists("b"));
  // A row the batch never reached keeps its selection, unlike a row whose chosen side was deleted.
  EXPECT_TRUE(List.Selected(RowNamed("b")->DisplayIndex));
}

TEST_F(FileOpsTest, AnEntrySwappedForALinkAfterTheListingIsNamedAndWhatItPointsToStays) {
  // The rows are listed, then entries change into links to places outside the tree: a folder
  // row, a file row and the folder holding a file row. None is followed, each is named once at
  // the end, and the rest of the batch is deleted.
  TempTree outside({{"doc/README", "outside"}, {"doc/f", "outside f"}, {"etc/shadow", "secret"}});
  Left.Add({"docs/a", "a"});
  Left.Add({"key.txt", "mine"});
  Left.Add({"tree/inner/f", "f"});
  Left.Add({"z.txt", "z"});
  Start();
  Expand("tree");
  Expand("inner");
  Select({"docs", "key.txt", "f", "z.txt"});
  SwapForLink(Left.Path("docs"), outside.Path("doc"));
  SwapForLink(Left.Path("key.txt"), outside.Path("etc/shadow"));
  SwapForLink(Left.Path("tree/inner"), outside.Path("doc"));
  ChooseSides(Script, "1");
  Script.Answer(mrYes);  // the folder question for "docs"
  Script.Answer(mrOk);   // the summary
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_EQ(Texts().back(), "3 files not deleted:\r" + Left.Path("docs") +
                                " (changed since it was listed)\r" + Left.Path("tree/inner/f") +
                                " (changed since it was listed)\r" + Left.Path("key.txt") +
                                " (changed since it was listed)");
  EXPECT_EQ(Script.Asked.back().Kind, mkWarning);
  EXPECT_EQ(outside.Read("doc/README"), "outside");
  EXPECT_EQ(outside.Read("doc/f"), "outside f");
  EXPECT_EQ(outside.Read("etc/shadow"), "secret");
  EXPECT_FALSE(Left.Exists("z.txt"));
  ASSERT_TRUE(RowNamed("docs") && RowNamed("key.txt"));
  EXPECT_TRUE(RowNamed("docs")->Left && RowNamed("key.txt")->Left);
  EXPECT_EQ(Script.Unexpected, 0);
}

TEST_F(FileOpsTest, WhatChangesInsideAFolderWhileItIsDeletedIsNeverFollowed) {
  // "dir" is listed when its delete begins; at the read-only question for a file in its first
  // subfolder, a later subfolder and a file still to come turn into links to outside the tree.
  // The two are named, "dir" stays for them, everything else in it goes and the batch goes on.
  TempTree outside({{"home/.ssh/id_rsa", "key"}, {"notes", "notes"}});
  Left.Add({"dir/a/ro", "x", 0, true});
  Left.Add({"dir/b/inner", "x"});
  Left.Add({"dir/c/plain", "x"});
  Left.Add({"dir/y.txt", "y"});
  Left.Add({"next", "x"});
  Start();
  Select({"dir", "next"});
  THookedPrompter prompter(Script);
  prompter.OnAsk = [&](const TMessage& m) {
    if (m.Caption != "Confirm Delete Readonly") return;
    SwapForLink(Left.Path("dir/b"), outside.Path("home"));
    SwapForLink(Left.Path("dir/y.txt"), outside.Path("notes"));
  };
  ChooseSides(Script, "1");
  Script.Answer(mrYes);  // the folder question
  Script.Answer(mrYes);  // dir/a/ro
  Script.Answer(mrOk);   // the summary
  EXPECT_TRUE(DeleteSelection(List, prompter));
  EXPECT_EQ(Texts().back(), "2 files not deleted:\r" + Left.Path("dir/b") +
                                " (changed since it was listed)\r" + Left.Path("dir/y.txt") +
                                " (changed since it was listed)");
  EXPECT_EQ(outside.Read("home/.ssh/id_rsa"), "key");
  EXPECT_EQ(outside.Read("notes"), "notes");
  EXPECT_FALSE(Left.Exists("dir/a") || Left.Exists("dir/c") || Left.Exists("next"));
  EXPECT_TRUE(Left.Exists("dir"));
  EXPECT_EQ(Script.Asked.size(), 4u);  // no "Cannot remove folder" for the folder that stays
  EXPECT_EQ(Script.Unexpected, 0);
}

TEST_F(FileOpsTest, ABaseFolderThatIsALinkIsDeletedIn) {
  // Only the base folder is opened by its path, its link followed; the walk starts there.
  TempTree holder;
  Left.Add({"dir/sub/f", "x"});
  Left.Add({"file", "x"});
  ASSERT_EQ(symlink(Left.Root().c_str(), holder.Path("base").c_str()), 0);
  ComparisonTree.SetBaseFolders(holder.Path("base"), Right.Root());
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"dir", "file"});
  ChooseSides(Script, "1");
  Script.Answer(mrYes);
  EXPECT_TRUE(DeleteSelection(List));
  EXPECT_EQ(Texts().size(), 2u);  // the side choice and the folder question only
  EXPECT_FALSE(Left.Exists("dir") || Left.Exists("file"));
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace duovex::test
