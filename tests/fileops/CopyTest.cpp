// Copying rows between the sides: questions, to-all answers, backups, folder creation, failures.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>

#include <fstream>

#include "FileOpsTestSupport.h"
#include "fileops/CopyFiles.h"
#include "fileops/Synchronize.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/FolderListing.h"
#include "platform/SmallDisk.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

const std::time_t Older = LocalTime(2020, 1, 1, 10, 0, 0);
const std::time_t Newer = LocalTime(2021, 6, 1, 10, 0, 0);

std::time_t MTime(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mtime;
}

// directory_iterator has no fixed order, so the names are sorted by byte value: capitals come
// before small letters, and '.' before '~', which puts NAME.TXT ahead of NAME~. Hidden files and
// folders are included, but not what the folders hold, so an exact match also shows that no stray
// file lies at the top.
V Names(const std::string& folder) {
  V names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileOpsTest, NothingIsCopiedToTheSameFolderOrWithoutAQualifyingRow) {
  Left.Add({"a", "1"});
  Right.Add({"r", "1"});
  ComparisonTree.SetBaseFolders(Left.Root(), Left.Root());
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"a"});
  EXPECT_FALSE(CopySelection(List, sdLeft, Options));
  Start();
  EXPECT_FALSE(CopySelection(List, sdLeft, Options));  // nothing selected
  Select({"r"});
  EXPECT_FALSE(CopySelection(List, sdLeft, Options));  // no entry on the source side
  EXPECT_EQ(Texts(), (V{"Can't copy to same folder", "No files selected", "No files selected"}));
  for (const TMessage& m : Script.Asked) EXPECT_EQ(m.Kind, mkWarning);
  EXPECT_EQ(Names(Left.Root()), V{"a"});
  EXPECT_EQ(Names(Right.Root()), V{"r"});
}

TEST_F(FileOpsTest, AFolderIsNeverCopiedIntoItselfNorIntoAFolderThatHoldsIt) {
  // Each case names the bases (relative to one tree), the side copied from and the row; the copy
  // is refused before anything is made, with the reason, and the tree stays as it was. A file
  // reached through a linked base is the same file on both sides.
  struct Case {
    const char* what;
    const char* left;
    const char* right;
    TSide from;
    const char* text;
    const char* row = "sub";
  } cases[] = {
      {"target inside the source", "", "sub", sdLeft, "into itself"},
      {"the same from the right", "sub", "", sdRight, "into itself"},
      {"source inside the target", "sub", "", sdLeft, "into a folder that holds it"},
      {"through a linked base", "", "link", sdLeft, "into itself"},
      {"a file through a linked base", "sub", "link", sdLeft, "onto itself", "g"},
  };
  for (const Case& c : cases) {
    TempTree tree({{"sub/sub/f", "f"}, {"sub/g", "g"}});
    symlink(tree.Path("sub").c_str(), tree.Path("link").c_str());
    std::string left = *c.left ? tree.Path(c.left) : tree.Root();
    std::string right = *c.right ? tree.Path(c.right) : tree.Root();
    ComparisonTree.SetBaseFolders(left, right);
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Script.Asked.clear();
    Select({c.row});
    EXPECT_TRUE(CopySelection(List, c.from, Options)) << c.what;
    ASSERT_EQ(Script.Asked.size(), 1u) << c.what;
    EXPECT_NE(Script.Asked[0].Text.find(c.text), std::string::npos) << Script.Asked[0].Text;
    EXPECT_EQ(Names(tree.Path("sub")), (V{"g", "sub"})) << c.what;
    EXPECT_EQ(Names(tree.Path("sub/sub")), V{"f"}) << c.what;
    EXPECT_EQ(tree.Read("sub/g"), "g") << c.what;
  }
}

TEST_F(FileOpsTest, CopyQuestionThenACopyThatMatches) {
  Left.Add({"a", "one", Older});
  Left.Add({"b", "two", Newer});
  Start();
  Select({"a", "b"});
  Options.ConfirmCopy = true;
  Script.Answer(mrCancel);
  EXPECT_FALSE(CopySelection(List, sdLeft, Options));
  ASSERT_EQ(Script.Asked.size(), 1u);
  EXPECT_EQ(Script.Asked[0].Text, "Copy 2 items\r\rfrom " + Left.Root() + "\rto " + Right.Root());
  EXPECT_EQ(Script.Asked[0].Kind, mkConfirmation);
  EXPECT_EQ(Script.Asked[0].Buttons, unsigned(mbOK | mbCancel));
  EXPECT_FALSE(Right.Exists("a"));

  Script.Answer(mrOk);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Right.Read("a"), "one");
  EXPECT_EQ(MTime(Right.Path("b")), Newer);
  for (const char* name : {"a", "b"}) {
    TEntryCompare* row = RowNamed(name);
    ASSERT_TRUE(row && row->Right) << name;
    EXPECT_EQ(row->Status, psMatch) << name;
  }
  EXPECT_EQ(Progress.Caption, "Copying...");
  EXPECT_FALSE(Progress.Visible);
  EXPECT_EQ(Script.Unexpected, 0);
  ExpectListConsistent();
}

