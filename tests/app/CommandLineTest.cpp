/*
 * Checks two things: how a list of words is joined into one line for showing, and how the
 * program's arguments are sorted into a headless run, a window start, help, version or an error.
 * The parsing tests hand their words to Parse, which calls ParseProgramArguments, and then look at
 * Action before the fields that go with it. Headless runs are checked through Options, window
 * starts through Words, View and Output, and refused command lines through Problem.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace duovex {
namespace {

// The joined text is for showing only; the words themselves reach the analysis.
TEST(CommandLine, JoinedForShowing) {
  // Quoting depends on the whole list, not on each word alone. Of the two words a and "b c" both
  // are expected in quotes, though a needs none, while of three words just the one with the space
  // gets them. An empty word is shown as a pair of quotes so that it does not vanish, and a tab
  // stays a raw tab inside its quotes.
  struct {
    std::vector<std::string> Words;
    const char* Joined;
  } cases[] = {
      {{"a", "b"}, "a b"},
      {{"/my docs/x.txt", "/other dir/y.txt"}, "\"/my docs/x.txt\" \"/other dir/y.txt\""},
      {{"", "b"}, "\"\" b"},
      {{"tab\there", "x"}, "\"tab\there\" x"},
      {{"a", "b c"}, "\"a\" \"b c\""},
      {{"a", "b", "c d"}, "a b \"c d\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinCommandLine(c.Words), c.Joined);
}

// Takes the words by value, so putting the program's name in front leaves the caller's list alone.
// The name fills the place of argv[0], so an empty list still gives a count of 1.
TProgramArguments Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "duovex");
  return ParseProgramArguments(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, THeadlessOptions) {
  TProgramArguments a = Parse({"--rules", "Pascal", "--compare", "x", "y"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.Mode, "--compare");
  EXPECT_TRUE(a.Options.RulesGiven);
  EXPECT_EQ(a.Options.Rules, "Pascal");
  EXPECT_EQ(a.Options.Operands, (std::vector<std::string>{"x", "y"}));

  // Filters add up in the order given, and options are still read after the mode word.
  a = Parse({"--filter", "*.c", "--report", "--filter", "*.h", "--show", "single", "l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.Filters, (std::vector<std::string>{"*.c", "*.h"}));
  EXPECT_EQ(a.Options.Show, "single");
  EXPECT_FALSE(a.Options.RulesGiven);

  // The bare -- ends the options, so --l becomes an operand instead of an unknown option.
  a = Parse({"--side-by-side", "--no-line-numbers", "--diff", "--", "--l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_TRUE(a.Options.SideBySide && a.Options.NoLineNumbers);
  EXPECT_EQ(a.Options.Operands, (std::vector<std::string>{"--l", "r"}));

  a = Parse({"--encoding", "utf-16", "--right-encoding", "latin1", "--diff", "l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.LeftEncoding, "utf-16");
  EXPECT_EQ(a.Options.RightEncoding, "latin1");

  a = Parse({"--hidden", "--report", "l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_TRUE(a.Options.ShowHidden);
  EXPECT_FALSE(Parse({"--report", "l", "r"}).Options.ShowHidden);

  a = Parse({"--session", "work", "--show", "mismatched", "--report"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.Session, "work");
  EXPECT_TRUE(a.Options.Operands.empty());
  // The snapshot's side and file come before the two operands, and a lone - is kept as the file's
  // name.
  a = Parse({"--hidden", "--snapshot", "right", "-", "l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.Mode, "--snapshot");
  EXPECT_EQ(a.Options.SnapshotSide, "right");
  EXPECT_EQ(a.Options.SnapshotFile, "-");
  EXPECT_EQ(a.Options.Operands, (std::vector<std::string>{"l", "r"}));

  EXPECT_EQ(Parse({"--help"}).Action, paHelp);
  EXPECT_EQ(Parse({"-h"}).Action, paHelp);
  EXPECT_EQ(Parse({"--version"}).Action, paVersion);
}

TEST(CommandLine, WindowStarts) {
  // A plain first word ends the options, so --right is kept as a word here.
  TProgramArguments a = Parse({"left", "--right"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_EQ(a.Words, (std::vector<std::string>{"left", "--right"}));
  EXPECT_TRUE(Parse({}).Words.empty());
  a = Parse({"--", "--odd name", "b"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_EQ(a.Words, (std::vector<std::string>{"--odd name", "b"}));
  EXPECT_FALSE(a.View);

  a = Parse({"--view", "/dev/null", "b.txt"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_TRUE(a.View);
  EXPECT_TRUE(a.Output.empty());
  EXPECT_EQ(a.Words, (std::vector<std::string>{"/dev/null", "b.txt"}));

  a = Parse({"--output", "merged.txt", "--", "--local", "remote"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_FALSE(a.View);
  EXPECT_EQ(a.Output, "merged.txt");
  EXPECT_EQ(a.Words, (std::vector<std::string>{"--local", "remote"}));

  a = Parse({"--view", "--output", "m", "l", "r"});
  EXPECT_TRUE(a.View);
  EXPECT_EQ(a.Output, "m");
}

TEST(CommandLine, BadArguments) {
  // Each row must be refused by itself. In --output m a b c, for example, m is the option's value,
  // which leaves three words where two are wanted.
  const std::vector<std::vector<const char*>> bad = {
      {"--compare", "x"},            // one operand
      {"--compare", "x", "y", "z"},  // three
      {"--compare"},
      {"--frobnicate", "--compare", "x", "y"},     // unknown option
      {"--rules"},                                 // value missing
      {"--compare", "--diff", "x", "y"},           // two modes
      {"--rules", "Quick", "x", "y"},              // no mode
      {"--filter", "*.c", "--compare", "x", "y"},  // option of another mode
      {"--show", "sideways", "--report", "l", "r"},
      {"--help", "x"},
      {"--view", "a"},  // a window start on two files takes two
      {"--output"},     // value missing
      {"--output", "m", "a", "b", "c"},
      {"--view", "--compare", "a", "b"},  // window options with a headless mode
      {"--output", "m", "--report", "a", "b"},
      {"--rules", "Quick", "--view", "a", "b"},  // a window start takes no headless options
      {"--hidden", "--view", "a", "b"},
      {"--hidden", "--diff", "a", "b"},          // --hidden lists folders: --report only
      {"--session", "s", "--report", "l", "r"},  // a session names its own folders
      {"--session", "s", "--diff"},
      {"--session", "", "--report"},
      {"--snapshot", "middle", "f", "l", "r"},
      {"--snapshot", "left"},
      {"--show", "any", "--snapshot", "left", "f", "l", "r"},  // a snapshot lists every row
      {"--report", "--snapshot", "left", "f", "l", "r"},
      {"--encoding", "no-such", "--diff", "a", "b"},
      {"--left-encoding", "utf-8", "--report", "a", "b"},  // the encodings are --diff's
      {"--right-encoding"},
  };
  for (const auto& words : bad) {
    TProgramArguments a = Parse(words);
    // Parse worked on a copy, so words[0] is still the row's own first word and names the failing
    // row.
    EXPECT_EQ(a.Action, paBadArguments) << words[0];
    EXPECT_FALSE(a.Problem.empty());
  }
}

}  // namespace
}  // namespace duovex
