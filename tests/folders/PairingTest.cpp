// Pairing of children, paths, and the classification of pairs.
#include <sys/stat.h>

#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FolderTestSupport.h"
#include "platform/DosTime.h"
#include "platform/ScriptedMessages.h"

namespace duovex::test {
namespace {

// Checks how entries of the two base folders are joined into pairs and how a pair is then judged
// by size, time, contents and attributes. The tests write real files into the fixture's temporary
// trees, load or expand the comparison and read back pairs, rows and statuses; the time tests feed
// packed times in directly. The rules are in the process-wide session, so a test sets its flags
// before the call that reads them. This class loads and pairs the base folders directly, without
// building display rows.
class PairingTest : public FolderTest {
 protected:
  // "left|right" per pair of the two base folders, "-" for a missing side.
  std::vector<std::string> Pairs() {
    ComparisonTree.SetBaseFolders(Left.Root(), Right.Root());
    // Both sides must be loaded before pairing, which walks the children already in memory.
    LoadChildren(ComparisonTree.LeftBase(), false);
    LoadChildren(ComparisonTree.RightBase(), false);
    std::vector<std::string> out;
    PairChildren(&ComparisonTree.LeftBase(), &ComparisonTree.RightBase(),
                 [&](TEntry* l, TEntry* r) {
                   out.push_back((l ? l->Name : "-") + "|" + (r ? r->Name : "-"));
                   // False lets the walk go on, so every pair down to the last is collected.
                   return false;
                 });
    return out;
  }
};

using V = std::vector<std::string>;

TEST_F(PairingTest, NamesPairIgnoringCaseExactTwinFirst) {
  // Children are sorted folders first, then by folded name with ties broken by bytes, so X.C comes
  // before x.c on the left whatever the order here.
  for (auto f : {"A.TXT", "b.txt", "DATA/", "x.c", "X.C"}) Left.Add({f});
  for (auto f : {"a.txt", "c.txt", "DATA", "X.C"}) Right.Add({f});
  // A folder never pairs with a file of the same name; x.c has no twin once X.C took its own.
  EXPECT_EQ(Pairs(),
            (V{"DATA|-", "A.TXT|a.txt", "b.txt|-", "-|c.txt", "-|DATA", "X.C|X.C", "x.c|-"}));
}

TEST_F(PairingTest, PathsNeverCutAndSlashNotDoubled) {
  std::string longName(200, 'n');
  Left.Add({"SUB/" + longName + "/" + longName});
  // Called only to load the base folders; the pairs are not used. Each deeper level then needs its
  // own LoadChildren before its Children can be indexed.
  Pairs();
  TFolder& sub = static_cast<TFolder&>(*ComparisonTree.LeftBase().Children[0]);
  LoadChildren(sub, false);
  TFolder& deep = static_cast<TFolder&>(*sub.Children[0]);
  LoadChildren(deep, false);
  TEntry& file = *deep.Children[0];
  // The relative path is 3 + 1 + 200 + 1 + 200 = 405 characters long.
  EXPECT_EQ(RelativePath(file), "SUB/" + longName + "/" + longName);
  EXPECT_EQ(FullPath(file), Left.Root() + "/SUB/" + longName + "/" + longName);
  EXPECT_EQ(CounterpartPath(file), Right.Root() + "/SUB/" + longName + "/" + longName);
  EXPECT_EQ(RelativePath(ComparisonTree.LeftBase()), "");
  EXPECT_EQ(CounterpartPath(ComparisonTree.RightBase()), Left.Root());
  EXPECT_EQ(EntrySide(file), 1);
  // The left root now ends in a slash, so simply adding "/SUB" would give two.
  ComparisonTree.SetBaseFolders(Left.Root() + "/", Right.Root());
  EXPECT_EQ(FullPath(sub), Left.Root() + "/SUB");
}

TEST(FileTimes, TextParseAndCompare) {
  EXPECT_EQ(FileTimeText(0), "?");  // month 0 is no date
  // The high word 0x0021 is year 0 (1980), month 1, day 1; the low word 0 is midnight.
  EXPECT_EQ(FileTimeText(0x00210000), "01/01/80 12:00:00 am");
  EXPECT_EQ(ParseFileTime("01/01/80 12:00:00 AM"), 0x00210000);
  EXPECT_EQ(ParseFileTime("01/01/80 13:00:00"), ParseFileTime("01/01/80 01:00:00 pm"));
  EXPECT_THROW(ParseFileTime("yesterday"), EDuovexError);
  EXPECT_EQ(CompareFileTimes(0x00210000, 0x00210001), -1);
  // Going back from the first midnight of 1980 would need a 1979 date, which the packed year,
  // counted from 1980, can't hold.
  EXPECT_EQ(ShiftFileTime(0x00210000, -1), 0x00210000);  // before 1980: unchanged
}

// Pairs that each differ in one respect: "same" in contents alone, with equal size and time, "ro"
// in the read-only attribute, and "dir" in the write permission of the folder.
class ClassifyTest : public FolderTest {
 protected:
  void SetUp() override {
    std::time_t t = LocalTime(2021, 5, 5, 8, 0, 0);
    Left.Add({"same", "abc", t});
    Right.Add({"same", "abd", t});
    Left.Add({"ro", "x", t, true});
    Right.Add({"ro", "x", t});
    Left.Add({"dir/"});
    Right.Add({"dir/"});
    chmod(Left.Path("dir").c_str(), 0555);
    // Comes last because the listing reads the attributes and times as they are on disk at this
    // moment.
    Start();
  }
};

TEST_F(ClassifyTest, CriteriaInOrder) {
  EXPECT_EQ(RowNamed("ro")->Status, psMatch);  // read-only not a criterion by default
  EXPECT_EQ(RowNamed("dir")->Status, psMatch);
  // SetRules only stores the flags and leaves the rows' Status alone, so EntriesDiffer is called
  // directly to judge under the new rules.
  SetRules(fcReadonly);
  EXPECT_TRUE(EntriesDiffer(*RowNamed("ro")->Left, *RowNamed("ro")->Right));
  EXPECT_FALSE(EntriesDiffer(*RowNamed("dir")->Left, *RowNamed("dir")->Right));  // folders match
  SetRules(fcSize | fcContents);
  // Both files hold three bytes, so size finds no difference and the contents decide.
  EXPECT_TRUE(EntriesDiffer(*RowNamed("same")->Left, *RowNamed("same")->Right));
  EXPECT_EQ(ClassifyPair(nullptr, RowNamed("ro")->Right), psRightOnly);
  EXPECT_EQ(ClassifyPair(RowNamed("ro")->Left, nullptr), psLeftOnly);
}

// Pair times: to the nanosecond by default; with "at least 2 seconds apart" packed times up to 2
// seconds apart are equal, also across a minute, a day and a year, and the nanoseconds past a
// 2-second step do not count.
TEST(PairTimes, ExactOrTwoSecondTolerance) {
  // Packed times count seconds in steps of two, so the fractions in the table run up to 1999999999
  // ns to cover the odd second.
  auto packed = [](int y, int mo, int d, int h, int mi, int s) {
    return static_cast<int32_t>(PackDosTime({y, mo, d, h, mi, s}));
  };
  struct {
    int32_t Left;
    uint32_t LeftFraction;
    int32_t Right;
    uint32_t RightFraction;
    int Strict, Tolerant;
  } cases[] = {
      {packed(2021, 5, 5, 8, 0, 0), 0, packed(2021, 5, 5, 8, 0, 0), 0, 0, 0},
      {packed(2021, 5, 5, 8, 0, 0), 0, packed(2021, 5, 5, 8, 0, 0), 500000000, -1, 0},  // 0.5 s
      {packed(2021, 5, 5, 8, 0, 0), 1900000000, packed(2021, 5, 5, 8, 0, 0), 200000000, 1, 0},
      {packed(2021, 5, 5, 8, 0, 0), 7, packed(2021, 5, 5, 8, 0, 0), 6, 1, 0},  // 1 ns
      {packed(2021, 5, 5, 8, 0, 0), 1999999999, packed(2021, 5, 5, 8, 0, 2), 0, -1, 0},
      {packed(2021, 5, 5, 8, 0, 4), 0, packed(2021, 5, 5, 8, 0, 2), 0, 1, 0},
      {packed(2021, 5, 5, 8, 0, 0), 0, packed(2021, 5, 5, 8, 0, 4), 0, -1, -1},
      {packed(2021, 5, 5, 7, 59, 58), 0, packed(2021, 5, 5, 8, 0, 0), 0, -1, 0},
      {packed(2020, 2, 28, 23, 59, 58), 0, packed(2020, 2, 29, 0, 0, 0), 0, -1, 0},
      {packed(2020, 12, 31, 23, 59, 58), 0, packed(2021, 1, 1, 0, 0, 0), 0, -1, 0},
      {packed(2021, 5, 5, 8, 0, 0), 0, packed(2021, 5, 6, 8, 0, 0), 0, -1, -1},  // same clock time
      {-1, 0, packed(1980, 1, 1, 0, 0, 0), 0, -1, -1},  // a time never found stays earliest
  };
  TEntry left(nullptr, "l"), right(nullptr, "r");
  for (uint32_t flags : {uint32_t{fcTimestamp}, uint32_t{fcTimestamp | fcTimeTolerance}}) {
    // This test has no fixture to restore the session; the flags stay set until a FolderTest
    // constructor resets them.
    CurrentSession.FolderRules.Flags = flags;
    for (const auto& c : cases) {
      const int expected = flags & fcTimeTolerance ? c.Tolerant : c.Strict;
      left.Time = c.Left;
      left.TimeFraction = c.LeftFraction;
      right.Time = c.Right;
      right.TimeFraction = c.RightFraction;
      EXPECT_EQ(ComparePairTimes(left, right), expected)
          << std::hex << c.Left << " " << c.Right << std::dec << " " << c.LeftFraction;
      // Swapping the sides must exactly reverse the answer, and equal stays 0.
      EXPECT_EQ(ComparePairTimes(right, left), -expected) << std::hex << c.Left;
    }
  }
}

// The tolerance reaches the pair's status and its newer/older relation.
TEST_F(FolderTest, TimeToleranceMakesCopiesThroughTwoSecondTimesMatch) {
  Left.Add({"copy", "same", LocalTime(2021, 5, 5, 8, 0, 0)});
  Right.Add({"copy", "same", LocalTime(2021, 5, 5, 8, 0, 2)});
  Left.Add({"edited", "same", LocalTime(2021, 5, 5, 8, 0, 0)});
  Right.Add({"edited", "same", LocalTime(2021, 5, 5, 8, 0, 4)});
  SetRules(fcSize | fcTimestamp);
  Start();
  EXPECT_EQ(RowNamed("copy")->Status, psMismatch);
  EXPECT_EQ(TimeRelation(*RowNamed("copy")), toLeftOlder);
  SetRules(fcSize | fcTimestamp | fcTimeTolerance);
  // Expands again because the status of the existing rows was worked out under the old flags. The
  // copies are 2 seconds apart and now match; the edited pair is 4 apart and still differs.
  Start();
  EXPECT_EQ(RowNamed("copy")->Status, psMatch);
  EXPECT_EQ(TimeRelation(*RowNamed("copy")), toEqual);
  EXPECT_EQ(RowNamed("edited")->Status, psMismatch);
  EXPECT_EQ(TimeRelation(*RowNamed("edited")), toLeftOlder);
}

TEST_F(FolderTest, ContentsFailureIsOneMessageAndSamePathOpensNothing) {
  // Records each message in Asked, so the test can count them.
  TScriptedMessages script;
  Platform().Messages = &script;
  // Opening a FIFO for reading normally waits for a writer, so an attempt here could hang the
  // test.
  ASSERT_EQ(mkfifo(Left.Path("pipe").c_str(), 0644), 0);  // never opened: can't be compared
  ASSERT_EQ(mkfifo(Right.Path("pipe").c_str(), 0644), 0);
  ComparisonTree.ShowHidden = true;
  SetRules(fcContents);
  Start();
  EXPECT_EQ(RowNamed("pipe")->Status, psMismatch);
  // Neither side can be compared, yet the pair gives one message, not one per side.
  ASSERT_EQ(script.Asked.size(), 1u);
  EXPECT_NE(script.Asked[0].Text.find("Can't open"), std::string::npos);
  // The same folder on both sides: nothing is opened and the pair matches.
  script.Asked.clear();
  // Start() would put Right.Root() back on the right, so its steps are done by hand.
  ComparisonTree.SetBaseFolders(Left.Root(), Left.Root());
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  EXPECT_EQ(RowNamed("pipe")->Status, psMatch);
  EXPECT_TRUE(script.Asked.empty());
}

TEST_F(FolderTest, PairByBaseNameJoinsOnlyWhenExtensionIsNoCriterion) {
  for (auto f : {"A.PAS", "C.TXT", "report.doc", "x"}) Left.Add({f, "1"});
  for (auto f : {"A.BAK", "B.BAK", "REPORT.TXT", "x.", "C.TXT"}) Right.Add({f, "1"});
  SetRules(TFolderCompareRules::DefaultFlags);  // extension off by default: fcIgnoreExtension set
  Start();
  // Nine entries make five rows: A, C, report and x pair by base name, and B.BAK stands alone.
  // Shown() gives the left name where there is one, hence A.PAS.
  EXPECT_EQ(Shown(), (V{"A.PAS", "B.BAK", "C.TXT", "report.doc", "x"}));
  EXPECT_EQ(RowNamed("A.PAS")->Right->Name, "A.BAK");
  EXPECT_EQ(RowNamed("report.doc")->Right->Name, "REPORT.TXT");
  EXPECT_EQ(RowNamed("x")->Right->Name, "x.");  // "A." and "A" share the base name
  EXPECT_EQ(RowNamed("B.BAK")->Left, nullptr);
  SetRules(fcSize | fcTimestamp);
  Start();
  // Without fcIgnoreExtension the whole name must agree: only C.TXT still pairs, so nine entries
  // make eight rows, "x" and "x." being separate.
  EXPECT_EQ(Shown().size(), 8u);
}

}  // namespace
}  // namespace duovex::test