TEST_F(FileOpsTest, BackupKeepsOneGenerationUnderANameOfItsOwn) {
  struct Case {
    const char* name;
    const char* backup;
  } cases[] = {{"NAME.TXT", "NAME.~TXT"},
               {"NAME.C", "NAME.~C"},
               {"NAME", "NAME~"},
               {"a.js", "a.~js"},
               {"a.json", "a.~json"}};
  V names;
  for (const Case& c : cases) {
    Left.Add({c.name, "new", Newer});
    Right.Add({c.name, std::string("old ") + c.name, Older});
    names.push_back(c.name);
  }
  // An earlier backup already has the name for NAME.TXT. It must be replaced by the target's last
  // content, which is why the loop below expects "old NAME.TXT" there and the folder ends with ten
  // names, not eleven.
  Right.Add({"NAME.~TXT", "earlier backup"});
  Start();
  Select(names);
  Options.MakeBackups = true;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  for (const Case& c : cases) {
    EXPECT_EQ(Right.Read(c.name), "new") << c.name;
    EXPECT_EQ(Right.Read(c.backup), std::string("old ") + c.name) << c.name;
  }
  EXPECT_TRUE(Script.Asked.empty());
  // Nothing but the targets and their backups: no temporary files stay behind.
  EXPECT_EQ(Names(Right.Root()), (V{"NAME", "NAME.C", "NAME.TXT", "NAME.~C", "NAME.~TXT", "NAME~",
                                    "a.js", "a.json", "a.~js", "a.~json"}));
}

TEST_F(FileOpsTest, ReadOnlyIsCarriedOverAndAskedAboutForTheBatch) {
  Left.Add({"ro-source", "s", Newer, true});
  Left.Add({"over-ro", "new", Newer});
  Left.Add({"skip-ro", "new", Newer});
  Right.Add({"over-ro", "old", Older, true});
  Right.Add({"skip-ro", "old", Older, true});
  Start();
  Select({"ro-source", "over-ro", "skip-ro"});
  // Yes goes to over-ro and No to skip-ro, because rows are handled in list order. ro-source has
  // no target yet, so it uses up no answer.
  Script.Answer(mrYes);
  Script.Answer(mrNo);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), (V{"Target file is ReadOnly\r" + Right.Path("over-ro") + "\r\rCopy anyway?",
                        "Target file is ReadOnly\r" + Right.Path("skip-ro") + "\r\rCopy anyway?"}));
  EXPECT_EQ(Script.Asked[0].Kind, mkWarning);
  EXPECT_EQ(Script.Asked[0].Buttons, unsigned(mbYes | mbNo | mbCancel | mbAll));
  EXPECT_TRUE(ReadOnly(Right.Path("ro-source")));
  EXPECT_EQ(Right.Read("over-ro"), "new");
  // The target takes the read-only state of its source, in both directions: ro-source arrives
  // read-only and over-ro becomes writable.
  EXPECT_FALSE(ReadOnly(Right.Path("over-ro")));
  EXPECT_EQ(Right.Read("skip-ro"), "old");
  EXPECT_TRUE(ReadOnly(Right.Path("skip-ro")));

  // "&All" answers the rest of this batch; the next batch asks again; with ConfirmReadonly off
  // nobody is asked.
  Right.Add({"a", "old", Older, true});
  Right.Add({"b", "old", Older, true});
  Left.Add({"a", "new", Newer});
  Left.Add({"b", "new", Newer});
  // The permissions are set back first because a copy leaves these targets writable, and the next
  // batch would then have nothing to ask about. Returns how many messages the batch showed: 1 when
  // All answers for both files, 0 when the question is turned off.
  auto batch = [&](const TCopyOptions& options) {
    chmod(Right.Path("a").c_str(), 0444);
    chmod(Right.Path("b").c_str(), 0444);
    Script.Asked.clear();
    Start();
    Select({"a", "b"});
    CopySelection(List, sdLeft, options);
    return Script.Asked.size();
  };
  Script.Answer(mrAll);
  EXPECT_EQ(batch(Options), 1u);
  Script.Answer(mrAll);
  EXPECT_EQ(batch(Options), 1u);
  TCopyOptions quiet = Options;
  quiet.ConfirmReadonly = false;
  EXPECT_EQ(batch(quiet), 0u);
  EXPECT_EQ(Right.Read("b"), "new");
  EXPECT_EQ(Script.Unexpected, 0);
}

