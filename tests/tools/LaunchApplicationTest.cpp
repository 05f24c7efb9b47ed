/*
 * Checks how a command template, two file names and a line number become an argument list, and
 * what happens when it is run. The splitting and quoting tests call plain functions and start
 * nothing. The launch tests put "name=command" entries in SendToList and start real programs by
 * name; a small script reports its arguments through a file, and failures are read from the
 * scripted messages.
 */
#include "tools/LaunchApplication.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/TempTree.h"
#include "tools/ToolsTestSupport.h"

namespace duovex::test {
namespace {

using Words = std::vector<std::string>;

// Placeholders ignore case, and a name with blanks stays one word. In the last case the two files
// fill two of the three %f and the line number fills %L; the third %f and the second line
// placeholder stay as text.
TEST(CommandWordsTest, SplitsFirstThenSubstitutesInsideWords) {
  struct Case {
    const char* Template;
    const char *First, *Second;
    int Line;
    Words Expected;
  } cases[] = {
      {"edit %f", "/r/b.txt", "/l/b.txt", 1, {"edit", "/r/b.txt"}},
      {"cmp %f %f", "/a b/x;y", "/c/\"q\"", 1, {"cmp", "/a b/x;y", "/c/\"q\""}},
      {"view", "/l/a", "/r/a", 1, {"view", "/l/a"}},  // " %f" appended
      {"", "/l/run me", "", 1, {"/l/run me"}},        // an empty command starts the file
      {"edit %F -n%l", "/l/a", "", 42, {"edit", "/l/a", "-n42"}},
      {"\"my editor\" --file=%f", "/l/a", "", 1, {"my editor", "--file=/l/a"}},
      {"cmp %f %f", "/l/a", "", 1, {"cmp", "/l/a"}},  // no second file: no empty argument
      {"x %f %f %f %L %l", "1", "2", 7, {"x", "1", "2", "%f", "7", "%l"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandWords(c.Template, c.First, c.Second, c.Line), c.Expected) << c.Template;
}

// Substitution runs over the template only: a file name holding a placeholder is passed as it is
// (searching the command again from its start would put the second file inside the first name).
TEST(CommandWordsTest, PlaceholdersInsideFileNamesStayText) {
  EXPECT_EQ(CommandWords("cmp %f %f %l", "/l/100%foo", "/r/%l", 3),
            (Words{"cmp", "/l/100%foo", "/r/%l", "3"}));
}

TEST(CommandTextTest, QuotesWordsWithBlanks) {
  // An empty word is written as a pair of quotes, otherwise it would vanish from the text.
  EXPECT_EQ(CommandText({"cmp", "/a b", ""}), "cmp \"/a b\" \"\"");
}

class LaunchTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    // Starts empty, which WaitForArgs takes as "not run yet". The script writes to a second file
    // and renames it at the end, so half-written arguments are never read.
    Tree.Add({"args", ""});
    // A program that writes its argument count and arguments, one per line.
    Tree.Add({"bin/showargs",
              "#!/bin/sh\nout=\"$(dirname \"$0\")/../args\"\necho $# > \"$out.tmp\"\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
              "mv \"$out.tmp\" \"$out\"\n"});
    chmod(Tree.Path("bin/showargs").c_str(), 0755);
  }
  // The program may still be running after the launch, so this polls for about two seconds at most
  // (200 times 10 ms). After that it returns the empty text and the comparison fails instead of
  // hanging.
  std::string WaitForArgs() {
    for (int i = 0; i < 200 && Tree.Read("args").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Tree.Read("args");
  }
  TempTree Tree;
};

TEST_F(LaunchTest, NamesWithBlanksQuotesAndSemicolonsAreTwoArguments) {
  // The entry is "Compare" and the launch asks for "compare": names are matched without regard to
  // case.
  SendToList.Add("Compare=" + Tree.Path("bin/showargs") + " %f %f");
  const std::string first = "/tmp/a b;rm -rf x", second = "/tmp/\"q\" $(id) `id`";
  LaunchApplication("compare", first, second, 1);
  EXPECT_EQ(WaitForArgs(), "2\n" + first + "\n" + second + "\n");
  EXPECT_TRUE(Script.Asked.empty());
}

TEST_F(LaunchTest, FailuresGiveTheirMessages) {
  SendToList.Add("Gone=no-such-program-duovex %f");
  SendToList.Add("Nowhere=/no/such/folder/prog %f");
  SendToList.Add("Denied=" + Tree.Path("args") + " %f");  // not executable
  LaunchApplication("Gone", "/l/a", "", 1);
  LaunchApplication("Nowhere", "/l/a", "", 1);
  LaunchApplication("Denied", "/l/a", "", 1);
  LaunchApplication("Not in the list", "", "", 1);
  // Stops here if a message is missing, since the checks below index all four in the order of the
  // launches.
  ASSERT_EQ(Script.Asked.size(), 4u);
  EXPECT_EQ(Script.Asked[0].Text, "Application not found\r\rGone");
  EXPECT_EQ(Script.Asked[0].Kind, mkError);
  EXPECT_EQ(Script.Asked[0].Buttons, unsigned(mbOK));
  EXPECT_EQ(Script.Asked[1].Text, "Path not found\r\r/no/such/folder/prog /l/a");
  EXPECT_EQ(Script.Asked[2].Text, "Unable to run application\r\r" + Tree.Path("args") +
                                      " /l/a\rError = " + std::to_string(EACCES));
  EXPECT_EQ(Script.Asked[3].Text, "Application not found\r\rNot in the list");
}

}  // namespace
}  // namespace duovex::test
