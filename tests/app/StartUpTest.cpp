/*
 * Calls StartUp inside the test process and checks what it leaves behind: the text of the settings
 * file and the global lists, the current session, the start mode and its arguments. Each test has
 * its own settings folder, and scripted messages stand in for dialogs, so a test can also check
 * that nothing was asked. The first group of tests covers reading and writing settings.
 * StartModeTest builds on the same fixture and adds folders, sessions and a changed current
 * folder, against which relative words are resolved.
 */
#include "app/StartUp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/SettingsHome.h"

namespace duovex {
namespace {

using test::FileStamp;
using test::SettingsHome;

// The whole settings file after a first start, compared byte for byte, so the order of the sets
// counts too. The Pascal set spans two literals here but is one line of the file.
const char* const BuiltInIni =
    "[Rules]\n"
    "<default>=f30;t8;s1F40A00;mE\n"
    "Pascal=f30;t4;s2581400;m701E;w14/procedure;w14/function;w14/constructor;w14/destructor;"
    "w14/object;w1/begin;w1/end\n"
    "C-C++=f30;t4;s2581400;m4A1E;w14/function\n"
    "Quick=f30;t8;s640501;mE\n";

class StartUpTest : public ::testing::Test {
 protected:
  // Platform() keeps only a pointer to the script, so each test has to set it to the member of its
  // own fixture.
  void SetUp() override { Platform().Messages = &script; }
  SettingsHome home;
  TScriptedMessages script;
};

TEST_F(StartUpTest, FirstStartWritesOnlyTheBuiltInRules) {
  StartUp({});
  EXPECT_EQ(home.Ini(), BuiltInIni);
  // The untitled session and the default plugin exist in memory only; the file compared above has
  // no section for them.
  EXPECT_EQ(SessionList.Lines, (std::vector<std::string>{"<untitled>=././*.*"}));
  EXPECT_EQ(PluginList.Lines, (std::vector<std::string>{"<default>=*"}));
  EXPECT_TRUE(SendToList.Empty());
  ASSERT_EQ(RulesList.Count(), 4);
  EXPECT_EQ(RulesList.Name(0), "<default>");
  EXPECT_EQ(RulesList.Name(3), "Quick");
  EXPECT_EQ(StartMode, StartNone);
  EXPECT_TRUE(ConfirmFileView);
  EXPECT_TRUE(FlatButtons);

  // The current session has no name and no folders, although the list holds an "<untitled>" entry.
  EXPECT_EQ(CurrentSession.Name, "");
  EXPECT_EQ(CurrentSession.LeftBaseFolder, "");
  EXPECT_EQ(CurrentSession.Filters.Lines, (std::vector<std::string>{"*.*"}));
  EXPECT_EQ(CurrentSession.TextRules.Name, "<default>");
  EXPECT_EQ(CurrentSession.TextRules.TabStop, 8);
  EXPECT_EQ(CurrentSession.FolderRules.Flags, 0x30u);

  // A second start finds the sets in the file and must not write it again, not even with the same
  // text.
  auto stamp = FileStamp(home.IniPath());
  StartUp({});
  EXPECT_EQ(home.Ini(), BuiltInIni);
  EXPECT_EQ(FileStamp(home.IniPath()), stamp);
  EXPECT_TRUE(script.Asked.empty());
}

TEST_F(StartUpTest, ListsComeFromTheFileAndAnEmptyRulesSectionIsRefilled) {
  // "Empty=" has no value, so it does not reach the session list, though its line stays in the
  // file. A [Rules] heading with nothing under it counts as no rules, so the four built-in sets
  // are written below it.
  home.WriteIni(
      "[Sessions]\nWork=/a/b/*.c\nEmpty=\n[Send To]\nEdit=vi %f\n[Rules]\n"
      "[Directory Window]\nConfirmFileView=0\nFlatButtons=0\n");
  StartUp({});
  EXPECT_EQ(SessionList.Lines, (std::vector<std::string>{"Work=/a/b/*.c"}));
  EXPECT_EQ(SendToList.Lines, (std::vector<std::string>{"Edit=vi %f"}));
  EXPECT_EQ(RulesList.Count(), 4);
  EXPECT_FALSE(ConfirmFileView);
  EXPECT_FALSE(FlatButtons);
  EXPECT_NE(home.Ini().find("[Rules]\n<default>=f30;t8;s1F40A00;mE\n"), std::string::npos);
  EXPECT_NE(home.Ini().find("Empty=\n"), std::string::npos);  // lines it does not own stay
}

TEST_F(StartUpTest, SessionRulesComeFromTheDefaultSetOfTheFile) {
  // The default set is found although its name is in capitals. The file has sets of its own, so
  // the built-in ones are not added and the count stays at 2.
  home.WriteIni("[Rules]\n<DEFAULT>=f8030;t3;o1\nQuick=f30;t8;s640501;mE\n");
  StartUp({});
  EXPECT_EQ(RulesList.Count(), 2);
  EXPECT_EQ(CurrentSession.TextRules.TabStop, 3);
  EXPECT_TRUE(CurrentSession.FolderRules.Get(fcTextContents));
  EXPECT_TRUE(CurrentSession.TextRules.GetFlexibleTermination());
  EXPECT_TRUE(UseRulesSet("quick"));
  EXPECT_EQ(CurrentSession.TextRules.Name, "Quick");
  EXPECT_EQ(CurrentSession.TextRules.TabStop, 8);
  // Pascal is not in this file. A failed choice returns false and leaves the set chosen before in
  // force.
  EXPECT_FALSE(UseRulesSet("Pascal"));
  EXPECT_EQ(CurrentSession.TextRules.Name, "Quick");
}

// Damaged lines survive the rules being written, and start-up reads what it can.
TEST_F(StartUpTest, GarbageSettingsFileKeepsItsLines) {
  // Holds a line outside any section, a section given twice, names that differ only in letter
  // case, a very long line and a heading without its closing bracket. The length 11 is needed
  // because a literal would otherwise end at its null byte: "bin", the null, "ary=", two bytes and
  // the line end. The 7 further down covers "bin", the null and "ary".
  std::string garbage = std::string("no equals sign\n[Sessions]\nWork=/a/b/*.*\n[Sessions]\n") +
                        "work=/c/d/*.*\n" + std::string("bin\0ary=\xff\xfe\n", 11) +
                        "long=" + std::string(100000, 'x') + "\n[Rules\n";
  home.WriteIni(garbage);
  StartUp({});
  EXPECT_EQ(RulesList.Count(), 4);
  // Only a minimum is asked for: how the repeated Work lines are counted is left open.
  EXPECT_GE(SessionList.Count(), 1);
  std::string after = home.Ini();
  for (const char* line : {"no equals sign\n", "Work=/a/b/*.*\n", "work=/c/d/*.*\n", "[Rules\n"})
    EXPECT_NE(after.find(line), std::string::npos) << line;
  EXPECT_NE(after.find(std::string(100000, 'x')), std::string::npos);
  EXPECT_NE(after.find(std::string("bin\0ary", 7)), std::string::npos);
  EXPECT_TRUE(script.Asked.empty());
}

// A settings folder that cannot be created: the failure is reported once, and the run still has
// the built-in sets.
TEST_F(StartUpTest, UnwritableSettingsFolderIsReportedAndStartUpGoesOn) {
  // A regular file stands where a parent folder is needed, so creating the folder fails even for
  // root, whom missing permissions would not stop.
  home.Tree.Write("blocker", "a file where the folder should be");
  ::setenv("DUOVEX_HOME", home.Tree.Path("blocker/home").c_str(), 1);
  StartUp({});
  // Asserted, not expected, because the next lines read the first entry.
  ASSERT_EQ(script.Asked.size(), 1u);
  EXPECT_EQ(script.Asked[0].Kind, mkError);
  EXPECT_EQ(script.Asked[0].Text.rfind("Unable to write to ", 0), 0u) << script.Asked[0].Text;
  EXPECT_EQ(RulesList.Count(), 4);
  EXPECT_TRUE(UseRulesSet("Pascal"));
}

// Runs with the tree as the current folder, so that relative words have a known base.
class StartModeTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    char buffer[4096];
    // The old folder has to be noted before the change. TearDown goes back to it while the tree
    // still exists, as the fixture's members are destroyed only afterwards.
    Saved = getcwd(buffer, sizeof buffer);
    home.Tree.Add({"left/", ""});
    home.Tree.Add({"right/", ""});
    home.Tree.Write("a.txt", "a");
    ASSERT_EQ(chdir(home.Tree.Root().c_str()), 0);
    home.WriteIni("[Sessions]\nWork=/x/y/*.*\nOther=/p/q/*.*\n");
  }
  void TearDown() override {
    ASSERT_EQ(chdir(Saved.c_str()), 0);
    StartUpTest::TearDown();
  }
  std::string Saved;
};