TEST_F(FileOpsTest, OlderSourcesAskAndToAllAnswersHoldForOneBatch) {
  for (const char* name : {"a", "b", "c"}) {
    Left.Add({name, "older source", Older});
    Right.Add({name, "newer target", Newer});
  }
  Left.Add({"d", "newer source", Newer});
  Right.Add({"d", "older target", Older});
  Start();
  Select({"a", "b", "c", "d"});
  // Asked at a, this answer also covers b and c, so one question stands for three older sources. d
  // is newer than its target and is copied regardless: No to all refuses older sources, it does
  // not end the batch.
  Script.Answer(mrNoToAll);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  ASSERT_EQ(Texts(), V{"TCopyWarning"});
  EXPECT_EQ(Script.Asked[0].Fields, (V{Right.Path("a"), FileTimeText(PackedTimeOf(Newer)),
                                       Left.Path("a"), FileTimeText(PackedTimeOf(Older))}));
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Right.Read(name), "newer target") << name;
  EXPECT_EQ(Right.Read("d"), "newer source");

  // A new batch asks again; "Yes to &All" then replaces the rest without asking.
  Script.Asked.clear();
  Start();
  Select({"a", "b", "c"});
  // Yes holds for a alone; Yes to all, given at b, covers c too. That makes two questions for
  // three files.
  Script.Answer(mrYes);
  Script.Answer(mrYesToAll);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), (V{"TCopyWarning", "TCopyWarning"}));
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Right.Read(name), "older source") << name;
}

TEST_F(FileOpsTest, AtLeastTwoSecondsApartHoldsForTheOlderQuestionAndSynchronize) {
  // Times at most 2 s apart are equal under the rule: the copy does not call such a source
  // older, and synchronize does not call it newer; 3 s apart still count.
  const std::time_t base = LocalTime(2020, 1, 1, 10, 0, 0);
  Left.Add({"near-older", "source", base});
  Right.Add({"near-older", "target", base + 2});
  Left.Add({"far-older", "source", base});
  Right.Add({"far-older", "target", base + 4});
  Left.Add({"near-newer", "source", base + 2});
  Right.Add({"near-newer", "target", base});
  Left.Add({"far-newer", "source", base + 4});
  Right.Add({"far-newer", "target", base});
  for (uint32_t flags : {uint32_t{fcTimestamp}, uint32_t{fcTimestamp | fcTimeTolerance}}) {
    const bool tolerant = flags & fcTimeTolerance;
    SetRules(flags);
    Start();
    Select({"near-older", "far-older"});
    Script.Asked.clear();
    for (int i = tolerant ? 1 : 2; i > 0; --i) Script.Answer(mrNo);
    EXPECT_TRUE(CopySelection(List, sdLeft, Options));
    V asked;
    for (const TMessage& m : Script.Asked) asked.push_back(m.Fields.at(0));
    EXPECT_EQ(asked, tolerant ? V{Right.Path("far-older")}
                              : (V{Right.Path("far-older"), Right.Path("near-older")}));

    Right.Add({"near-older", "target", base + 2});
    Start();
    Script.Asked.clear();
    Script.Answer(mrOk);
    EXPECT_TRUE(SynchronizeSides(List, sdLeft, Options));
    EXPECT_EQ(Script.Asked[0].Text.rfind(tolerant ? "Copy 1 item" : "Copy 2 items", 0), 0u)
        << Script.Asked[0].Text;
    EXPECT_EQ(Right.Read("far-newer"), "source");
    EXPECT_EQ(Right.Read("near-newer"), tolerant ? "target" : "source");
    Right.Add({"near-newer", "target", base});
    Right.Add({"far-newer", "target", base});
  }
}

