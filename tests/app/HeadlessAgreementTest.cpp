// --compare and --diff of the program on the same pairs under a flexible text-based rules set:
// a pair --compare calls identical gets a report without a difference from --diff.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/SettingsHome.h"

namespace duovex {
namespace {

using namespace std::string_literals;

// Exit status of the program with the words; its standard output into *out.
int RunProgram(const test::SettingsHome& home, const std::vector<std::string>& words,
               std::string* out) {
  std::string command = "'" DUOVEX_EXE "'";
  for (const std::string& w : words) command += " '" + w + "'";
  command += " >'" + home.Tree.Path("out") + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  *out = home.Tree.Read("out");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessAgreement, DiffFindsNothingWhereCompareSaysIdentical) {
  test::SettingsHome home;
  home.WriteIni("[Rules]\nFlexible=f8030;o1\n");
  const std::string x(70000, 'x');
  const std::string chunk(65527, 'y');
  struct Case {
    const char* Name;
    std::string Left, Right;
    int Compare;  // the exit status --compare gives: 0 identical, 1 different
    const char* Extension = "txt";
  };
  // Binary form files are shown as their text: a byte 10 against a byte 13 is Left = 10 against
  // Left = 13 there, not two line ends.
  const std::string form =
      "TPF0\x06TForm1\x05"
      "Form1\x04Left\x03\x0A\x00\x00\x00"s;
  std::string form13 = form;
  form13[form.find('\x0A')] = '\x0D';
  const std::vector<Case> cases = {
      {"CR LF, CR and LF", "a\r\nb\rc\n", "a\nb\nc\r\n", 0},
      {"LF CR against two CRs", "a\n\rb\n\r", "a\r\rb\r\r", 0},
      {"NULs and 0x1A inside lines",
       std::string("a\0b\r\n\x1A"
                   "c\r\n",
                   9),
       std::string("a\0b\n\x1A"
                   "c\n",
                   7),
       0},
      {"a line longer than a chunk", x + "\r\n" + x + "\r\n", x + "\n" + x + "\n", 0},
      {"a line of exactly a chunk", chunk + "\r\nz", chunk + "\nz", 0},
      {"CR ending a full chunk", chunk.substr(1) + "\r" + "z\r", chunk.substr(1) + "\nz\n", 0},
      {"one byte after 0x1A differs",
       "a\n\x1A"
       "b\n",
       "a\n\x1A"
       "c\n",
       1},
      {"a line break more", "a\nb\n", "a\n\nb\n", 1},
      {"binary forms with 10 and 13 in a value", form, form13, 1, "dfm"},
      {"one binary form", form, form, 0, "dfm"},
  };
  for (const Case& c : cases) {
    home.Tree.Write(std::string("left.") + c.Extension, c.Left);
    home.Tree.Write(std::string("right.") + c.Extension, c.Right);
    const std::string left = home.Tree.Path(std::string("left.") + c.Extension),
                      right = home.Tree.Path(std::string("right.") + c.Extension);
    std::string out;
    EXPECT_EQ(RunProgram(home, {"--rules", "Flexible", "--compare", left, right}, &out), c.Compare)
        << c.Name << "\n"
        << out;
    const int diff = RunProgram(home, {"--rules", "Flexible", "--diff", left, right}, &out);
    EXPECT_EQ(diff, c.Compare) << c.Name << "\n" << out.substr(0, 400);
    // The report of a pair without a difference is its two heading lines and a blank one.
    if (c.Compare == 0) {
      EXPECT_EQ(out.find("\n---"), std::string::npos) << c.Name;
    }
  }
}

}  // namespace
}  // namespace duovex
