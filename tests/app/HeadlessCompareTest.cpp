// The program itself in its headless modes: exit codes, output, the settings file it leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "support/DeepTree.h"
#include "support/SettingsHome.h"

namespace duovex {
namespace {

using test::FileStamp;
using test::SettingsHome;

// Outcome of one run. Status is the exit code, or -1 when the shell did not exit normally, a value
// that no test expects.
struct ProgramRun {
  int Status;
  std::string Out, Err;
};

// Runs the real executable through the shell. gtest builds a new fixture for each test, so every
// test has its own settings and files. The output is captured in the same tree under "out" and
// "err", so test files must not use those names; a later run overwrites both, but a ProgramRun
// keeps its copies.
class HeadlessTest : public ::testing::Test {
 protected:
  // Runs the program with the words (each single-quoted for the shell) and an optional
  // environment assignment prefix.
  ProgramRun Program(const std::vector<std::string>& words, const std::string& env = "") {
    // The prefix stays unquoted so that the shell can read it as an assignment (LD_DEBUG=libs) or
    // as a command that wraps the program (env -u DISPLAY). The words are quoted, so blanks and
    // "$" pass unchanged, but a word must not hold a single quote itself.
    std::string command = env + " '" DUOVEX_EXE "'";
    for (const std::string& w : words) command += " '" + w + "'";
    command += " >'" + home.Tree.Path("out") + "' 2>'" + home.Tree.Path("err") + "' </dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, home.Tree.Read("out"),
            home.Tree.Read("err")};
  }
  // Full path of a name in the tree. The program inherits the current folder of the test process,
  // which is not the tree, so bare names would not be found.
  std::string P(const std::string& name) { return home.Tree.Path(name); }
  SettingsHome home;
};

TEST_F(HeadlessTest, CompareResultsAndExitCodes) {
  home.Tree.Write("a", "same\r\n");
  home.Tree.Write("b", "same\r\n");
  home.Tree.Write("c", "same\n");
  ProgramRun r = Program({"--compare", P("a"), P("b")});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, "Files are identical\n");
  EXPECT_EQ(r.Err, "");
  // The two files differ only in their line end, CR LF against LF, and without --rules that counts
  // as a difference.
  r = Program({"--compare", P("a"), P("c")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out, "Files DO NOT match\n");
  // Trouble has its own status, 2, apart from the 1 of a difference. The result line still goes to
  // standard output, while the cause goes to standard error.
  r = Program({"--compare", P("a"), P("missing")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "Quick compare failed\n");
  EXPECT_EQ(r.Err, "Warning: Can't open " + P("missing") +
                       " (No such file or directory). File skipped.\n");
}

TEST_F(HeadlessTest, FirstCompareLeavesOnlyTheRulesAndASecondRewritesNothing) {
  home.Tree.Write("a", "x");
  ASSERT_EQ(Program({"--compare", P("a"), P("a")}).Status, 0);
  std::string ini = home.Ini();
  // Finding the text at position 0 means that the file begins with it. The single "[" counted next
  // shows that no other section was written.
  EXPECT_EQ(ini.rfind("[Rules]\n<default>=", 0), 0u) << ini;
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '['), 1);
  EXPECT_LT(ini.find("\nPascal="), ini.find("\nC-C++="));
  EXPECT_LT(ini.find("\nC-C++="), ini.find("\nQuick="));
  // The text alone can't show a rewrite with equal contents, so the stamp of the file is compared
  // as well.
  auto stamp = FileStamp(home.IniPath());
  ASSERT_EQ(Program({"--compare", P("a"), P("a")}).Status, 0);
  EXPECT_EQ(home.Ini(), ini);
  EXPECT_EQ(FileStamp(home.IniPath()), stamp);
}