// A same-size pair half a second apart within one 2-second step: by default the left one is newer,
// so copying the right one over it asks, synchronizing copies it, and the copy keeps the exact
// time and matches; with "at least 2 seconds apart" the two match and nothing is synchronized.
TEST_F(FileOpsTest, HalfASecondApartIsNewerUnlessTwoSecondsApartIsOn) {
  const std::time_t base = LocalTime(2020, 1, 1, 10, 0, 0);
  auto setTime = [base](const std::string& path, long nanoseconds) {
    const struct timespec times[2] = {{base, nanoseconds}, {base, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  for (bool tolerant : {false, true}) {
    SCOPED_TRACE(tolerant);
    Left.Add({"f", "left"});
    Right.Add({"f", "rite"});
    setTime(Left.Path("f"), 700000000);
    setTime(Right.Path("f"), 200000000);
    SetRules(fcSize | fcTimestamp | (tolerant ? fcTimeTolerance : 0u));
    Start();
    TEntryCompare* row = RowNamed("f");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Status, tolerant ? psMatch : psMismatch);
    EXPECT_EQ(TimeRelation(*row), tolerant ? toEqual : toLeftNewer);
    EXPECT_EQ(FileTimeText(row->Left->Time), FileTimeText(row->Right->Time));  // the texts agree
    Script.Asked.clear();
    if (tolerant) {
      EXPECT_FALSE(SynchronizeSides(List, sdLeft, Options));
      EXPECT_EQ(Texts(), V{"No files to sync"});
      continue;
    }
    Select({"f"});
    Script.Answer(mrNo);
    EXPECT_TRUE(CopySelection(List, sdRight, Options));  // the older right one over the left
    EXPECT_EQ(Script.Asked.size(), 1u);
    EXPECT_EQ(Left.Read("f"), "left");

    Start();
    Script.Answer(mrOk);
    EXPECT_TRUE(SynchronizeSides(List, sdLeft, Options));
    EXPECT_EQ(Right.Read("f"), "left");
    ASSERT_TRUE(RowNamed("f") && RowNamed("f")->Right);
    EXPECT_EQ(RowNamed("f")->Status, psMatch);  // re-read to the nanosecond after the copy
  }
}

// With the right side an hour ahead, a copy to the right gets a disk time an hour earlier, so it
// shows its source's time and matches; synchronizing back then finds nothing to copy.
TEST_F(FileOpsTest, WithATimeZoneOffsetACopyMatchesAndSynchronizeSettles) {
  for (int rightZone : {1, -3}) {
    SCOPED_TRACE(rightZone);
    CurrentSession.RightTimeZone = static_cast<int16_t>(rightZone);
    Left.Add({"a", "one", Newer});
    Left.Add({"b", "two", Newer});
    Right.Add({"b", "old", Older});
    Start();
    Options.ConfirmCopy = false;
    Script.Asked.clear();
    EXPECT_TRUE(SynchronizeSides(List, sdLeft, Options));
    for (const char* name : {"a", "b"}) {
      EXPECT_EQ(MTime(Right.Path(name)), Newer - rightZone * 3600) << name;
      TEntryCompare* row = RowNamed(name);
      ASSERT_TRUE(row && row->Right) << name;
      EXPECT_EQ(row->Status, psMatch) << name;
    }
    Start();
    Script.Asked.clear();
    EXPECT_FALSE(SynchronizeSides(List, sdRight, Options));
    ASSERT_EQ(Script.Asked.size(), 1u);
    EXPECT_EQ(Script.Asked[0].Text, "No files to sync");
    EXPECT_EQ(Right.Read("b"), "two");
    std::filesystem::remove(Right.Path("a"));
  }
}

TEST_F(FileOpsTest, CancelOfAQuestionEndsTheBatch) {
  struct Case {
    const char* what;
    int answer;
    bool readOnlyTarget;
  } cases[] = {{"replace-older question", mrCancel, false}, {"read-only question", mrCancel, true}};
  for (const Case& c : cases) {
    TempTree left, right;
    left.Add({"a", "new", Older});
    left.Add({"b", "new", Newer});
    right.Add({"a", "old", Newer, c.readOnlyTarget});
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Select({"a", "b"});
    Script.Answer(c.answer);
    EXPECT_TRUE(CopySelection(List, sdLeft, Options)) << c.what;
    EXPECT_EQ(right.Read("a"), "old") << c.what;
    // b has no target and would be copied without a question, so its absence shows that Cancel
    // ended the batch and did not just skip a.
    EXPECT_FALSE(right.Exists("b")) << c.what;
    Script.Asked.clear();
  }
}

TEST_F(FileOpsTest, AFolderWithoutItsCounterpartParentAsksOnce) {
  Left.Add({"sub/inner/f.txt", "f"});
  Left.Add({"sub/inner/deeper/g.txt", "g"});
  Left.Add({"sub/inner/deeper/h.pas", "h"});
  ComparisonTree.FileMasks.Clear();
  ComparisonTree.FileMasks.Add("*.pas");
  Start();
  Expand("sub");
  Select({"inner"});
  // One answer is enough: sub is the missing parent and is asked about, while inner and deeper
  // belong to the copied row and are created without a question.
  Script.Answer(mrYes);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"Create folder?\r" + Right.Path("sub/")});
  EXPECT_EQ(Script.Asked[0].Kind, mkConfirmation);
  EXPECT_EQ(Script.Asked[0].Buttons, unsigned(mbYes | mbNo | mbCancel | mbAll));
  // Files inside a copied folder are copied whatever the masks say.
  EXPECT_EQ(Right.Read("sub/inner/f.txt"), "f");
  EXPECT_EQ(Right.Read("sub/inner/deeper/g.txt"), "g");
  EXPECT_EQ(Right.Read("sub/inner/deeper/h.pas"), "h");
  TEntryCompare& sub = FolderRow("sub");
  TEntryCompare* inner = RowNamed("inner");
  ASSERT_TRUE(sub.Right && inner->Right);
  EXPECT_EQ(inner->Status, psMatch);
  EXPECT_EQ(FullPath(*inner->Right), Right.Path("sub/inner"));
}

