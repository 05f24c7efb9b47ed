/*
 * Checks how a file is loaded into one side of the viewer, and that odd bytes can still be aligned
 * and written out. The loading tests create files in a temporary tree, load them by relative name
 * through the fixture, and look at the returned side's stream and flags and at the messages the
 * script collected. The last test skips loading: it hands raw bytes to a comparison, aligns them,
 * checks the rows and then writes both sides.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "SyncTestSupport.h"
#include "platform/DosTime.h"
#include "platform/FormConverter.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"
#include "text/SideWriter.h"
#include "text/ViewerSide.h"

namespace duovex {
namespace {

using namespace std::string_literals;

class LoadSideTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform().Messages = &Script; }
  // An empty name is passed on as it is instead of becoming the tree's own path, so that a side
  // with no file can be tested too.
  TViewerSide Load(const std::string& relative, bool noEdit = false) {
    TViewerSide side;
    side.FileName = relative.empty() ? "" : Tree.Path(relative);
    LoadSide(side, noEdit);
    return side;
  }
  TScriptedMessages Script;
  test::TempTree Tree;
};

TEST_F(LoadSideTest, LoadsTheFileAndItsFlags) {
  std::time_t when = test::LocalTime(2024, 3, 5, 14, 30, 10);
  Tree.Add({"a.txt", "one\r\ntwo\r\n", when});
  Tree.Add({"ro.txt", "x", 0, true});
  TViewerSide side = Load("a.txt");
  ASSERT_TRUE(side.Stream);
  EXPECT_EQ(side.Stream->Data, "one\r\ntwo\r\n");
  EXPECT_TRUE(side.Editable);
  EXPECT_FALSE(side.ReadOnly);
  EXPECT_EQ(side.FileTime, DosTimeOf(when));
  EXPECT_FALSE(Load("a.txt", true).Editable);
  // A read-only file still loads; it is not editable even though noEdit is false here.
  TViewerSide ro = Load("ro.txt");
  EXPECT_TRUE(ro.ReadOnly);
  EXPECT_FALSE(ro.Editable);
  ASSERT_TRUE(ro.Stream);
  // Having no file name is not an error: there is no stream, but no message either.
  TViewerSide none = Load("");
  EXPECT_FALSE(none.Stream);
  EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(LoadSideTest, FailuresShowErrorLoading) {
  Tree.Add({"dir/", ""});
  // Nothing ever writes to this fifo, so an ordinary blocking open for reading would hang the
  // test.
  std::string fifo = Tree.Path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // The message names the system's reason after the file, never an internal class name.
  struct {
    const char* Name;
    const char* Reason;
  } cases[] = {{"missing.txt", "No such file or directory"},
               {"dir", "Is a directory"},
               {"pipe", "Not a regular file"}};
  for (const auto& c : cases) {
    TViewerSide side = Load(c.Name);
    EXPECT_FALSE(side.Stream) << c.Name;
    // The checks below read the last message, so the test must stop here if there is none.
    ASSERT_FALSE(Script.Asked.empty());
    EXPECT_EQ(Script.LastText(), "Error loading " + Tree.Path(c.Name) + ": " + c.Reason);
    EXPECT_EQ(Script.Asked.back().Kind, mkError);
  }
  EXPECT_EQ(Script.Asked.size(), 3u);
}

TEST_F(LoadSideTest, FormFilesLoadAsText) {
  std::string text = "object F: TF\n  Caption = 'Hi'\nend\n", image;
  ASSERT_TRUE(FormTextToBinary(text, image, true));
  Tree.Add({"Main.DFM", image});
  Tree.Add({"old.~dF", image.substr(0, image.size() - 3)});  // damaged: loaded byte for byte
  // The same intact bytes under another extension: the name decides whether the file counts as a
  // form.
  Tree.Add({"plain.txt", image});
  TViewerSide form = Load("Main.DFM");
  EXPECT_TRUE(form.IsFormFile);
  EXPECT_EQ(form.Stream->Data, text);
  TViewerSide damaged = Load("old.~dF");
  EXPECT_FALSE(damaged.IsFormFile);
  EXPECT_EQ(damaged.Stream->Data, image.substr(0, image.size() - 3));
  EXPECT_FALSE(Load("plain.txt").IsFormFile);
  EXPECT_FALSE(IsFormFileName("/x.dfm/file"));
  EXPECT_TRUE(Script.Asked.empty());
}

// After any alignment every line of each side stands in exactly one row, in order.
void ExpectCompleteAlignment(TTextComparison& c, const std::string& name) {
  // Line numbers count from 1 and 0 means no line, so rows (1,1), (2,0), (0,2) end with both
  // counters at 2.
  int left = 0, right = 0;
  for (int r = 0; r < c.RowCount(); ++r) {
    if (c.LeftLineNumber(r)) {
      EXPECT_EQ(c.LeftLineNumber(r), ++left) << name;
    }
    if (c.RightLineNumber(r)) {
      EXPECT_EQ(c.RightLineNumber(r), ++right) << name;
    }
    EXPECT_TRUE(c.LeftLineNumber(r) || c.RightLineNumber(r)) << name;
  }
  EXPECT_EQ(left, c.LeftCount) << name;
  EXPECT_EQ(right, c.RightCount) << name;
}

TEST_F(LoadSideTest, BadInputAlignsCompletely) {
  std::string binary;
  // 7919 is odd, so the low byte takes all 256 values in every 256 steps; NUL, LF, CR and Ctrl-Z
  // all turn up.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  // The Ctrl-Z literal is split because the c after it would otherwise be read as a further hex
  // digit.
  struct {
    const char* Name;
    std::string Bytes;
  } inputs[] = {
      {"binary", binary},
      {"NULs without line ends", std::string(3000, '\0')},
      {"Ctrl-Z in the middle",
       "a\r\nb\r\n\x1A"
       "c\r\n"},
      {"long line", std::string(70000, 'q') + "\nshort\n"},
      {"lone CRs", "a\rb\rc\r"},
      {"LF CR", "a\n\rb\n\rc"},
      {"empty", ""},
  };
  for (auto& a : inputs) {
    for (auto& b : inputs) {
      for (const char* rules : {"", "o1;s2581400;m701E", "s640501"}) {
        test::Pair p(a.Bytes, b.Bytes, rules);
        std::string name = std::string(a.Name) + " / " + b.Name + " / " + rules;
        EXPECT_EQ(p.Comparison.Synchronize(), 0) << name;
        ExpectCompleteAlignment(p.Comparison, name);
        for (const TSide side : BothSides) {
          TMemoryStream out;
          EXPECT_EQ(WriteEditedSide(p.Comparison, side, out), 0);
        }
      }
    }
  }
  EXPECT_TRUE(Script.Asked.empty());
}

}  // namespace
}  // namespace duovex
