// The plugin entries of the main window options: install names, stored extensions, descriptions.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Paths.h"
#include "tools/PluginOptions.h"

using namespace duovex;

TEST(PluginOptions, Entries) {
  EXPECT_EQ(InstallPluginName("Viewer.DLL"), "Viewer");
  EXPECT_EQ(InstallPluginName("Viewer.so"), "Viewer");
  EXPECT_EQ(InstallPluginName("Viewer"), "Viewer");
  // Nothing is left once the suffix is removed, so the name is empty.
  EXPECT_EQ(InstallPluginName(".dll"), "");
  // Dots go, letters become lower case and the comma turns into a blank. The blank after the comma
  // stays, hence two blanks before "pas".
  EXPECT_EQ(PluginExtensionsText("*.TXT, Pas"), "*txt  pas");
  EXPECT_TRUE(IsDefaultPluginName("<DEFAULT>"));
  EXPECT_FALSE(IsDefaultPluginName("default"));
}

TEST(PluginOptions, Descriptions) {
  EXPECT_EQ(PluginDescription("<Default>"), "Duovex's internal text viewer");
  EXPECT_EQ(PluginDescription("NoSuchPlugin"), "NoSuchPlugin.so not found");
  EXPECT_EQ(PluginDescription("a/b"), "a/b.so not found");
  // The checks above need no library; those below load the test plugins, so they are skipped where
  // these were not built.
  if (!std::filesystem::exists(ProgramFolder() + "/TestPlugin.so"))
    GTEST_SKIP() << "no test plugin";
  EXPECT_EQ(PluginDescription("TestPlugin"), "Shows TestPlugin.so side by side");
  EXPECT_EQ(PluginDescription("TestPluginNoView"), "Shows TestPluginNoView.so side by side");
}