// The words arrive split by the shell: each is a name whole, whatever quotes, blanks or "%" it
// holds, and the checks run on them in order (session, folder, file part).
TEST_F(StartModeTest, ModesOfTheWords) {
  const std::string root = home.Tree.Root();
  // Last part of the root: for a root "/tmp/abc" it is "abc", so the word "../abc/right" leads out
  // of the tree and back in, and must come out as "/tmp/abc/right".
  const std::string here = root.substr(root.rfind('/') + 1);
  home.Tree.Add({"my dir/", ""});
  // For a session, Mode is its place in the list counted from zero: Other is second in the file,
  // so 1. First and Second are full paths for folder and file starts, but the words as given for a
  // session or StartNone. A single folder is used for both sides, a single file leaves Second
  // empty, and a third word is dropped.
  struct Case {
    std::vector<std::string> Words;
    int Mode;
    std::string First, Second;
  } cases[] = {
      {{}, StartNone, "", ""},
      {{"other"}, 1, "other", ""},  // a session name in other letter case
      {{"left", "right"}, StartTwoFolders, root + "/left", root + "/right"},
      {{"./left/", "../" + here + "/right"}, StartTwoFolders, root + "/left", root + "/right"},
      {{"left"}, StartTwoFolders, root + "/left", root + "/left"},
      {{"my dir", "left"}, StartTwoFolders, root + "/my dir", root + "/left"},
      {{"a.txt"}, StartTwoFiles, root + "/a.txt", ""},
      {{"a.txt", "/abs/b.txt", "third"}, StartTwoFiles, root + "/a.txt", "/abs/b.txt"},
      {{"x \"q\" y.txt", "f2.txt"}, StartTwoFiles, root + "/x \"q\" y.txt", root + "/f2.txt"},
      {{"p\"q.txt", "f one.txt"}, StartTwoFiles, root + "/p\"q.txt", root + "/f one.txt"},
      {{"\"lead.txt", "f2.txt"}, StartTwoFiles, root + "/\"lead.txt", root + "/f2.txt"},
      {{"100%.txt", "%1 %PATH%"}, StartTwoFiles, root + "/100%.txt", root + "/%1 %PATH%"},
      {{"\"other\""}, StartTwoFiles, root + "/\"other\"", ""},  // quotes are no session's
      {{"/dev/null", "a.txt"}, StartTwoFiles, "/dev/null", root + "/a.txt"},
      // A name that is no session and no folder but has a file part starts two files, though
      // no such file exists: the start-up steps make no further test.
      {{"ghost", "b"}, StartTwoFiles, root + "/ghost", root + "/b"},
      {{"nosuch/", "b"}, StartNone, "nosuch/", "b"},  // no file part
      {{"", "b"}, StartNone, "", "b"},
  };
  for (const Case& c : cases) {
    // All rows run in one process, so each start must also clear what the row before left: "a.txt"
    // alone expects an empty second argument right after a row that set one.
    StartUp(c.Words);
    const std::string shown = ::testing::PrintToString(c.Words);
    EXPECT_EQ(StartMode, c.Mode) << shown;
    EXPECT_EQ(FirstArgument, c.First) << shown;
    EXPECT_EQ(SecondArgument, c.Second) << shown;
  }
  char buffer[4096];
  EXPECT_EQ(std::string(getcwd(buffer, sizeof buffer)), root);  // the current folder stays
}

}  // namespace
}  // namespace duovex
