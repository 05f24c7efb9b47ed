// The engine half of the options and rules dialogs: number and weight fields, storing and
// deleting rules sets, the options keys and lists written to the settings file, plugin entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Globals.h"
#include "core/OptionsMain.h"
#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"
#include "support/SettingsHome.h"

using namespace duovex;

TEST(OptionsRules, RangedNumberParsesThenClamps) {
  struct Case {
    const char* Text;
    int Low, High, Expected;
  } cases[] = {
      {"", 1, 50, 1},
      {"99", 1, 50, 50},
      {"7", 1, 50, 7},
      {"abc", 0, 32767, 0},
      {"0", 1, 32767, 1},
      {"40000", 0, 32767, 32767},
      {"32767", 1, 32767, 32767},
  };
  // Empty and unreadable text both end at Low, and 40000 is clamped to 32767 instead of wrapping
  // to a negative 16-bit number.
  for (const Case& c : cases)
    EXPECT_EQ(RangedNumber(c.Text, c.Low, c.High), c.Expected) << '"' << c.Text << '"';
}

TEST(OptionsRules, WeightLinesReadAsTheMemoShowsThem) {
  TRulesObject rules;
  rules.Weights.push_back({"stale", 9});
  // The old list is replaced, not extended, and the blank line is dropped, so six lines give five
  // weights. Only the first "/" separates: "5/a/b" is weight 5 for "a/b". A line without a
  // readable number gets weight 0.
  SetWeightsFromLines(rules, {"20/function", "xyz", "5/a/b", "", "/empty weight", "12"});
  ASSERT_EQ(rules.Weights.size(), 5u);
  EXPECT_EQ(rules.Weights[0].Match, "function");
  EXPECT_EQ(rules.Weights[0].Weight, 20);
  EXPECT_EQ(rules.Weights[1].Match, "xyz");
  EXPECT_EQ(rules.Weights[1].Weight, 0);
  EXPECT_EQ(rules.Weights[2].Match, "a/b");
  EXPECT_EQ(rules.Weights[2].Weight, 5);
  EXPECT_EQ(rules.Weights[3].Match, "empty weight");
  EXPECT_EQ(rules.Weights[3].Weight, 0);
  EXPECT_EQ(rules.Weights[4].Match, "12");  // no "/": the whole line
  EXPECT_EQ(rules.Weights[4].Weight, 12);
  EXPECT_EQ(WeightLines(rules)[2], "5/a/b");
}

TEST(OptionsRules, SetStoredUnderItsNameAndDeletedByExactName) {
  test::SettingsHome home;
  TSettingsFile ini;
  TFolderCompareRules folder;
  TRulesObject text;
  // The number after f is hexadecimal: "f30" gives the flags 0x30.
  LoadRulesSet(TStringList{{"Other=f30;t8"}}, "Other", folder, text);
  EXPECT_EQ(folder.Flags, 0x30u);
  EXPECT_EQ(text.Name, "Other");
  text.SetTabStop(2);
  StoreRulesSet(ini, folder, text);
  // Storing writes the whole set, so the s and m fields appear although the loaded line had only f
  // and t.
  EXPECT_EQ(ini.ReadString(settings::RulesSection, "Other", ""), "f30;t2;s1F40A00;mE");

  TStringList list{{"<default>=f30", "a=f10", "A=f20", "a=f40"}};
  // Names are compared with case and only the first match goes: "a=f10" is removed, while "A=f20"
  // and the later "a=f40" stay. The section is then written again from the list.
  DeleteRulesSet(list, "a", ini);
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"<default>=f30", "A=f20", "a=f40"}));
  TStringList names;
  ini.ReadSection(settings::RulesSection, names);
  EXPECT_EQ(names.Count(), 2);  // "Other" went with the rewrite; "A" and "a" are one key
  EXPECT_EQ(ini.ReadString(settings::RulesSection, "<default>", ""), "f30");
}

TEST(OptionsRules, NewNamesLoseSeparators) {
  // These characters have a meaning in stored text: "=" ends a name, ";" divides rules fields and
  // "/" divides the parts of a session string. A name holding one could not be read back whole.
  EXPECT_EQ(CleanRulesName("a/b;c=d"), "a_b_c_d");
}

