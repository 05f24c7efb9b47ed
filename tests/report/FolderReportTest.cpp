// The folder report's text form and the snapshot, on a fixture; the headless --report mode.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/FileCrc.h"
#include "core/Session.h"
#include "folders/FolderTestSupport.h"
#include "report/FolderReport.h"
#include "report/Snapshot.h"

namespace duovex::test {
namespace {

// Runs command through the shell; its standard output into out, its exit status returned.
int RunCommand(const std::string& command, std::string& out) {
  FILE* p = popen(command.c_str(), "r");
  char buffer[4096];
  out.clear();
  while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
  return WEXITSTATUS(pclose(p));
}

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
  std::vector<TError> Unread;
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
      "sub               " + dir + "<> sub               " + dir,  // something below differs
      "  .Hid  (h)       1       " + d1 + ">> ",                   // names as on disk
      "newer.txt         1       " + d2 + ">> newer.txt         1       " + d1,
      "Only-Left.TXT     1       " + d1 + ">> ",
      none + "<< rightonly         0       " + d1,
      "same.txt          3       " + d1 + "=  same.txt          3       " + d1,
      "size.txt          2       " + d1 + "<> size.txt          1       " + d1,
  };
  EXPECT_EQ(lines.Lines, expected);
}

// However many digits a size has, a blank parts it from its date (sparse files give the sizes).
TEST_F(ReportTest, EverySizeKeepsABlankBeforeItsDate) {
  const std::vector<std::string> sizes = {"9999999", "12345678", "1234567801"};
  for (const std::string& size : sizes) {
    Left.Add({"big" + size, "", t1});
    const std::string path = Left.Path("big" + size);
    ASSERT_EQ(::truncate(path.c_str(), std::stoll(size)), 0);
    const timespec times[2] = {{t1, 0}, {t1, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  Start();
  TStringList lines;
  FolderReportLines(List, "L", "R", TStringList(), "now", lines);
  for (const std::string& size : sizes) {
    const std::string name = "big" + size;
    const auto line = std::find_if(lines.Lines.begin(), lines.Lines.end(),
                                   [&](const std::string& l) { return l.rfind(name, 0) == 0; });
    ASSERT_NE(line, lines.Lines.end()) << size;
    EXPECT_EQ(line->substr(18, size.size() + 10), size + " 03/04/21 ") << *line;
  }
}

// Names are indented two blanks a level down to depth 50 and no further, so that a deep tree's
// report is not mostly blanks.
TEST_F(ReportTest, IndentationStopsAtDepthFifty) {
  std::string path = "deep";
  for (int level = 1; level < 60; ++level) path += "/d" + std::to_string(level);
  Left.Add({path + "/leaf", "x", t1});
  Start();
  ComparisonTree.ExpandBelow(nullptr);
  TStringList lines;
  FolderReportLines(List, "L", "R", TStringList(), "now", lines);
  auto indentOf = [&](const std::string& name) {
    for (const std::string& line : lines.Lines) {
      const size_t at = line.find_first_not_of(' ');
      if (at != std::string::npos && line.compare(at, name.size() + 1, name + " ") == 0) return at;
    }
    return std::string::npos;
  };
  EXPECT_EQ(indentOf("d10"), 20u);
  EXPECT_EQ(indentOf("d50"), 100u);
  EXPECT_EQ(indentOf("d59"), 100u);
  EXPECT_EQ(indentOf("leaf"), 100u);
}

TEST_F(ReportTest, NameWidthBoundsAndEmptyList) {
  EXPECT_EQ(ReportNameWidth(List), 18);
  Left.Add({std::string(40, 'n'), "1"});
  Start();
  EXPECT_EQ(ReportNameWidth(List), 30);
  TStringList lines;
  FolderReportLines(List, "L", "R", TStringList(), "now", lines);
  EXPECT_EQ(lines[4].substr(0, 31), "sub" + std::string(27, ' ') + "<");
  // A longer name is written whole and a blank before its size: a cut name names another file.
  EXPECT_EQ(lines[6].substr(0, 42), std::string(40, 'n') + " 1");
  EXPECT_EQ(lines[7].substr(0, 31), "Only-Left.TXT" + std::string(17, ' ') + "1");
  TDisplayList empty;
  TStringList four;
  FolderReportLines(empty, "L", "R", TStringList(), "now", four);
  EXPECT_EQ(four.Count(), 4);
}

TEST_F(ReportTest, SnapshotOfListedFolders) {
  std::string text;
  SnapshotText(ComparisonTree.LeftBase(), text, Unread);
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

// A file replaced after a snapshot and refreshed (as a copy onto it refreshes its row) gets the
// CRC of its new contents in the next snapshot, not the one worked out before.
TEST_F(ReportTest, ASnapshotAfterARefreshHoldsTheNewContentsCrc) {
  std::string before;
  SnapshotText(ComparisonTree.LeftBase(), before, Unread);
  ASSERT_NE(before.find("\t" + std::to_string(0x2C17398C) + "\n"), std::string::npos);
  Left.Add({"same.txt", "The quick brown fox jumps over the lazy dog"});
  TEntry* entry = nullptr;
  for (const auto& child : ComparisonTree.LeftBase().Children)
    if (child->Name == "same.txt") entry = child.get();
  ASSERT_NE(entry, nullptr);
  entry->RefreshEntry();
  std::string after;
  SnapshotText(ComparisonTree.LeftBase(), after, Unread);
  const uint32_t onDisk = ReadFileCrc(Left.Path("same.txt")).Crc;
  ASSERT_NE(onDisk, 0x2C17398Cu);
  EXPECT_NE(after.find("F\tsame.txt\t43\t"), std::string::npos) << after;
  EXPECT_NE(after.find("\t" + std::to_string(static_cast<int32_t>(onDisk)) + "\n"),
            std::string::npos)
      << after;
}

// A file that cannot be read (vanished since the listing, a dangling link, no permission) gets its
// record with CRC -1 and is named; the rest of the snapshot is written whole. Only a snapshot that
// cannot be written keeps the old file.
TEST_F(ReportTest, UnreadableFilesAreNamedAndTheSnapshotIsWrittenWhole) {
  Left.Add({"snap.txt", "old snapshot"});
  ASSERT_EQ(symlink("nowhere", Left.Path("broken.lnk").c_str()), 0);
  Start();
  ComparisonTree.ExpandBelow(nullptr);
  unlink(Left.Path("Only-Left.TXT").c_str());
  const std::vector<TError> unread = SaveSnapshot(ComparisonTree.LeftBase(), Left.Path("snap.txt"));
  std::vector<std::string> named;
  for (const TError& e : unread) named.push_back(e.Path);
  EXPECT_EQ(named, (std::vector<std::string>{Left.Path("broken.lnk"), Left.Path("Only-Left.TXT")}));
  const std::string text = Left.Read("snap.txt");
  EXPECT_NE(text.find("F\tbroken.lnk\t"), std::string::npos) << text;
  EXPECT_NE(text.find("F\tOnly-Left.TXT\t1\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\tsame.txt\t3\t"), std::string::npos);
  EXPECT_NE(text.find("D\t" + Left.Root() + "/sub\n"), std::string::npos) << text;
  size_t failed = 0;
  for (size_t at = text.find("\t-1\n"); at != std::string::npos; at = text.find("\t-1\n", at + 1))
    ++failed;
  EXPECT_EQ(failed, 2u) << text;
  const std::string message = UnreadFilesText(unread);
  EXPECT_EQ(message.rfind("2 files could not be read", 0), 0u) << message;
  EXPECT_NE(message.find(Left.Path("broken.lnk") + " (No such file or directory)"),
            std::string::npos)
      << message;

  Left.Add({"Only-Left.TXT", "x"});
  try {
    SaveSnapshot(ComparisonTree.LeftBase(), Left.Path("none/snap.txt"));
    ADD_FAILURE() << "saved";
  } catch (const EDuovexError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to write to " + Left.Path("none/snap.txt") + ": No such file or directory");
  }
}

// A newline, tab or backslash in a name is written escaped, in the snapshot and in --report, so
// that no record is split.
TEST_F(ReportTest, ControlCharactersInNamesAreEscapedInSnapshotAndReport) {
  Left.Add({"a\nb\tc\\d", "x", t1});
  Start();
  std::string text;
  SnapshotText(ComparisonTree.LeftBase(), text, Unread);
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

// A newline, tab or backslash at every place of texts around the eight-byte steps in which
// clean text is skipped, also two of them, and appended after what the text held.
TEST(RecordEscape, EveryPlaceAroundTheWordSteps) {
  const std::pair<char, std::string> escapes[] = {{'\n', "\\n"}, {'\t', "\\t"}, {'\\', "\\\\"}};
  for (size_t length = 1; length <= 20; ++length)
    for (size_t at = 0; at < length; ++at)
      for (const auto& [c, written] : escapes) {
        std::string text(length, 'a'), expected(length, 'a');
        text[at] = c;
        expected.replace(at, 1, written);
        if (at + 1 < length) {
          text[length - 1] = '\t';
          expected.replace(expected.size() - 1, 1, "\\t");
        }
        std::string out = "held";
        AppendEscapedRecordText(out, text);
        EXPECT_EQ(out, "held" + expected) << length << " " << at;
        EXPECT_EQ(EscapedRecordText(text), expected);
      }
  EXPECT_EQ(EscapedRecordText("plain text longer than a word, \xe9 and all"),
            "plain text longer than a word, \xe9 and all");
}

TEST_F(ReportTest, HeadlessReportThroughTheProgram) {
  std::string home = Left.Path("home");
  std::string cmd = "DUOVEX_HOME='" + home + "' '" DUOVEX_EXE "' --report '" + Left.Root() + "' '" +
                    Right.Root() + "' 2>&1";
  auto run = RunCommand;
  std::string out;
  EXPECT_EQ(run(cmd, out), 1);
  EXPECT_EQ(out.rfind("Directory Comparison of " + Left.Root() + " and " + Right.Root() + "\n", 0),
            0u);
  EXPECT_NE(out.find("same.txt          3       03/04/21 01:05:06 pm =  same.txt"),
            std::string::npos);
  EXPECT_EQ(out.find(".Hid"), std::string::npos);  // ShowHidden is off by default
  std::string matchOnly = "DUOVEX_HOME='" + home + "' '" DUOVEX_EXE "' --show matching --report '" +
                          Left.Root() + "' '" + Right.Root() + "'";
  EXPECT_EQ(run(matchOnly, out), 0);
  EXPECT_EQ(
      run("'" DUOVEX_EXE "' --report /no/such/folder '" + Right.Root() + "' 2>/dev/null", out), 2);
}

// --snapshot writes the snapshot the window writes, with every folder listed; a file it cannot
// read is named on standard error, its record written with CRC -1, and the exit status is 2.
// --session takes the folders, filters and offsets of a saved session.
TEST_F(ReportTest, HeadlessSnapshotThroughTheProgram) {
  TempTree settings;
  const std::string home = "DUOVEX_HOME='" + settings.Root() + "' '" DUOVEX_EXE "' ";
  std::string out, text;
  ASSERT_EQ(RunCommand(home + "--hidden --snapshot left '" + Left.Path("snap.txt") + "' '" +
                           Left.Root() + "' '" + Right.Root() + "' 2>&1",
                       out),
            0)
      << out;
  SnapshotText(ComparisonTree.LeftBase(), text, Unread);
  EXPECT_EQ(Left.Read("snap.txt"), text);

  ASSERT_EQ(symlink("nowhere", Right.Path("dangling").c_str()), 0);
  EXPECT_EQ(RunCommand(home + "--snapshot right - '" + Left.Root() + "' '" + Right.Root() + "' 2>" +
                           settings.Path("err"),
                       out),
            2);
  EXPECT_NE(out.find("F\tdangling\t"), std::string::npos) << out;
  EXPECT_NE(out.find("\t-1\n"), std::string::npos) << out;
  EXPECT_EQ(settings.Read("err"),
            "Cannot read file: " + Right.Path("dangling") + ": No such file or directory\n");

  // A saved session: its filter leaves newer.txt alone in the snapshot; its right offset of +2
  // hours shows in the times.
  TSession saved;
  saved.LeftBaseFolder = Left.Root();
  saved.RightBaseFolder = Right.Root();
  saved.Filters.Add("newer.*");
  saved.RightTimeZone = 2;
  settings.Add({"DUOVEX16.INI", "[Sessions]\nsaved=" + saved.SessionString() + "\n"});
  EXPECT_EQ(RunCommand(home + "--session saved --snapshot right - 2>&1", out), 0) << out;
  EXPECT_EQ(out,
            "D\t" + Right.Root() + "\nF\tnewer.txt\t1\t03/04/21 03:05:06 pm\ta\t" +
                std::to_string(static_cast<int32_t>(ReadFileCrc(Right.Path("newer.txt")).Crc)) +
                "\nD\t" + Right.Root() + "/sub\n");
  EXPECT_EQ(RunCommand(home + "--session nosuch --report 2>&1", out), 2);
  EXPECT_EQ(out, "Unknown session: nosuch\n");
}

// Columns count characters: a two-byte "é" is one, and so is a byte that is not UTF-8, written as
// its Latin-1 character; names at or past the column keep a blank before the size.
TEST(ReportColumns, CountCharactersAndKeepNamesWhole) {
  TempTree left, right;
  const std::string cafe = "caf\xC3\xA9.txt", bad = "bad\xE9.txt";
  const std::string eighteen = "eighteen-chars.txt";
  const std::string longA = "quarterly-report-2026-final-version-A.txt";
  for (const std::string& name : {cafe, bad, eighteen}) left.Write(name, "12");
  ComparisonTree.ShowFolders = false;
  TDisplayList list;
  ComparisonTree.AttachList(&list);
  TStringList lines;
  auto report = [&] {
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    list.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    lines.Clear();
    FolderReportLines(list, "L", "R", TStringList(), "now", lines);
  };
  auto lineOf = [&](const std::string& start) {
    for (const std::string& line : lines.Lines)
      if (line.rfind(start, 0) == 0) return line;
    return std::string();
  };
  report();
  EXPECT_EQ(ReportNameWidth(list), 19);  // the 18-character name and a blank
  EXPECT_EQ(lineOf("bad"),
            "bad\xC3\xA9.txt" + std::string(11, ' ') + "2       " + lineOf("bad").substr(28));
  EXPECT_EQ(lineOf("caf").substr(0, 21), cafe + std::string(11, ' ') + "2");
  EXPECT_EQ(lineOf("eight").substr(0, 20), eighteen + " 2");
  EXPECT_EQ(lineOf("caf").size(), lineOf("eight").size() + 1);  // "é" is two bytes
  left.Write(longA, "12");
  report();
  EXPECT_EQ(ReportNameWidth(list), 30);
  EXPECT_EQ(lineOf("quarterly").substr(0, longA.size() + 2), longA + " 2");
  EXPECT_EQ(lineOf("eight").substr(0, 31), eighteen + std::string(12, ' ') + "2");
  // Only the longer name's own row is shifted.
  EXPECT_EQ(lineOf("quarterly").size(), lineOf("eight").size() + longA.size() + 1 - 30);
  ComparisonTree.SetBaseFolders("", "");
  ComparisonTree.AttachList(nullptr);
}

// A symbolic link shows "l" among its letters: the report does not enter a linked folder, and
// the row says why.
TEST_F(ReportTest, LinksMarked) {
  std::filesystem::create_directory_symlink(Left.Path("sub"), Left.Path("linkdir"));
  std::filesystem::create_symlink(Left.Path("same.txt"), Left.Path("linkfile"));
  Start();
  ComparisonTree.ExpandBelow(nullptr);
  TStringList lines;
  FolderReportLines(List, "L", "R", TStringList(), "now", lines);
  auto lineOf = [&](const std::string& start) {
    for (const std::string& line : lines.Lines)
      if (line.rfind(start, 0) == 0) return line;
    return std::string();
  };
  EXPECT_EQ(lineOf("linkdir").substr(0, 18 + 5), "linkdir  (l)      <DIR>");
  EXPECT_EQ(lineOf("linkfile").substr(0, 19), "linkfile  (l)     3");
  EXPECT_EQ(lineOf("sub").substr(0, 4), "sub ");
}

// "README" and "readme" are two files: each line shows its own name on both sides.
TEST(ReportCase, TwinsKeepTheirOwnNames) {
  TempTree left, right;
  for (TempTree* tree : {&left, &right}) {
    tree->Write("README", "upper");
    tree->Write("readme", "lower");
  }
  ComparisonTree.ShowFolders = false;
  TDisplayList list;
  ComparisonTree.AttachList(&list);
  ComparisonTree.SetBaseFolders(left.Root(), right.Root());
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  TStringList lines;
  FolderReportLines(list, "L", "R", TStringList(), "now", lines);
  ComparisonTree.SetBaseFolders("", "");
  ComparisonTree.AttachList(nullptr);
  ASSERT_EQ(lines.Count(), 6);
  std::vector<std::string> names;
  for (int i = 4; i < 6; ++i) {
    std::istringstream words(lines[i]);
    std::string leftName, size, date, time, half, symbol, rightName;
    words >> leftName >> size >> date >> time >> half >> symbol >> rightName;
    EXPECT_EQ(leftName, rightName);
    names.push_back(leftName);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"README", "readme"}));
}

// The extension is the text after the last dot, so "*." lists the names with none: no dot, or a
// dot at the end.
TEST(ReportMasks, ExtensionIsTheTextAfterTheLastDot) {
  TempTree left, right;
  for (const char* name : {"plain", "dot.", "a.b.c", "a.b.", ".profile", "x.txt"}) {
    left.Write(name, "1");
    right.Write(name, "1");
  }
  std::string home = left.Path("home");
  std::filesystem::create_directory(home);
  std::ofstream(home + "/DUOVEX16.INI") << "[Directory Window]\nShowHidden=1\nSubdirectories=0\n";
  auto listed = [&](const std::string& mask) {
    std::string out;
    RunCommand("DUOVEX_HOME='" + home + "' '" DUOVEX_EXE "' --filter '" + mask + "' --report '" +
                   left.Root() + "' '" + right.Root() + "'",
               out);
    std::istringstream in(out);
    std::string line, names;
    for (int i = 0; i < 4 && std::getline(in, line); ++i) {
    }
    while (std::getline(in, line))
      names += (names.empty() ? "" : " ") + line.substr(0, line.find(' '));
    return names;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"*.", "a.b. dot. plain"}, {"*.*", ".profile a.b. a.b.c dot. plain x.txt"},
      {"*.c", "a.b.c"},          {".*", ".profile"},
      {"*.b.", "a.b."},
  };
  for (const auto& [mask, expected] : cases) EXPECT_EQ(listed(mask), expected) << mask;
}

}  // namespace
}  // namespace duovex::test
