#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace duovex {
namespace {

struct AnalysisCase {
  const char* Text;
  const char* First;
  const char* Second;
};

const AnalysisCase AnalysisCases[] = {
    {"", "", ""},
    {"one", "one", ""},
    {"a b", "a", "b"},
    {"  a \t b  ", "a", "b"},
    {"a b c", "a", "b"},                      // a third word is ignored
    {"a\"x y\" b", "a\"x", "y\""},            // unquoted: quotes are not interpreted
    {"my file.txt other", "my", "file.txt"},  // unquoted: a blank cuts the name
    {"\"a b\" \"c d\"", "a b", "c d"},        // quoted names keep their blanks
    {"\"a b\"   \"c d\" tail", "a b", "c d"},
    {"\"a b\" c d  ", "a b", "c d  "},  // an unquoted rest is kept whole
    {"\"a b\"\t\"c", "a b", "c"},       // an unclosed second quote keeps the rest
    {"\"unclosed name", "unclosed name", ""},
    {"\"a\"", "a", ""},
    {"\"\" b", "", "b"},
};

TEST(CommandLine, Analysis) {
  for (const AnalysisCase& c : AnalysisCases) {
    std::string first = "junk", second = "junk";
    AnalyseCommandLine(c.Text, first, second);
    EXPECT_EQ(first, c.First) << c.Text;
    EXPECT_EQ(second, c.Second) << c.Text;
  }
}

TEST(CommandLine, JoinedWordsAnalyseBackToTheFirstTwo) {
  struct {
    std::vector<std::string> Words;
    const char* Joined;
    const char* First;
    const char* Second;
  } cases[] = {
      {{"a", "b"}, "a b", "a", "b"},
      {{"/my docs/x.txt", "/other dir/y.txt"},
       "\"/my docs/x.txt\" \"/other dir/y.txt\"",
       "/my docs/x.txt",
       "/other dir/y.txt"},
      {{"", "b"}, "\"\" b", "", "b"},
      {{"tab\there", "x"}, "\"tab\there\" x", "tab\there", "x"},
      {{"a", "b c"}, "\"a\" \"b c\"", "a", "b c"},
      {{"a", "b", "c d"}, "a b \"c d\"", "a", "b"},
  };
  for (const auto& c : cases) {
    std::string text = JoinCommandLine(c.Words);
    EXPECT_EQ(text, c.Joined);
    std::string first, second;
    AnalyseCommandLine(text, first, second);
    EXPECT_EQ(first, c.First) << text;
    EXPECT_EQ(second, c.Second) << text;
  }
}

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

  a = Parse({"--filter", "*.c", "--report", "--filter", "*.h", "--show", "single", "l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_EQ(a.Options.Filters, (std::vector<std::string>{"*.c", "*.h"}));
  EXPECT_EQ(a.Options.Show, "single");
  EXPECT_FALSE(a.Options.RulesGiven);

  a = Parse({"--side-by-side", "--no-line-numbers", "--diff", "--", "--l", "r"});
  ASSERT_EQ(a.Action, paHeadless);
  EXPECT_TRUE(a.Options.SideBySide && a.Options.NoLineNumbers);
  EXPECT_EQ(a.Options.Operands, (std::vector<std::string>{"--l", "r"}));

  EXPECT_EQ(Parse({"--help"}).Action, paHelp);
  EXPECT_EQ(Parse({"--version"}).Action, paVersion);
}

TEST(CommandLine, WindowStarts) {
  TProgramArguments a = Parse({"left", "--right"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_EQ(a.Words, (std::vector<std::string>{"left", "--right"}));
  EXPECT_TRUE(Parse({}).Words.empty());
  a = Parse({"--", "--odd name", "b"});
  EXPECT_EQ(a.Action, paWindows);
  EXPECT_EQ(a.Words, (std::vector<std::string>{"--odd name", "b"}));
}

TEST(CommandLine, BadArguments) {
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
  };
  for (const auto& words : bad) {
    TProgramArguments a = Parse(words);
    EXPECT_EQ(a.Action, paBadArguments) << words[0];
    EXPECT_FALSE(a.Problem.empty());
  }
}

}  // namespace
}  // namespace duovex
