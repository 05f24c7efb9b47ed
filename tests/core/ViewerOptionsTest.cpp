// The viewer's settings: their defaults, reading what the file holds, and what closing writes.
#include <gtest/gtest.h>

#include "core/SettingsKeys.h"
#include "core/ViewerOptions.h"
#include "platform/SettingsFile.h"
#include "support/SettingsHome.h"

namespace duovex {
namespace {

namespace s = settings;

// The settings home is new and no ini is written into it, so each field has to come back as the
// default named in SettingsKeys, and WindowPos, which has no such constant here, as an empty
// string.
TEST(ViewerOptions, DefaultsWithoutASettingsFile) {
  test::SettingsHome home;
  TViewerOptions options;
  options.Read(TSettingsFile());
  EXPECT_EQ(options.SimilarColor, s::SimilarColorDefault);
  EXPECT_EQ(options.DifferentColor, s::DifferentColorDefault);
  EXPECT_EQ(options.MissingColor, s::MissingColorDefault);
  EXPECT_EQ(options.MissingStyle, s::MissingStyleDefault);
  EXPECT_EQ(options.FontText, s::ViewerFontDefault);
  EXPECT_EQ(options.ShowToolbar, s::ViewerToolbarDefault);
  EXPECT_EQ(options.ShowThumbnail, s::ThumbnailDefault);
  EXPECT_EQ(options.WindowPos, "");
}

// As a 32-bit value, -2147483643 is 0x80000005. Read keeps the low three bytes, 0x000005, and
// Write stores that 5, so the original negative number does not return to the file.
TEST(ViewerOptions, ReadKeepsTheColoursRgbAndWriteGivesThemBack) {
  test::SettingsHome home;
  home.WriteIni(
      "[Viewer Window]\nSimilarColor=-2147483643\nDifferentColor=255\nMissingStyle=1\n"
      "HorizLines=1\nDiffSelectStyle=1\nMakeBackups=0\nThumbnail=1\nReportStyle=3\n"
      "ReportFont1=Arial;10\nFont=Courier;11\nWindowPos=1,2,3,4\n");
  TViewerOptions options;
  options.Read(TSettingsFile());
  EXPECT_EQ(options.SimilarColor, 0x000005);  // a system colour number keeps its low bytes
  EXPECT_EQ(options.DifferentColor, 255);
  EXPECT_EQ(options.MissingStyle, 1);
  EXPECT_TRUE(options.HorizLines);
  EXPECT_EQ(options.DiffSelectStyle, 1);
  EXPECT_FALSE(options.MakeBackups);
  EXPECT_TRUE(options.ShowThumbnail);
  EXPECT_EQ(options.ReportStyle, 3);
  EXPECT_EQ(options.ReportFont1, "Arial;10");
  EXPECT_EQ(options.FontText, "Courier;11");
  EXPECT_EQ(options.WindowPos, "1,2,3,4");

  options.ShowThumbnail = false;  // never written
  options.MissingColor = 0x123456;
  {
    // The inner block ends this object's life before a separate TSettingsFile reads the values
    // back.
    TSettingsFile ini;
    options.Write(ini);
  }
  TSettingsFile ini;
  EXPECT_EQ(ini.ReadInteger(s::ViewerWindow, s::SimilarColorKey, 0), 5);
  EXPECT_EQ(ini.ReadInteger(s::ViewerWindow, s::MissingColorKey, 0), 0x123456);
  // The fallback given is the opposite of the expected value here and for MakeBackups below, so a
  // lost key would fail the check. Thumbnail is still the 1 from the ini, although the option was
  // switched off before Write.
  EXPECT_TRUE(ini.ReadBool(s::ViewerWindow, s::ThumbnailKey, false));
  EXPECT_FALSE(ini.ReadBool(s::ViewerWindow, s::MakeBackupsKey, true));
  EXPECT_EQ(ini.ReadString(s::ViewerWindow, s::WindowPosKey, ""), "1,2,3,4");
}

}  // namespace
}  // namespace duovex