TEST(OptionsRules, SessionRulesReloadedFromTheList) {
  RulesList.Lines = {"<default>=f30;t8", "Mine=f20;t3"};
  CurrentSession.TextRules.Name = "Mine";
  // The lookup goes by the name in TextRules and refreshes both the folder and the text rules from
  // that one entry.
  ReloadSessionRules();
  EXPECT_EQ(CurrentSession.FolderRules.Flags, 0x20u);
  EXPECT_EQ(CurrentSession.TextRules.TabStop, 3);
  EXPECT_EQ(CurrentSession.TextRules.Name, "Mine");
  CurrentSession.TextRules.Name = "";  // no name: "<default>", and the name stays empty
  ReloadSessionRules();
  EXPECT_EQ(CurrentSession.TextRules.TabStop, 8);
  EXPECT_EQ(CurrentSession.TextRules.Name, "");
  // The list is global, so entries left here would be seen by later tests.
  RulesList.Clear();
}

// Colours keep red in the low byte, so 255 is red and 16711680 (0xFF0000) is blue. A colour
// outside the palette gives -1.
TEST(OptionsMain, PaletteIndexes) {
  EXPECT_EQ(PaletteIndex(255), 9);  // red
  EXPECT_EQ(PaletteIndex(8421504), 7);
  EXPECT_EQ(PaletteIndex(8421376), 6);
  EXPECT_EQ(PaletteIndex(16711680), 12);
  EXPECT_EQ(PaletteIndex(0x123456), -1);
}

TEST(OptionsMain, RestartOnlyForHiddenFoldersOrCutoff) {
  TMainOptions before;
  TMainOptions after = before;
  after.AutoPick = !after.AutoPick;
  after.NewerColor = 1;
  after.FontText = "Arial;12";
  EXPECT_FALSE(RestartNeeded(before, after));
  // Pointers to members let one loop flip each flag alone, which proves that any single one of the
  // three is enough.
  for (bool TMainOptions::*flag :
       {&TMainOptions::ShowHidden, &TMainOptions::ShowFolders, &TMainOptions::CutoffDisabled}) {
    TMainOptions changed = before;
    changed.*flag = !(changed.*flag);
    EXPECT_TRUE(RestartNeeded(before, changed));
  }
}

TEST(OptionsMain, KeysWrittenInOrderAndListsReplaced) {
  // Set up ahead of ini, whose writes are read back through home.Ini() below.
  test::SettingsHome home;
  // These old entries must be gone afterwards, which shows that a list section is replaced rather
  // than merged.
  home.WriteIni("[Plugins]\nOld=x\n[Send To]\nGone=y\n");
  TSettingsFile ini;
  TMainOptions o;
  o.FontText = "Arial;9;;$00FF";
  o.ReportFont = "Arial;10";
  o.NewerColor = 255;
  o.CutoffDisabled = true;
  WriteMainOptions(ini, o);
  WriteListSection(ini, settings::PluginsSection, TStringList{{"Viewer=txt  pas", "<default>=*"}});
  // Blank and space-only lines are dropped, but "Bare" is kept as a key although it has no "=".
  WriteListSection(ini, settings::SendToSection, SendToFromLines({"Edit=ed %f", "", "  ", "Bare"}));
  const std::string text = home.Ini();
  const char* order[] = {
      "AutoPick=1",        "ShowHidden=0",        "Subdirectories=1",    "ShowArchive=0",
      "FlatButtons=1",     "ConfirmCopy=1",       "ConfirmCreate=1",     "ConfirmReadonly=1",
      "ConfirmFileView=1", "Font=Arial;9;;$00FF", "ReportFont=Arial;10", "NewerColor=255",
      "OlderColor=0",      "OlderThanColor=0",    "SingleSideColor=0",   "ColorSpots=1"};
  size_t at = 0;
  for (const char* line : order) {
    // Each search starts at the previous match, so a key written too early is not found and the
    // test fails.
    const size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " in order in\n" << text;
    at = found;
  }
  // CutoffDisabled was set to true above, yet WriteMainOptions leaves it out of the file.
  EXPECT_EQ(text.find("Cutoff"), std::string::npos);
  EXPECT_EQ(text.find("Old="), std::string::npos);
  EXPECT_EQ(text.find("Gone="), std::string::npos);
  EXPECT_NE(text.find("Viewer=txt  pas"), std::string::npos);
  TStringList sendTo;
  ini.ReadSection(settings::SendToSection, sendTo);
  EXPECT_EQ(sendTo.Lines, (std::vector<std::string>{"Edit", "Bare"}));
}