TEST_F(FileOpsTest, CreateFolderAnswers) {
  struct Case {
    const char* what;
    V answers;
    bool copied;
    std::size_t questions;
  } cases[] = {
      {"No skips the row, the next is asked", {"no", "yes"}, false, 2},
      {"Cancel ends the batch", {"cancel"}, false, 1},
      {"All answers the rest of the batch", {"all"}, true, 1},
  };
  for (const Case& c : cases) {
    TempTree left, right;
    left.Add({"one/a", "1"});
    left.Add({"two/b", "2"});
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    // Files a and b become rows only once their folders are expanded. Selecting the files and not
    // the folders is what makes each one meet a missing parent on the right.
    ComparisonTree.ExpandRow(FolderRow("one"));
    ComparisonTree.ExpandRow(FolderRow("two"));
    Select({"a", "b"});
    Script.Asked.clear();
    for (const std::string& a : c.answers)
      Script.Answer(a == "no" ? mrNo : a == "yes" ? mrYes : a == "all" ? mrAll : mrCancel);
    CopySelection(List, sdLeft, Options);
    EXPECT_EQ(right.Exists("one/a"), c.copied) << c.what;
    EXPECT_EQ(Script.Asked.size(), c.questions) << c.what;
    EXPECT_EQ(right.Exists("two/b"), c.answers.back() != "cancel") << c.what;
    ExpectListConsistent();
  }
}

TEST_F(FileOpsTest, InsideAFolderCopyOnlyOlderSourcesAreAsked) {
  Left.Add({"dir/ro", "new", Newer});
  Left.Add({"dir/keep", "older source", Older});
  Left.Add({"dir/sub/x", "x"});
  Right.Add({"dir/ro", "old", Older, true});
  Right.Add({"dir/keep", "newer target", Newer});
  Start();
  Select({"dir"});
  Options.MakeBackups = true;
  // The only answer, meant for dir/keep. Inside a folder the read-only target is replaced unasked,
  // though its backup is still made, and the missing sub is created unasked.
  Script.Answer(mrNo);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(), V{"TCopyWarning"});
  EXPECT_EQ(Right.Read("dir/ro"), "new");
  EXPECT_EQ(Right.Read("dir/ro~"), "old");
  EXPECT_EQ(Right.Read("dir/keep"), "newer target");
  EXPECT_EQ(Right.Read("dir/sub/x"), "x");
  // The folder's row counts as a match although keep still differs, so this status does not prove
  // that the files inside are equal.
  EXPECT_EQ(FolderRow("dir").Status, psMatch);
}

TEST_F(FileOpsTest, HiddenTargetsAreBackedUpAndAskedAboutLikeOthers) {
  ComparisonTree.ShowHidden = true;
  Left.Add({".cfg", "new", Newer});
  Right.Add({".cfg", "old", Older});
  Left.Add({"dir/.rc", "older source", Older});
  Right.Add({"dir/.rc", "newer target", Newer});
  Start();
  Select({".cfg", "dir"});
  Options.MakeBackups = true;
  Script.Answer(mrNo);
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Right.Read(".cfg"), "new");
  EXPECT_EQ(Right.Read(".~cfg"), "old");  // the whole name of ".cfg" is its extension
  EXPECT_EQ(Texts(), V{"TCopyWarning"});
  EXPECT_EQ(Right.Read("dir/.rc"), "newer target");
}