// A rules set of the settings file turns text-based mode and flexible termination on.
TEST_F(HeadlessTest, RulesSetChoosesTheMode) {
  // The two sets differ only in "o1", so the status 0 under Flexible, against 1 under Text, comes
  // from that part alone. The set is asked for as "flexible" below: letter case does not matter in
  // its name.
  home.WriteIni("[Rules]\nText=f8030\nFlexible=f8030;o1\n");
  home.Tree.Write("crlf", "a\r\nb\nc");
  home.Tree.Write("lf", "a\nb\nc");
  EXPECT_EQ(Program({"--compare", P("crlf"), P("lf")}).Status, 1);
  EXPECT_EQ(Program({"--rules", "Text", "--compare", P("crlf"), P("lf")}).Status, 1);
  EXPECT_EQ(Program({"--rules", "flexible", "--compare", P("crlf"), P("lf")}).Status, 0);
  // An unknown set stops the run before any comparison, so standard output stays empty.
  ProgramRun r = Program({"--rules", "Nothing", "--compare", P("crlf"), P("lf")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "Unknown rules set: Nothing\n");
}

// A file whose contents could not be read was not compared: under a rules set that compares
// contents the report exits 2, as diff -r does; sizes and times alone need no reading.
TEST_F(HeadlessTest, ReportOfAFileThatCannotBeReadExitsWithTrouble) {
  home.WriteIni("[Rules]\nContents=f430;t8;s1F40A00;mE\n");
  for (const char* side : {"L", "R"}) {
    home.Tree.Add({std::string(side) + "/"});
    ASSERT_EQ(::symlink("nowhere", P(std::string(side) + "/x.txt").c_str()), 0);
    // The same time on both links, which times compare to the nanosecond.
    const struct timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(
        utimensat(AT_FDCWD, P(std::string(side) + "/x.txt").c_str(), times, AT_SYMLINK_NOFOLLOW),
        0);
  }
  ProgramRun r = Program({"--rules", "Contents", "--report", P("L"), P("R")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("Can't open " + P("L/x.txt")), std::string::npos) << r.Err;
  EXPECT_EQ(Program({"--report", P("L"), P("R")}).Status, 0);
}

// Folders deeper than PATH_MAX are listed and their files compared, but such a path can't be
// handed to another program: the first of each chain of them gets a line on standard error (the
// folders below it are not named again) and the exit status is 2, as diff -r's (which stops at
// them).
TEST_F(HeadlessTest, ReportComparesBelowPathMaxAndNamesTheFoldersThatAreTooLong) {
  home.WriteIni("[Rules]\nContents=f430;t8;s1F40A00;mE\n");
  home.Tree.Add({"L/"});
  home.Tree.Add({"R/"});
  test::DeepTree left(P("L"), "left"), right(P("R"), "rght");
  ProgramRun r = Program({"--rules", "Contents", "--report", P("L"), P("R")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Out.find(test::DeepTree::Leaf), std::string::npos) << r.Out;
  EXPECT_EQ(r.Err.find("Can't open"), std::string::npos) << r.Err;
  // Left side first.
  std::string expected;
  for (const test::DeepTree* deep : {&left, &right}) {
    size_t end = deep->Path.size();
    while (end - (test::DeepTree::PartLength + 1) >= 4096) end -= test::DeepTree::PartLength + 1;
    expected += "Cannot name folder: " + deep->Path.substr(0, end) + ": File name too long\n";
  }
  EXPECT_EQ(r.Err, expected);
  if (std::system("diff --version >/dev/null 2>&1") == 0) {
    std::string command = "diff -rq '" + P("L") + "' '" + P("R") + "' >/dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), r.Status);
  }
}

TEST_F(HeadlessTest, FifoAndFolderFailWithoutWaiting) {
  home.Tree.Write("a", "x");
  home.Tree.Add({"folder/", ""});
  // Opening a FIFO for reading blocks until somebody writes to it, and nobody does here. The
  // program has to look at the kind of file first, or this test would hang instead of getting
  // status 2.
  ASSERT_EQ(mkfifo(P("fifo").c_str(), 0600), 0);
  ProgramRun r = Program({"--compare", P("fifo"), P("a")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Warning: Can't open " + P("fifo") + " (Not a regular file). File skipped.\n");
  r = Program({"--compare", P("a"), P("folder")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Warning: Can't open " + P("folder") + " (Is a directory). File skipped.\n");
}

// The null device reads as an empty file (git hands it over for an added or deleted file);
// other devices stay refused.
TEST_F(HeadlessTest, NullDeviceIsAnEmptyFile) {
  home.Tree.Write("empty", "");
  home.Tree.Write("a", "line\n");
  home.WriteIni("[Rules]\nText=f8030\n");
  // The device is tried on the left under the default rules and on the right under text-based
  // ones, so both ways of comparing must accept it.
  EXPECT_EQ(Program({"--compare", "/dev/null", P("empty")}).Status, 0);
  EXPECT_EQ(Program({"--rules", "Text", "--compare", P("empty"), "/dev/null"}).Status, 0);
  ProgramRun r = Program({"--compare", "/dev/null", P("a")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "");
  // /dev/zero never reaches an end, so reading it as a file would not finish.
  r = Program({"--compare", "/dev/zero", P("a")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Warning: Can't open /dev/zero (Not a regular file). File skipped.\n");

  // --diff reports a file it can't load in words of its own, "Error loading", so the device and
  // missing file cases are repeated for it.
  EXPECT_EQ(Program({"--diff", "/dev/null", "/dev/null"}).Status, 0);
  r = Program({"--diff", "/dev/null", P("a")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "");
  EXPECT_NE(r.Out.find("line"), std::string::npos) << r.Out;
  r = Program({"--diff", "/dev/zero", P("a")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("Error loading /dev/zero: Not a regular file"), std::string::npos) << r.Err;
  r = Program({"--diff", P("a"), P("missing.txt")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("Error loading " + P("missing.txt") + ": No such file or directory"),
            std::string::npos)
      << r.Err;
}

// A UTF-16 file and its UTF-8 copy are the same text; the heading names the encodings. An
// encoding given for a side reads it so, whatever detection would say.
TEST_F(HeadlessTest, DiffComparesDecodedText) {
  home.Tree.Write("u8", "one\nzwei \xc3\xa4\n");
  home.Tree.Write("u16", std::string("\xFF\xFEo\0n\0e\0\n\0z\0w\0e\0i\0 \0\xe4\0\n\0", 22));
  ProgramRun r = Program({"--diff", P("u8"), P("u16")});
  EXPECT_EQ(r.Status, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')),
            "Comparison of " + P("u8") + " (UTF-8) and " + P("u16") + " (UTF-16LE BOM)");
  r = Program({"--diff", P("u8"), P("u8")});
  EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), "Comparison of " + P("u8") + " and " + P("u8"));
  r = Program({"--right-encoding", "latin1", "--diff", P("u8"), P("u8")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Out.find("(ISO-8859-1)"), std::string::npos);
  r = Program({"--encoding", "no-such", "--diff", P("u8"), P("u8")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("unknown encoding: no-such"), std::string::npos);
}

TEST_F(HeadlessTest, HiddenFilesInTheReportOnlyWhenAsked) {
  // The two files differ in length, so the difference shows without reading contents. Left out of
  // the report, they do not touch the exit status either: 0 without --hidden, 1 with it.
  home.Tree.Add({"l/.secret", "one"});
  home.Tree.Add({"r/.secret", "two, longer"});
  ProgramRun r = Program({"--report", P("l"), P("r")});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.find(".secret"), std::string::npos) << r.Out;
  r = Program({"--hidden", "--report", P("l"), P("r")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Out.find(".secret"), std::string::npos) << r.Out;
}

// git as it calls a difftool: a folder of each side with --dir-diff, and /dev/null for the
// missing side of an added file.
TEST_F(HeadlessTest, UsedAsGitDifftool) {
  const std::string repo = P("repo");
  home.Tree.Add({"repo/kept.txt", "old\n"});
  // "set -e" makes the first failing command fail the whole script, and the two GIT_CONFIG
  // variables keep the settings of the machine out. added.txt is staged but not in HEAD, so its
  // left side is /dev/null. The outputs go to the folder above the repository, where Tree.Read
  // finds them. Status 1 from --diff only means a difference, so "test $? = 1" turns it into
  // success while 2 still stops the script.
  home.Tree.Write("difftool.sh",
                  "set -e\n"
                  "export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null\n"
                  "cd '" +
                      repo +
                      "'\n"
                      "git init -q .\n"
                      "git -c user.name=t -c user.email=t@t add kept.txt\n"
                      "git -c user.name=t -c user.email=t@t commit -qm one\n"
                      "echo new > kept.txt\n"
                      "echo added > added.txt\n"
                      "git add added.txt\n"
                      "git -c difftool.duovex.cmd='\"" DUOVEX_EXE
                      "\" --report \"$LOCAL\" \"$REMOTE\""
                      " > ../dir.out' difftool --dir-diff --no-prompt -t duovex HEAD\n"
                      "git -c difftool.duovex.cmd='\"" DUOVEX_EXE
                      "\" --diff \"$LOCAL\" \"$REMOTE\""
                      " >> ../file.out 2>&1 || test $? = 1' difftool --no-prompt -t duovex HEAD --"
                      " added.txt\n");
  // What the script prints is kept in "err", so that a failed run can show why.
  const std::string run = "sh '" + P("difftool.sh") + "' >'" + P("err") + "' 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0) << home.Tree.Read("err");
  const std::string dir = home.Tree.Read("dir.out");
  EXPECT_NE(dir.find("kept.txt"), std::string::npos) << dir;
  EXPECT_NE(dir.find("added.txt"), std::string::npos) << dir;
  const std::string file = home.Tree.Read("file.out");
  EXPECT_EQ(file.find("Error"), std::string::npos) << file;
  EXPECT_NE(file.find("added"), std::string::npos) << file;
  EXPECT_NE(file.find("/dev/null"), std::string::npos) << file;
}

TEST_F(HeadlessTest, HelpVersionAndBadArguments) {
  ProgramRun r = Program({"--help"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_NE(r.Out.find("--compare FILE1 FILE2"), std::string::npos);
  EXPECT_EQ(Program({"-h"}).Out, r.Out);
  r = Program({"--version"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out.rfind("duovex ", 0), 0u);
  // Only the first row spells out its type; the loop takes the element type from it, and the other
  // braces convert to that.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--compare", "x"}, {"--nonsense", "x", "y"}, {"--rules"}}) {
    r = Program(bad);
    EXPECT_EQ(r.Status, 2) << bad[0];
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("Usage:"), std::string::npos);
  }
  EXPECT_FALSE(home.IniExists());  // nothing starts up for a bad command line
}

TEST_F(HeadlessTest, HeadlessRunNeverLoadsQt) {
  home.Tree.Write("a", "x");
  // LD_DEBUG=libs makes the dynamic loader write its library searches to standard error. Finding
  // libc.so there proves that the log was written, without which the absence of Qt6 would say
  // nothing.
  ProgramRun r = Program({"--compare", P("a"), P("a")}, "LD_DEBUG=libs");
  EXPECT_EQ(r.Status, 0);
  EXPECT_NE(r.Err.find("libc.so"), std::string::npos);  // the loader did report its work
  EXPECT_EQ(r.Err.find("Qt6"), std::string::npos);
  EXPECT_EQ(r.Err.find("duovex_windows"), std::string::npos);
}

TEST_F(HeadlessTest, WindowStartWithoutDisplayFailsPlainly) {
  home.Tree.Write("a", "x");
  // The three variables are removed from the environment, so the start finds no display on a
  // desktop machine as well. The leading "--" makes this a window start on two files.
  ProgramRun r =
      Program({"--", P("a"), P("a")}, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("no display"), std::string::npos) << r.Err;
}

}  // namespace
}  // namespace duovex
