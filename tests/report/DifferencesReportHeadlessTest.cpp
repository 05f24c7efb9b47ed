/*
 * Runs the built program through the shell with --diff and checks its exit status and the lines it
 * prints: 0 for no differences, 1 for differences, 2 when a side or the rules cannot be found.
 * Each test lays out its files in a temporary tree whose "home" folder serves as DUOVEX_HOME, so
 * the settings of the user running the tests play no part. A report opens with three header lines,
 * which is why bodies are compared from index 3 on.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>

#include "support/TempTree.h"

namespace duovex {
namespace {

// Status stays -1 when the program ended by a signal instead of exiting, so a crash matches none
// of the expected statuses.
struct DiffRun {
  int Status = -1;
  std::vector<std::string> Lines;
};

// Runs the program with DUOVEX_HOME in the tree; standard error is dropped.
DiffRun Diff(test::TempTree& tree, const std::string& arguments) {
  // The arguments reach the shell unquoted so that it splits them into words; paths in them must
  // therefore hold no blanks or shell characters.
  std::string command =
      "DUOVEX_HOME='" + tree.Path("home") + "' '" DUOVEX_EXE "' " + arguments + " 2>/dev/null";
  DiffRun run;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // pclose waits for the program and gives its wait status, which has to be decoded. The pipe is
  // read to its end first, or a long report could fill it and stall the program.
  int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  size_t start = 0;
  // Only text ended by a newline becomes a line, and empty lines are kept: "a\n\n" gives "a" and
  // "".
  for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    run.Lines.push_back(out.substr(start, end - start));
  return run;
}

TEST(DifferencesReportHeadless, ReportAndExitStatus) {
  test::TempTree tree({{"home/", ""},
                       {"a.txt", "one\ntwo\nthree\n"},
                       {"b.txt", "one\nTWO\nthree\nfour\n"},
                       {"style/DUOVEX16.INI", "[Viewer Window]\nReportStyle=3\n"}});
  DiffRun same = Diff(tree, "--diff " + tree.Path("a.txt") + " " + tree.Path("a.txt"));
  EXPECT_EQ(same.Status, 0);
  ASSERT_EQ(same.Lines.size(), 3u);
  EXPECT_EQ(same.Lines[0], "Comparison of " + tree.Path("a.txt") + " and " + tree.Path("a.txt"));
  // The time comes from the clock, so only its form is checked.
  EXPECT_TRUE(
      std::regex_match(same.Lines[1], std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d [ap]m)")));
  EXPECT_EQ(same.Lines[2], "");

  const std::string hyphens(53, '-');
  DiffRun differ = Diff(tree, "--diff " + tree.Path("a.txt") + " " + tree.Path("b.txt"));
  EXPECT_EQ(differ.Status, 1);
  std::vector<std::string> body(differ.Lines.begin() + 3, differ.Lines.end());
  EXPECT_EQ(body,
            (std::vector<std::string>{hyphens, "L2\ttwo", "", "R2\tTWO", hyphens, "R4\tfour"}));

  DiffRun sideBySide = Diff(tree, "--side-by-side --no-line-numbers --diff " + tree.Path("a.txt") +
                                      " " + tree.Path("b.txt"));
  body.assign(sideBySide.Lines.begin() + 3, sideBySide.Lines.end());
  // Without numbers a row is left text, tab, symbol, tab, right text. The last row has no left
  // text and so begins with its tab.
  EXPECT_EQ(body, (std::vector<std::string>{hyphens, "one\t=\tone", hyphens, "two\t<>\tTWO",
                                            hyphens, "three\t=\tthree", hyphens, "\t-+\tfour"}));

  // "ReportStyle" 3: side by side without line numbers, unless the options say otherwise.
  std::string styled = "DUOVEX_HOME='" + tree.Path("style") + "' '" DUOVEX_EXE "' --diff " +
                       tree.Path("a.txt") + " " + tree.Path("b.txt") + " > " +
                       tree.Path("styled.out");
  // Diff would point DUOVEX_HOME at "home", so this command is run directly to pick up the
  // settings file in "style". The 1 is the program's own status, passed on by the shell.
  ASSERT_EQ(WEXITSTATUS(std::system(styled.c_str())), 1);
  std::string text = tree.Read("styled.out");
  EXPECT_NE(text.find("two\t<>\tTWO\n"), std::string::npos) << text;

  EXPECT_EQ(
      Diff(tree, "--rules Pascal --diff " + tree.Path("a.txt") + " " + tree.Path("b.txt")).Status,
      1);
  EXPECT_EQ(Diff(tree, "--diff " + tree.Path("missing") + " " + tree.Path("a.txt")).Status, 2);
  EXPECT_EQ(
      Diff(tree, "--rules NoSuchRules --diff " + tree.Path("a.txt") + " " + tree.Path("a.txt"))
          .Status,
      2);
}

// There is no line ceiling: every line of a long side is reported.
TEST(DifferencesReportHeadless, LongSideIsReportedWhole) {
  std::string big;
  for (int i = 0; i < 32501; ++i) big += "x\n";
  test::TempTree tree({{"home/", ""}, {"big.txt", big}, {"empty.txt", ""}});
  DiffRun run = Diff(tree, "--diff " + tree.Path("big.txt") + " " + tree.Path("empty.txt"));
  EXPECT_EQ(run.Status, 1);
  // Three header lines, one line of hyphens and a row for each of the 32501 lines, all in a single
  // left-only block.
  EXPECT_EQ(run.Lines.size(), 3u + 1u + 32501u);
}

// A regular file is read where it lies and a form file or the null device is loaded whole; the
// report is the same whichever way each side was read.
TEST(DifferencesReportHeadless, SidesReadInPlaceOrLoadedReportAlike) {
  const std::string text = "object Form1\n  Caption = 'a'\nend\n";
  test::TempTree tree({{"home/", ""}, {"a.txt", text}, {"b.dfm", text}, {"c.txt", "x\n"}});
  const std::string a = tree.Path("a.txt"), b = tree.Path("b.dfm"), c = tree.Path("c.txt");
  // Both orders are run so that each way of reading serves once as the left side and once as the
  // right.
  EXPECT_EQ(Diff(tree, "--diff " + a + " " + b).Status, 0);
  EXPECT_EQ(Diff(tree, "--diff " + b + " " + a).Status, 0);
  const DiffRun inPlace = Diff(tree, "--diff " + c + " " + a);
  const DiffRun loaded = Diff(tree, "--diff " + c + " " + b);
  EXPECT_EQ(inPlace.Status, 1);
  ASSERT_EQ(inPlace.Lines.size(), loaded.Lines.size());
  // The header names the paths and the time, which may differ between the runs, so the comparison
  // starts after it.
  for (size_t i = 3; i < inPlace.Lines.size(); ++i) EXPECT_EQ(inPlace.Lines[i], loaded.Lines[i]);
  const DiffRun null = Diff(tree, "--diff " + c + " /dev/null");
  EXPECT_EQ(null.Status, 1);
  EXPECT_EQ(std::vector<std::string>(null.Lines.begin() + 3, null.Lines.end()),
            (std::vector<std::string>{std::string(53, '-'), "L1\tx"}));
}

}  // namespace
}  // namespace duovex
