/*
 * Checks how rules strings turn into settings and back. The folder rules and the text rules read
 * the same semicolon-separated string, each taking its own keys and leaving its defaults where a
 * key is absent or invalid. Writing is checked against exact strings, then by loading a written
 * string and writing it again, so packing, sign handling and key order all have to agree in both
 * directions.
 */
#include <gtest/gtest.h>

#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

namespace duovex {
namespace {

// One rules string and what both objects hold after loading it: Flags belongs to the folder rules,
// the other values to the text rules.
struct ParseCase {
  const char* Name;
  std::string Rules;
  uint32_t Flags;
  int TabStop, InitialMatch, SkewTolerance;
  bool Suppress;
  uint32_t Minor;
  std::string Token;
  size_t WeightCount;
};

TEST(Rules, ParseTable) {
  // The s value is one hex number with suppression in the last byte, the initial match in the byte
  // before and the skew tolerance above: 640501 gives 0x64 = 100, 5 and true. The comment token is
  // written as hex pairs, so 41 reads as "A". In the weights case the duplicate entry is kept and
  // w1 counts too, which makes 3.
  const ParseCase cases[] = {
      {"empty string gives the defaults", "", 0x1030, 4, 10, 500, false, 0xE, "", 0},
      {"f alone", "f30", 0x30, 4, 10, 500, false, 0xE, "", 0},
      {"text keys only keep the folder default", "t8;mE", 0x1030, 8, 10, 500, false, 0xE, "", 0},
      {"blanks trimmed, keys case-sensitive", "  t8  ;T4", 0x1030, 8, 10, 500, false, 0xE, "", 0},
      {"sync settings", "s640501", 0x1030, 4, 5, 100, true, 0xE, "", 0},
      {"token packed", "mE/41", 0x1030, 4, 10, 500, false, 0xE, "A", 0},
      {"empty token", "mE/", 0x1030, 4, 10, 500, false, 0xE, "", 0},
      {"two-character token", "m4A1E/2F2F", 0x1030, 4, 10, 500, false, 0x4A1E, "//", 0},
      {"token too long to read back", "mE/4142434445", 0x1030, 4, 10, 500, false, 0xE, "", 0},
      {"invalid hex keeps the earlier value", "t8;tZZ;fQ", 0x1030, 8, 10, 500, false, 0xE, "", 0},
      {"last key wins", "t8;t2", 0x1030, 2, 10, 500, false, 0xE, "", 0},
      {"lower-case hex", "s2581400;me", 0x1030, 4, 20, 600, false, 0xE, "", 0},
      {"weights add up, bad weight adds nothing", "w14/procedure;w14/procedure;wX/a;w1", 0x1030, 4,
       10, 500, false, 0xE, "", 3},
      {"tab stop keeps the low 16 bits", "t12345", 0x1030, 0x2345, 10, 500, false, 0xE, "", 0},
      {"skew tolerance above 32767 reads unsigned", "sFFFF0A00", 0x1030, 4, 10, 65535, false, 0xE,
       "", 0},
  };
  for (const ParseCase& c : cases) {
    TFolderCompareRules folder;
    folder.LoadFromString(c.Rules);
    TRulesObject text;
    // The name is not part of the string, so loading must leave it alone.
    text.Name = "kept";
    text.LoadFromString(c.Rules);
    EXPECT_EQ(folder.Flags, c.Flags) << c.Name;
    EXPECT_EQ(text.GetTabStop(), c.TabStop) << c.Name;
    EXPECT_EQ(text.GetInitialMatch(), c.InitialMatch) << c.Name;
    EXPECT_EQ(text.GetSkewTolerance(), c.SkewTolerance) << c.Name;
    EXPECT_EQ(text.GetSuppressRecursion(), c.Suppress) << c.Name;
    EXPECT_EQ(text.MinorFlags, c.Minor) << c.Name;
    EXPECT_EQ(text.CommentToken, c.Token) << c.Name;
    EXPECT_EQ(text.Weights.size(), c.WeightCount) << c.Name;
    EXPECT_EQ(text.Name, "kept") << c.Name;
  }
}

TEST(Rules, WeightPieces) {
  TRulesObject r;
  r.LoadFromString("w14/procedure; w1/ begin x ;w14/a/b;w14");
  ASSERT_EQ(r.Weights.size(), 4u);
  EXPECT_EQ(r.Weights[0].Match, "procedure");
  EXPECT_EQ(r.Weights[0].Weight, 20);
  // Blanks are trimmed around the whole piece, not around the slash: the one after "w1/" stays and
  // the one before the semicolon goes.
  EXPECT_EQ(r.Weights[1].Match, " begin x");
  EXPECT_EQ(r.Weights[2].Match, "a/b");
  EXPECT_EQ(r.Weights[3].Match, "14");  // no "/": the whole value is weight and string
  EXPECT_EQ(r.Weights[3].Weight, 0x14);
}

TEST(Rules, WritingAndRoundTrip) {
  TFolderCompareRules folder;
  TRulesObject text;
  EXPECT_EQ(folder.SaveToString(), "f1030");
  EXPECT_EQ(text.SaveToString(), "t4;s1F40A00;mE");
  text.LoadFromString("t4;s2581400;m701E;w14/procedure;w1/begin");
  EXPECT_EQ(text.SaveToString(), "t4;s2581400;m701E;w14/procedure;w1/begin");

  TRulesObject full;
  // The tab stop is signed 16-bit, so -1 is written as FFFF and reads back as -1. The skew
  // tolerance is unsigned: 40000 is written as 9C40.
  full.SetTabStop(-1);
  full.SetInitialMatch(0x1FF);  // low 8 bits only
  full.SetSkewTolerance(40000);
  full.SetSuppressRecursion(true);
  full.SetMinor(mdBangComments, true);
  full.SetMinor(mdCase, false);
  full.SetStartColumn(5);
  full.SetEndColumn(72);
  full.SetFlexibleTermination(true);
  full.CommentToken = "REM";
  full.Weights = {{"x y", -3}, {"x y", 0}};
  EXPECT_EQ(full.GetInitialMatch(), 0xFF);
  std::string saved = full.SaveToString();
  // The default minor flags 0xE lose 0x2 for mdCase and gain 0x10000 for mdBangComments, giving
  // 1000C. The columns share one number, 72 = 0x48 above and 5 in the low 16 bits. Two weights
  // with the same string stay separate entries, in order.
  EXPECT_EQ(saved, "tFFFF;s9C40FF01;m1000C/52454D;c480005;o1;wFFFFFFFD/x y;w0/x y");
  TRulesObject back;
  back.LoadFromString(saved);
  EXPECT_EQ(back.SaveToString(), saved);
  EXPECT_EQ(back.GetTabStop(), -1);
  EXPECT_EQ(back.GetStartColumn(), 5);
  EXPECT_EQ(back.GetEndColumn(), 72);
  EXPECT_EQ(back.CommentToken, "REM");
  EXPECT_EQ(back.Weights[0].Weight, -3);

  TRulesObject copy;
  copy.Assign(back);
  EXPECT_EQ(copy.SaveToString(), saved);

  TRulesObject longOne;
  for (int i = 0; i < 40; ++i) longOne.Weights.push_back({"procedure", 20});
  // In full this would be 14 characters of settings and 40 times 14 for ";w14/procedure", 574 in
  // all; the written string is cut at 255.
  EXPECT_EQ(longOne.SaveToString().size(), 255u);
}

TEST(Rules, FolderBits) {
  TFolderCompareRules f;
  f.Set(fcContents, true);
  f.Set(fcTimestamp, false);
  // From the default 0x1030, setting fcContents adds 0x400 and clearing fcTimestamp removes 0x10.
  EXPECT_EQ(f.Flags, 0x1420u);
  EXPECT_TRUE(f.Get(fcContents));
  TFolderCompareRules g;
  g.Assign(f);
  EXPECT_EQ(g.SaveToString(), "f1420");
}

}  // namespace
}  // namespace duovex
