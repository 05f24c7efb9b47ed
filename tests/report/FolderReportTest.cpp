// The folder report's text form and the snapshot, on a fixture; the headless --report mode.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "folders/FolderTestSupport.h"
#include "report/FolderReport.h"
#include "report/Snapshot.h"

namespace duovex::test {
namespace {

class ReportTest : public FolderTest {
 protected:
  void SetUp() override {
    t1 = LocalTime(2021, 3, 4, 13, 5, 6);
    t2 = LocalTime(2021, 3, 5, 9, 0, 0);
    Left.Add({"same.txt", "abc", t1});
    Right.Add({"same.txt", "abc", t1});
    Left.Add({"newer.txt", "1", t2});
    Right.Add({"newer.txt", "1", t1});
    Left.Add({"size.txt", "12", t1});
    Right.Add({"size.txt", "1", t1});
    Left.Add({"Only-Left.TXT", "x", t1});
    Right.Add({"rightonly", "", t1});
    Left.Add({"sub/.Hid", "h", t1});
    Right.Add({"sub/"});
    ComparisonTree.ShowHidden = true;
    Start();
    ComparisonTree.ExpandBelow(nullptr);
  }
  std::time_t t1, t2;
};

TEST_F(ReportTest, FileFormLineForLine) {
  TStringList lines;
  TStringList filters;
  filters.Add("*.*");
  filters.Add("-*.bak");
  FolderReportLines(List, "L", "R", filters, "03/06/21 10:00:00 am", lines);
  const std::string d1 = "03/04/21 01:05:06 pm ", d2 = "03/05/21 09:00:00 am ";
  const std::string dir = "<DIR>" + std::string(24, ' ');
  const std::string none(18 + 29, ' ');
  std::vector<std::string> expected = {
      "Directory Comparison of L and R",
      "03/06/21 10:00:00 am",
      "Filters:  *.*  -*.bak",
      "",
      "sub               " + dir + "   sub               " + dir,
      "  .hid  (h)       1       " + d1 + ">> ",
      "newer.txt         1       " + d2 + ">> newer.txt         1       " + d1,
      "only-left.txt     1       " + d1 + ">> ",
      none + "<< rightonly         0       " + d1,
      "same.txt          3       " + d1 + "=  same.txt          3       " + d1,
      "size.txt          2       " + d1 + "<> size.txt          1       " + d1,
  };
  EXPECT_EQ(lines.Lines, expected);
}

TEST_F(ReportTest, NameWidthBoundsAndEmptyList) {
  EXPECT_EQ(ReportNameWidth(List), 18);
  Left.Add({std::string(40, 'n'), "1"});
  Start();
  EXPECT_EQ(ReportNameWidth(List), 30);
  TStringList lines;
  FolderReportLines(List, "L", "R", TStringList(), "now", lines);
  EXPECT_EQ(lines[4].substr(0, 31), "sub" + std::string(27, ' ') + "<");
  EXPECT_EQ(lines[6].substr(0, 31), std::string(30, 'n') + "1");  // cut to 30, then its size
  TDisplayList empty;
  TStringList four;
  FolderReportLines(empty, "L", "R", TStringList(), "now", four);
  EXPECT_EQ(four.Count(), 4);
}

TEST_F(ReportTest, SnapshotOfListedFolders) {
  std::string text;
  SnapshotText(ComparisonTree.LeftBase(), text);
  const std::string d1 = "03/04/21 01:05:06 pm";
  // CRCs come from the content comparison's register; "abc" is 0x2C17398C.
  EXPECT_NE(text.find("F\tsame.txt\t3\t" + d1 + "\ta\t" + std::to_string(0x2C17398C) + "\n"),
            std::string::npos);
  EXPECT_NE(text.find("D\t" + Left.Root() + "/sub\nF\t.Hid\t1\t" + d1 + "\tah\t"),
            std::string::npos);
  EXPECT_EQ(text.rfind("D\t", 0), 0u);
  std::string path = Left.Path("snap.txt");
  SaveSnapshot(ComparisonTree.LeftBase(), path);
  EXPECT_EQ(Left.Read("snap.txt"), text);
}

TEST_F(ReportTest, AFailedSnapshotKeepsTheOldOneAndSaysWhy) {
  Left.Add({"snap.txt", "old snapshot"});
  auto failure = [&](const std::string& path) {
    try {
      SaveSnapshot(ComparisonTree.LeftBase(), path);
    } catch (const EDuovexError& e) {
      return std::string(e.what());
    }
    return std::string("saved");
  };
  // A file that vanished after the listing stops the gathering: nothing is written.
  unlink(Left.Path("Only-Left.TXT").c_str());
  EXPECT_EQ(failure(Left.Path("snap.txt")), "Unable to write to " + Left.Path("snap.txt") +
                                                ": Can't open " + Left.Path("Only-Left.TXT"));
  EXPECT_EQ(Left.Read("snap.txt"), "old snapshot");
  Left.Add({"Only-Left.TXT", "x"});
  EXPECT_EQ(failure(Left.Path("none/snap.txt")),
            "Unable to write to " + Left.Path("none/snap.txt") + ": No such file or directory");
}

// A newline, tab or backslash in a name is written escaped, in the snapshot and in --report, so
// that no record is split.
TEST_F(ReportTest, ControlCharactersInNamesAreEscapedInSnapshotAndReport) {
  Left.Add({"a\nb\tc\\d", "x", t1});
  Start();
  std::string text;
  SnapshotText(ComparisonTree.LeftBase(), text);
  EXPECT_NE(text.find("\nF\ta\\nb\\tc\\\\d\t1\t"), std::string::npos) << text;
  std::string cmd = "DUOVEX_HOME='" + Right.Path("home") + "' '" DUOVEX_EXE "' --report '" +
                    Left.Root() + "' '" + Right.Root() + "'";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
  pclose(p);
  EXPECT_NE(out.find("\na\\nb\\tc\\\\d"), std::string::npos) << out;
  EXPECT_EQ(out.find("a\nb"), std::string::npos);
}

TEST_F(ReportTest, HeadlessReportThroughTheProgram) {
  std::string home = Left.Path("home");
  std::string cmd = "DUOVEX_HOME='" + home + "' '" DUOVEX_EXE "' --report '" + Left.Root() + "' '" +
                    Right.Root() + "' 2>&1";
  auto run = [](const std::string& command, std::string& out) {
    FILE* p = popen(command.c_str(), "r");
    char buffer[4096];
    out.clear();
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    return WEXITSTATUS(pclose(p));
  };
  std::string out;
  EXPECT_EQ(run(cmd, out), 1);
  EXPECT_EQ(out.rfind("Directory Comparison of " + Left.Root() + " and " + Right.Root() + "\n", 0),
            0u);
  EXPECT_NE(out.find("same.txt          3       03/04/21 01:05:06 pm =  same.txt"),
            std::string::npos);
  EXPECT_EQ(out.find(".hid"), std::string::npos);  // ShowHidden is off by default
  std::string matchOnly = "DUOVEX_HOME='" + home + "' '" DUOVEX_EXE "' --show matching --report '" +
                          Left.Root() + "' '" + Right.Root() + "'";
  EXPECT_EQ(run(matchOnly, out), 0);
  EXPECT_EQ(
      run("'" DUOVEX_EXE "' --report /no/such/folder '" + Right.Root() + "' 2>/dev/null", out), 2);
}

}  // namespace
}  // namespace duovex::test
