// Sessions: the session string both ways, the session list, and the check of base folders.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/Session.h"
#include "core/SessionList.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SettingsFile.h"
#include "support/SettingsHome.h"

namespace duovex::test {
namespace {

TSession Loaded(const std::string& line) {
  SessionList.Clear();
  SessionList.Add(line);
  TSession s;
  s.LoadFromList(0);
  return s;
}

TEST(SessionString, ExamplesReadAndWriteByteForByte) {
  RulesList.Add("Pascal=f30;t4");
  const char* values[] = {
      "././*.*",
      "C:\\SRC/D:\\SRC/*.pas/*.dfm",
      "C:\\SRC/D:\\SRC/*.pas/*.dfm//Pascal/1/",
      "C:\\SRC/D:\\SRC/*.*////-5/$100",
  };
  for (const char* value : values) {
    TSession s = Loaded(std::string("name=") + value);
    EXPECT_EQ(s.SessionString(), value);
  }
  // A right offset of -5 with flags 256 is written "*.*////-5/$100": "//", the empty rules name,
  // "/", the empty left offset, "/", then -5. A text with one "/" less, "*.*///-5/$100", reads as
  // a left offset of -5: the writing and reading steps hold over that shorter form.
  TSession s = Loaded("n=C:\\SRC/D:\\SRC/*.*////-5/$100");
  EXPECT_EQ(s.LeftTimeZone, 0);
  EXPECT_EQ(s.RightTimeZone, -5);
  EXPECT_EQ(s.Flags, 0x100u);
  EXPECT_EQ(s.DisplayFilter(), 1);
  EXPECT_EQ(s.TextRules.Name, "<default>");
  EXPECT_EQ(Loaded("n=a/b/*.c//Pascal").FolderRules.Flags, 0x30u);
}

TEST(SessionString, DefaultsForMissingOrGarbageFields) {
  struct Case {
    const char* Value;
    const char* Left;
    const char* Filters;  // joined with ","
    const char* Rules;
    int LeftZone, RightZone;
    uint32_t Flags;
  } cases[] = {
      {"", "", "*.*", "<default>", 0, 0, 0},
      {"a/b", "a", "*.*", "<default>", 0, 0, 0},          // no "//": default rules, no offsets
      {"a/b//R/20/-20/$1", "a", "*.*", "R", 12, -12, 1},  // offsets clamped
      {"a/b/*.x//R/x/ /$zz", "a", "*.x", "R", 0, 0, 0},   // unreadable fields give 0
      {"a/b/*.x//R/9999999999999/-/$FFFFFFFF", "a", "*.x", "R", 0, 0, 0xFFFFFFFF},
      // as the settings read integers: no blanks, "$" is a signed 32-bit value
      {"a/b/*.x//R/ 5/$FFFFFFF4/$80000000", "a", "*.x", "R", 0, -12, 0x80000000},
      {"a/b/*.x//R/3000000000/-$FFFFFFFF/4294967295", "a", "*.x", "R", 0, 1, 0},
      {"a%2Fb%zz/c/*.*", "a/b%zz", "*.*", "<default>", 0, 0, 0},
      {"////////", "", "*.*", "<default>", 0, 0, 0},
  };
  for (const Case& c : cases) {
    TSession s = Loaded(std::string("n=") + c.Value);
    std::string filters;
    for (const auto& f : s.Filters.Lines) filters += (filters.empty() ? "" : ",") + f;
    EXPECT_EQ(s.LeftBaseFolder, c.Left) << c.Value;
    EXPECT_EQ(filters, c.Filters) << c.Value;
    EXPECT_EQ(s.TextRules.Name, c.Rules) << c.Value;
    EXPECT_EQ(s.LeftTimeZone, c.LeftZone) << c.Value;
    EXPECT_EQ(s.RightTimeZone, c.RightZone) << c.Value;
    EXPECT_EQ(s.Flags, c.Flags) << c.Value;
  }
}

TEST(SessionString, FoldersHoldingSlashesRoundTrip) {
  TSession s;
  s.LeftBaseFolder = "/home/me/100%";
  s.RightBaseFolder = "/mnt/x\ty";
  s.Filters.Add("*.*");
  s.TextRules.Name = "<default>";
  EXPECT_EQ(s.SessionString(), "%2Fhome%2Fme%2F100%25/%2Fmnt%2Fx%09y/*.*");
  TSession back = Loaded("n=" + s.SessionString());
  EXPECT_EQ(back.LeftBaseFolder, s.LeftBaseFolder);
  EXPECT_EQ(back.RightBaseFolder, s.RightBaseFolder);
}

// Folder masks end with "/": the filters write "/" and "%" escaped and read them back, while a
// string of the earlier form, whose filters held no "/", loads as it did (a "%" not starting
// "%25" or "%2F" stays).
TEST(SessionString, FolderMasksRoundTripAndEarlierStringsLoadAsBefore) {
  TSession s;
  s.LeftBaseFolder = "L";
  s.RightBaseFolder = "R";
  for (const char* f : {"*.*", "-node_modules/", "-build*/", "100%.txt"}) s.Filters.Add(f);
  s.TextRules.Name = "<default>";
  EXPECT_EQ(s.SessionString(), "L/R/*.*/-node_modules%2F/-build*%2F/100%25.txt");
  EXPECT_EQ(Loaded("n=" + s.SessionString()).Filters.Lines, s.Filters.Lines);

  struct Case {
    const char* Value;
    std::vector<std::string> Filters;
  } cases[] = {
      {"a/b/*.pas/*.dfm//Pascal/1/", {"*.pas", "*.dfm"}},
      {"a/b/50%off*/%zz/%2/%", {"50%off*", "%zz", "%2", "%"}},
      {"a/b/-src%2f", {"-src/"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Loaded(std::string("n=") + c.Value).Filters.Lines, c.Filters);
}

TEST(SessionList, SaveReplacesInPlaceOrPutsFirstAndMoveToTop) {
  SettingsHome home;
  for (auto line : {"<untitled>=././*.*", "one=a/b", "two=c/d"}) SessionList.Add(line);
  TSession s;
  s.Name = "two";
  s.LeftBaseFolder = "x";
  s.RightBaseFolder = "y";
  s.Filters.Add("*.c");
  EXPECT_EQ(s.SaveToList(), 2);
  EXPECT_EQ(SessionList[2], "two=x/y/*.c");
  s.Name = "three";
  EXPECT_EQ(s.SaveToList(), 0);
  EXPECT_EQ(SessionList.Lines,
            (std::vector<std::string>{"three=x/y/*.c", "one=a/b", "two=x/y/*.c"}));
  EXPECT_NE(home.Ini().find("[Sessions]\nthree=x/y/*.c\none=a/b\ntwo=x/y/*.c"), std::string::npos);

  SessionList.Insert(0, "<untitled>=././*.*");
  s.Name = "two";
  s.MoveToTop();
  EXPECT_EQ(SessionList.Lines,
            (std::vector<std::string>{"two=x/y/*.c", "three=x/y/*.c", "one=a/b"}));
  TStringList names;
  FillSessionNames(names);
  EXPECT_EQ(names.Lines, (std::vector<std::string>{"two", "three", "one"}));
  s.SetLeftFolder("x");
  EXPECT_EQ(s.Name, "two");
  s.SetTimeZone(2, 3);
  EXPECT_EQ(s.Name, "<untitled>");
}

// A second window saving sessions meanwhile loses none of them: saving merges what the file holds
// now, keeping a session this process never knew and dropping one it deleted.
TEST(SessionList, SavingKeepsWhatAnotherWindowSavedAndDropsWhatThisOneDeleted) {
  SettingsHome home;
  home.WriteIni("[Sessions]\none=a/b\ntwo=c/d\n");
  for (auto line : {"one=a/b", "two=c/d"}) SessionList.Add(line);
  NoteSessionListLoaded();
  TSettingsFile().WriteString("Sessions", "other", "o/p");  // the other window
  SessionList.Delete(1);                                    // "two" deleted here
  TSession s;
  s.Name = "three";
  s.LeftBaseFolder = "x";
  s.RightBaseFolder = "y";
  s.SaveToList();
  EXPECT_EQ(SessionList.Lines, (std::vector<std::string>{"three=x/y", "one=a/b", "other=o/p"}));
  EXPECT_NE(home.Ini().find("[Sessions]\nthree=x/y\none=a/b\nother=o/p\n"), std::string::npos);
  // Now known here, "other" goes when this window deletes it.
  SessionList.Delete(2);
  SaveSessionList();
  EXPECT_EQ(home.Ini().find("other"), std::string::npos);
}

TEST(SessionCheck, MissingFolderOffersNearestExistingAncestor) {
  TempTree t({{"real/"}});
  TScriptedMessages script;
  Platform().Messages = &script;
  TSession s;
  s.Name = "named";
  s.LeftBaseFolder = t.Path("real");
  s.RightBaseFolder = t.Path("real/gone/deeper");
  script.AnswerWithText(mrOk, "/chosen");
  EXPECT_EQ(s.CheckBaseFolders(), crChecked);
  ASSERT_EQ(script.Asked.size(), 1u);
  EXPECT_EQ(script.Asked[0].Dialog, "TPathWarning");
  EXPECT_EQ(script.Asked[0].Input, t.Path("real"));
  EXPECT_EQ(script.Asked[0].Fields, (std::vector<std::string>{t.Path("real/gone/deeper")}));
  EXPECT_EQ(s.RightBaseFolder, "/chosen");
  EXPECT_EQ(s.Name, "<untitled>");
  s.LeftBaseFolder = t.Path("nope");
  script.Answer(mrCancel);
  EXPECT_EQ(s.CheckBaseFolders(), crCancelled);
  EXPECT_EQ(s.LeftBaseFolder, t.Path("nope"));
}

}  // namespace
}  // namespace duovex::test