TEST_F(FileOpsTest, ACopyAsksAndTellsOnlyThroughThePrompterItIsGiven) {
  // The confirmation, a backup that cannot be made and the count of special files all go to the
  // options' prompter; the platform's service hears nothing.
  Left.Add({"a.txt", "new", Newer});
  Left.Add({"b.txt", "new", Newer});
  Right.Add({"a.txt", "old", Older});
  Right.Add({"a.~txt/full", "x"});
  Start();
  Select({"a.txt", "b.txt"});
  TScriptedPrompter prompter;
  prompter.Messages.Answer(mrOk);
  TCopyOptions options = Options;
  options.ConfirmCopy = true;
  options.MakeBackups = true;
  options.Prompter = &prompter;
  EXPECT_TRUE(CopySelection(List, sdLeft, options));
  const std::vector<TMessage>& asked = prompter.Messages.Asked;
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Text, "Copy 2 items\r\rfrom " + Left.Root() + "\rto " + Right.Root());
  EXPECT_EQ(asked[0].Buttons, unsigned(mbOK | mbCancel));
  EXPECT_EQ(asked[1].Text, "Cannot create backup file - " + Right.Path("a.~txt"));
  EXPECT_EQ(asked[1].Kind, mkWarning);
  EXPECT_EQ(asked[1].Buttons, unsigned(mbOK));
  EXPECT_EQ(Right.Read("a.txt"), "old");
  EXPECT_FALSE(Right.Exists("b.txt"));
  EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(FileOpsTest, FailuresEndTheBatchAndLeaveTheTarget) {
  struct Case {
    const char* what;
    std::function<void(TempTree& left, TempTree& right)> spoil;  // after the listing
    std::function<std::string(TempTree& left, TempTree& right)> message;
    TMsgKind kind;
  } cases[] = {
      {"backup impossible",
       [](TempTree&, TempTree& r) {
         // A folder with a file in it takes the backup's name, so it can be neither overwritten by
         // a file nor removed as an empty folder.
         r.Add({"a.~txt/full", "x"});
       },
       [](TempTree&, TempTree& r) { return "Cannot create backup file - " + r.Path("a.~txt"); },
       mkWarning},
      {"source vanished", [](TempTree& l, TempTree&) { unlink(l.Path("a.txt").c_str()); },
       [](TempTree& l, TempTree&) {
         return "Could not open source file " + l.Path("a.txt") +
                "\rError Code = 2 (No such file or directory)";
       },
       mkError},
      {"target folder gone",
       [](TempTree&, TempTree& r) { rename(r.Root().c_str(), (r.Root() + "-gone").c_str()); },
       [](TempTree&, TempTree& r) {
         return "Could not open destination file " + r.Path("a.txt") +
                "\rError Code = 2 (No such file or directory)";
       },
       mkError},
  };
  for (const Case& c : cases) {
    TempTree left, right;
    left.Add({"a.txt", "new", Newer});
    left.Add({"b.txt", "new", Newer});
    right.Add({"a.txt", "old", Older});
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Select({"a.txt", "b.txt"});
    c.spoil(left, right);
    Script.Asked.clear();
    TCopyOptions options = Options;
    options.MakeBackups = true;
    EXPECT_TRUE(CopySelection(List, sdLeft, options)) << c.what;
    // Exactly one message: after the failure at a.txt, b.txt is not tried, even where it could
    // still be copied.
    EXPECT_EQ(Texts(), V{c.message(left, right)}) << c.what;
    if (!Script.Asked.empty()) {
      EXPECT_EQ(Script.Asked[0].Kind, c.kind) << c.what;
    }
    EXPECT_FALSE(right.Exists("b.txt")) << c.what;
    if (right.Exists("a.txt")) {
      EXPECT_EQ(right.Read("a.txt"), "old") << c.what;
    }
    std::error_code ec;
    // Gives the folder its name back after the last case. In the others there is nothing to
    // rename, and ec takes the error in place of an exception.
    std::filesystem::rename(right.Root() + "-gone", right.Root(), ec);
  }
}

