// ResetProcessState puts every piece of process state back as at program start.
#include "app/ProcessState.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "fileops/BatchState.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/WorkPool.h"
#include "support/TempTree.h"
#include "tools/InvokePlugin.h"
#include "tools/ToolsState.h"

namespace duovex::test {
namespace {

// The comparison tree as a new one is: no rows, no base folders, no list, the default filter.
bool TreeAsNew(const TTreeCompare& tree) {
  // The defaults are read from a newly built tree, so a changed default needs no edit here; a
  // field added to the type is noticed only once it joins the comparison below.
  const TTreeCompare fresh;
  // Root is tested for null before its children are read: a new tree still owns a root row, which
  // is collapsed and empty.
  return tree.Root && tree.Root->Children.empty() && !tree.Root->Expanded &&
         tree.LeftBaseFolder().empty() && tree.RightBaseFolder().empty() && !tree.List &&

         tree.FileMasks.Lines == fresh.FileMasks.Lines && tree.ShowHidden == fresh.ShowHidden &&
         tree.ShowFolders == fresh.ShowFolders && tree.ShowMatches == fresh.ShowMatches &&
         tree.ShowMismatches == fresh.ShowMismatches && tree.ShowPairs == fresh.ShowPairs &&
         tree.ShowOrphans == fresh.ShowOrphans && tree.OnlyLeftOlder == fresh.OnlyLeftOlder &&
         tree.OnlyLeftNewer == fresh.OnlyLeftNewer && tree.CutoffDisabled == fresh.CutoffDisabled &&
         tree.Cutoff == fresh.Cutoff;
}

// Each flag is named one by one, so a flag added to TBatchState stays unchecked until it is listed
// here.
bool BatchAsNew(const TBatchState& b) {
  return !b.Aborted && !b.CreateYesToAll && !b.ReadOnlyYesToAll && !b.OlderYesToAll &&
         !b.OlderNoToAll && !b.MakeBackups && !b.TargetMechanism;
}

TEST(ProcessState, ResetPutsEveryPieceBackAsAtProgramStart) {
  TScriptedMessages script;
  TMemoryClipboard clipboard;
  TempTree left({{"a.txt", "a"}, {"sub/b.txt", "b"}});
  TempTree right({TreeEntry("a.txt", "x")});
  TDisplayList list;

  // One row per piece of state: Dirty moves it off its starting value and AsAtStart tells whether
  // it is there. A new global needs a row of its own to be covered.
  struct Piece {
    const char* Name;
    std::function<void()> Dirty;
    std::function<bool()> AsAtStart;
  };
  // Lives outside the lambdas because Dirty fills it and AsAtStart reads it later. While it is
  // null no batch has been started, which counts as the starting state.
  std::shared_ptr<TWorkBatch> work;
  const Piece pieces[] = {
      {"CancelRequested", [] { CancelRequested = true; }, [] { return !CancelRequested; }},
      {"WorkPool",
       [&] {
         // 100000 items sleeping 100 microseconds each make 10 seconds of sleep in total, so the
         // batch is still running when AsAtStart is asked right after the start.
         work = WorkPool.Start(
             100000, [](size_t) { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
       },
       [&] { return !work || work->Finished(); }},
      {"SessionList", [] { SessionList.Add("one=a/b"); }, [] { return SessionList.Empty(); }},
      {"PluginList", [] { PluginList.Add("View=*"); }, [] { return PluginList.Empty(); }},
      {"SendToList", [] { SendToList.Add("Edit=ed %f"); }, [] { return SendToList.Empty(); }},
      {"RulesList", [] { RulesList.Add("Quick=f30"); }, [] { return RulesList.Empty(); }},
      {"CurrentSession",
       [] {
         CurrentSession.Name = "work";
         CurrentSession.LeftBaseFolder = "/l";
         CurrentSession.Filters.Add("*.txt");
         CurrentSession.FolderRules.Flags = 7;
         CurrentSession.TextRules.Name = "Pascal";
       },
       [] {
         // The base folders and the rule flags set above have no test of their own; they are
         // covered only as far as SessionString carries them.
         const TSession fresh;
         return CurrentSession.SessionString() == fresh.SessionString() &&
                CurrentSession.Name.empty() && CurrentSession.Filters.Empty() &&
                CurrentSession.TextRules.Name.empty();
       }},
      {"HelpHandler", [] { HelpHandler = [](int) {}; }, [] { return !HelpHandler; }},
      {"SortOrder", [] { SortOrder = soSize; }, [] { return SortOrder == soName; }},
      {"ComparisonTree",
       [&] {
         // The list is attached before the root is expanded, so the later count of 0 shows that
         // the reset took rows out of it.
         ComparisonTree.AttachList(&list);
         ComparisonTree.SetBaseFolders(left.Root(), right.Root());
         ComparisonTree.ExpandRow(*ComparisonTree.Root);
         ComparisonTree.FileMasks.Lines = {"*.txt"};
         ComparisonTree.SetShowFilter(sfLeftNewer);
         ComparisonTree.ShowHidden = true;
         ComparisonTree.CutoffDisabled = true;
         ComparisonTree.Cutoff = 1;
       },
       [] { return TreeAsNew(ComparisonTree); }},
      {"Batch",
       [] { Batch.Aborted = Batch.CreateYesToAll = Batch.OlderNoToAll = Batch.MakeBackups = true; },
       [] { return BatchAsNew(Batch); }},
      {"ViewerStartOptions", [] { ViewerStartOptions.Add("noedit"); },
       [] { return ViewerStartOptions.Empty(); }},
      {"InternalViewer", [] { InternalViewer() = [](const TViewerRequest&) { return true; }; },
       [] { return !InternalViewer(); }},
      {"LaunchedChildren", [] { LaunchedChildren.push_back(::getpid()); },
       [] { return LaunchedChildren.empty(); }},
      {"StartMode", [] { StartMode = StartTwoFiles; }, [] { return StartMode == StartNone; }},
      {"FirstArgument", [] { FirstArgument = "/a"; }, [] { return FirstArgument.empty(); }},
      {"SecondArgument", [] { SecondArgument = "/b"; }, [] { return SecondArgument.empty(); }},
      {"ConfirmFileView", [] { ConfirmFileView = !settings::ConfirmFileViewDefault; },
       [] { return ConfirmFileView == settings::ConfirmFileViewDefault; }},
      {"FlatButtons", [] { FlatButtons = !settings::FlatButtonsDefault; },
       [] { return FlatButtons == settings::FlatButtonsDefault; }},
      {"Platform",
       [&] {
         // These are locals of the test, so the reset must replace both pointers, not just keep
         // them non-null.
         Platform().Messages = &script;
         Platform().ClipboardText = &clipboard;
         Platform().ProcessMessages = [] {};
         Platform().BusyCursor = [](bool) {};
         Platform().EnableMainWindow = [](bool) {};
       },
       [&] {
         // Messages and ClipboardText must point to something other than the test's objects, while
         // the hooks must be empty.
         const TPlatformServices& p = Platform();
         return p.Messages && p.Messages != &script && p.ClipboardText &&
                p.ClipboardText != &clipboard && !p.Progress && !p.ProcessMessages &&
                !p.BusyCursor && !p.EnableMainWindow;
       }},
  };

  // Dirt piles up from row to row: a Dirty that also disturbed a later piece would fail that
  // piece's first check.
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.Name);
    // State left behind by an earlier test in the same process stops the test here, before the
    // reset is blamed for it.
    ASSERT_TRUE(piece.AsAtStart());
    piece.Dirty();
    ASSERT_FALSE(piece.AsAtStart());  // the row changes what it checks
  }
  ResetProcessState();
  // EXPECT rather than ASSERT, so one run names every piece the reset missed. For WorkPool this
  // means the batch has finished by the time the reset returns.
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.Name);
    EXPECT_TRUE(piece.AsAtStart());
  }

  // The list that was attached holds none of the old rows; the new tree works as the old did.
  EXPECT_EQ(list.Count(), 0);
  ComparisonTree.AttachList(&list);
  ComparisonTree.SetBaseFolders(left.Root(), right.Root());
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  // Names present on both sides share a row, so the two a.txt files count once; sub is still
  // collapsed, so b.txt adds nothing.
  EXPECT_EQ(list.Count(), 2);  // a.txt and sub
  ComparisonTree.SetBaseFolders("", "");
  // ComparisonTree outlives this test and the list does not, so it must be detached before the
  // list is destroyed.
  ComparisonTree.AttachList(nullptr);
}

// The window library's own state is reset through the hook it sets, which stays set.
TEST(ProcessState, ResetCallsTheWindowLibrarysResetEachTime) {
  int resets = 0;
  SetWindowStateReset([&] { ++resets; });
  ResetProcessState();
  // The second call tells a lasting hook from one dropped after use, which would leave the count
  // at 1.
  ResetProcessState();
  // The hook holds a reference to the local counter, so it is removed before the test returns.
  SetWindowStateReset(nullptr);
  EXPECT_EQ(resets, 2);
}

}  // namespace
}  // namespace duovex::test