TEST_F(FileOpsTest, DiskFullMidwayLeavesTheOldTargetAndItsBackup) {
  SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  std::string big(200 * 1024, 'x');
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i);
  Left.Add({"big.bin", big, Newer});
  std::filesystem::create_directories(disk.Path("right"));
  { std::ofstream(disk.Path("right/big.bin")) << "old target"; }
  struct utimbuf older {
    Older, Older
  };
  utime(disk.Path("right/big.bin").c_str(), &older);
  ComparisonTree.SetBaseFolders(Left.Root(), disk.Path("right"));
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"big.bin"});
  // Without backups first, then with them: in the first pass nothing but the old target may
  // survive, and the second adds the ten bytes of the backup, which still fit where the 200 KiB do
  // not.
  for (bool backups : {false, true}) {
    Script.Asked.clear();
    Options.MakeBackups = backups;
    EXPECT_TRUE(CopySelection(List, sdLeft, Options));
    EXPECT_EQ(Texts(),
              V{"Could not copy " + Left.Path("big.bin") + "\r to " + disk.Path("right/big.bin") +
                "\r\rError Code = 28 (No space left on device)"});
    std::ifstream in(disk.Path("right/big.bin"));
    std::string old((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(old, "old target") << backups;
    Select({"big.bin"});
  }
  std::ifstream backup(disk.Path("right/big.~bin"));
  std::string kept((std::istreambuf_iterator<char>(backup)), {});
  EXPECT_EQ(kept, "old target");
  EXPECT_EQ(Names(disk.Path("right")), (V{"big.bin", "big.~bin"}));
}

TEST_F(FileOpsTest, CancelStopsBeforeTheNextFileAndInsideALargeOne) {
  struct Case {
    const char* what;
    int cancelAtCall;  // a row lets messages run twice before its data, then between blocks
    V copied;
  } cases[] = {{"before the second row", 3, {"a"}}, {"inside the first file", 3, {}}};
  for (const Case& c : cases) {
    TempTree left, right;
    bool inside = c.copied.empty();
    left.Add({"a", inside ? std::string(3 * 1024 * 1024, 'a') : "a", Newer});
    left.Add({"b", "b", Newer});
    right.Add({"a", "old", Older});
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Select({"a", "b"});
    int calls = 0;
    Platform().ProcessMessages = [&] {
      if (++calls == c.cancelAtCall) CancelRequested = true;
    };
    Script.Asked.clear();
    CopySelection(List, sdLeft, Options);
    Platform().ProcessMessages = nullptr;
    EXPECT_TRUE(Script.Asked.empty()) << c.what;  // a cancel needs no message
    EXPECT_EQ(right.Read("a"), inside ? "old" : "a") << c.what;
    EXPECT_FALSE(right.Exists("b")) << c.what;
    EXPECT_EQ(Names(right.Root()), (V{"a"})) << c.what;
  }
}

TEST_F(FileOpsTest, ARowThatNowMatchesLeavesTheListAndTheWalkGoesOn) {
  for (const char* name : {"a", "b", "c"}) Left.Add({name, name});
  Left.Add({"d", "left"});
  Right.Add({"d", "right side"});
  ComparisonTree.SetShowFilter(sfMismatchedFiles);
  Start();
  Select({"a", "b", "c"});
  TEntryCompare* d = RowNamed("d");
  // Puts the focus on d, which is below the rows about to leave. As they drop out its index
  // changes, and the focus has to follow the row up to 0, not keep the old number.
  List.FocusIndex = d->DisplayIndex;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Shown(), V{"d"});
  EXPECT_EQ(List.FocusIndex, 0);
  // With a gone from the list, b takes its place while the batch is still running; a walk by
  // position would step over it.
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Right.Read(name), name);
  ExpectListConsistent();
  // The rows that left keep their target entries until the folder is listed again.
  ComparisonTree.SetShowFilter(sfAnyFiles);
  ComparisonTree.Refresh();
  ASSERT_TRUE(RowNamed("a") && RowNamed("a")->Right);
  EXPECT_EQ(RowNamed("a")->Right->Name, "a");
  ComparisonTree.MarkExpandedForRescan();
  ComparisonTree.Refresh();
  EXPECT_EQ(RowNamed("b")->Status, psMatch);
}

}  // namespace
}  // namespace duovex::test

namespace duovex::test {
namespace {

// The larger files of a folder copy are written on a second thread: a disk that fills up there is
// told as the walk's own failure would be, and a cancel stops the file being written; neither
// leaves a part of a file behind.
TEST_F(FileOpsTest, AFolderCopysLargerFilesFailAndCancelAsTheWalksOwn) {
  SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  Left.Add({"dir/big.bin", std::string(200 * 1024, 'b')});
  Left.Add({"dir/small.txt", "small"});
  std::filesystem::create_directories(disk.Path("right"));
  ComparisonTree.SetBaseFolders(Left.Root(), disk.Path("right"));
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"dir"});
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_EQ(Texts(),
            V{"Could not copy " + Left.Path("dir/big.bin") + "\r to " +
              disk.Path("right/dir/big.bin") + "\r\rError Code = 28 (No space left on device)"});
  EXPECT_FALSE(std::filesystem::exists(disk.Path("right/dir/big.bin")));

  // 64 MB being written when the turn of the entry after it cancels the batch.
  TempTree left, right;
  left.Add({"dir/big.bin", std::string(64 * 1024 * 1024, 'c')});
  left.Add({"dir/next.txt", "next"});
  ComparisonTree.SetBaseFolders(left.Root(), right.Root());
  List.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Select({"dir"});
  Platform().ProcessMessages = [&] {
    if (!Progress.Items.empty() && Progress.Items.back() == "dir/big.bin") CancelRequested = true;
  };
  Script.Asked.clear();
  CopySelection(List, sdLeft, Options);
  Platform().ProcessMessages = nullptr;
  EXPECT_TRUE(Script.Asked.empty());  // a cancel needs no message
  EXPECT_EQ(Names(right.Path("dir")), V{});
}

// A folder the copy made is not searched for targets; a file that appears in it meanwhile is
// not the copy's to replace, unasked: it stays, and the copy that met it fails.
TEST_F(FileOpsTest, AFileThatAppearsInAFolderTheCopyMadeStays) {
  Left.Add({"dir/a", "a"});
  Left.Add({"dir/b", "ours"});
  Start();
  Select({"dir"});
  Platform().ProcessMessages = [&] {
    if (!Progress.Items.empty() && Progress.Items.back() == "dir/a" && !Right.Exists("dir/b"))
      Right.Add({"dir/b", "theirs"});
  };
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  Platform().ProcessMessages = nullptr;
  EXPECT_EQ(Texts(), V{"Could not copy " + Left.Path("dir/b") + "\r to " + Right.Path("dir/b") +
                       "\r\rError Code = 17 (File exists)"});
  EXPECT_EQ(Right.Read("dir/b"), "theirs");
  EXPECT_EQ(Names(Right.Path("dir")), (V{"a", "b"}));
}

// Replaced files are named in groups after their data is flushed: more of them than one group
// holds, their rows leaving the list as each group is named, a row between them keeping focus.
TEST_F(FileOpsTest, ManyReplacedFilesAreNamedInGroupsAndTheirRowsLeaveInTurn) {
  V names;
  for (int i = 0; i < 150; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%03d", i);
    names.push_back(name);
    Left.Add({name, std::string("new ") + name, Newer});
    Right.Add({name, "old", Older});
  }
  Left.Add({"f075x", "left"});  // between them, differing, not selected
  Right.Add({"f075x", "right side"});
  ComparisonTree.SetShowFilter(sfMismatchedFiles);
  Start();
  Select(names);
  List.FocusIndex = RowNamed("f075x")->DisplayIndex;
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Shown(), V{"f075x"});
  EXPECT_EQ(List.FocusIndex, 0);
  ExpectListConsistent();
  for (const std::string& name : names) {
    EXPECT_EQ(Right.Read(name), "new " + name);
    EXPECT_EQ(MTime(Right.Path(name)), Newer) << name;
  }
  EXPECT_EQ(Names(Right.Root()).size(), names.size() + 1);  // no spare names left behind
}

// A replaced file that cannot take its name when its group is named (a folder now stands there)
// is told as its copy's failure and the batch ends; what stands there stays.
TEST_F(FileOpsTest, AReplacedFileThatCannotTakeItsNameIsToldAndEndsTheBatch) {
  Left.Add({"a", "new a", Newer});
  Left.Add({"b", "new b", Newer});
  Left.Add({"c", "new c", Newer});
  Right.Add({"a", "old", Older});
  Right.Add({"c", "old", Older});
  Start();
  Select({"a", "b", "c"});
  int calls = 0;
  // A row lets messages run twice before its data: at the third call a waits for its name.
  Platform().ProcessMessages = [&] {
    if (++calls != 3) return;
    unlink(Right.Path("a").c_str());
    mkdir(Right.Path("a").c_str(), 0755);
  };
  EXPECT_TRUE(CopySelection(List, sdLeft, Options));
  Platform().ProcessMessages = nullptr;
  EXPECT_EQ(Texts(), V{"Could not copy " + Left.Path("a") + "\r to " + Right.Path("a") +
                       "\r\rError Code = 21 (Is a directory)"});
  EXPECT_TRUE(std::filesystem::is_directory(Right.Path("a")));
  EXPECT_EQ(Right.Read("b"), "new b");  // copied before a's group was named
  EXPECT_EQ(Right.Read("c"), "new c");
  EXPECT_EQ(Names(Right.Root()), (V{"a", "b", "c"}));
}

}  // namespace
}  // namespace duovex::test
