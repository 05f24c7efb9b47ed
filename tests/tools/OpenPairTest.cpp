/*
 * Follows a pair of file names from its extension to the viewer that opens it: first the extension
 * helpers alone, then InvokePlugin against a real shared library, then OpenPair choosing through
 * PluginList. The outcome is seen from two sides. A plugin's entry points append lines to the file
 * named by DUOVEX_PLUGIN_LOG, and the internal viewer's hook records each pair in Viewed. The
 * variable has to be set before a plugin is called and stay set until it is unloaded, or the log
 * misses lines.
 */
#include "tools/OpenPair.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Error.h"
#include "support/TempTree.h"
#include "tools/InvokePlugin.h"
#include "tools/ToolsTestSupport.h"

namespace duovex::test {
namespace {

TEST(PairExtensionTest, TakesTheTextAfterTheLastDotOfTheName) {
  struct Case {
    const char *First, *Second, *Extension;
  } cases[] = {
      {"/a/b/notes.TXT", "", "TXT"},
      {"", "/a/readme.md", "md"},           // empty first name: the second decides
      {"/a/dir.x/readme", "/b/c.txt", ""},  // the only dot lies in a folder name
      {"/a/archive.tar.gz", "", "gz"},
      {"/a/noext", "/b/other.txt", ""},
      {"/a/trailing.", "", ""},
  };
  // The second name counts only when the first is empty: "/a/noext" with "/b/other.txt" gives no
  // extension, not "txt".
  for (const Case& c : cases) EXPECT_EQ(PairExtension(c.First, c.Second), c.Extension) << c.First;
}

TEST(NextExtensionTokenTest, TakesBlankSeparatedTokensInOrder) {
  std::string rest = "  txt   pas  /  ";
  EXPECT_EQ(NextExtensionToken(rest), "txt");
  EXPECT_EQ(NextExtensionToken(rest), "pas");
  EXPECT_EQ(NextExtensionToken(rest), "/");
  // Each call cuts its token off the front of rest. After "/" only blanks are left, so the empty
  // result marks the end of the list and rest ends up empty too.
  EXPECT_EQ(NextExtensionToken(rest), "");
  EXPECT_EQ(rest, "");
}

TEST(ExtensionTokenTest, StarSlashAndExtensionsIgnoringCase) {
  EXPECT_TRUE(ExtensionTokenMatches("*", "txt"));
  EXPECT_TRUE(ExtensionTokenMatches("*", ""));
  EXPECT_TRUE(ExtensionTokenMatches("txt", "TxT"));
  EXPECT_FALSE(ExtensionTokenMatches("txt", "text"));
  // "/" stands for a missing extension, while "*" also matches one that is present.
  EXPECT_TRUE(ExtensionTokenMatches("/", ""));
  EXPECT_FALSE(ExtensionTokenMatches("/", "txt"));
}

// The plugin library the tests build beside this program, and the log its entry points write.
class PluginTest : public ToolsTest {
 protected:
  void SetUp() override {
    ToolsTest::SetUp();
    Tree.Add({"log", ""});
    LogPath = Tree.Path("log");
    setenv("DUOVEX_PLUGIN_LOG", LogPath.c_str(), 1);
  }
  // The throw switch is cleared here as well, so a test that set it cannot make the next test's
  // plugin call fail.
  void TearDown() override {
    unsetenv("DUOVEX_PLUGIN_LOG");
    unsetenv("DUOVEX_PLUGIN_THROW");
    ToolsTest::TearDown();
  }
  std::vector<std::string> LogLines() {
    std::ifstream in(LogPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static bool Loaded(const std::string& name) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does
    // not load it. A handle found this way adds a reference, which must be closed again or the
    // check itself would keep the plugin loaded.
    void* handle = dlopen(PluginLibraryPath(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
  }
  TempTree Tree;
  std::string LogPath;
};

TEST_F(PluginTest, CallsSetIniFilenameThenInvokeViewerWithLengthPrefixedTextsAndUnloads) {
  // The settings file by its full path: a plugin's own current folder is no place for it.
  const char* savedHome = std::getenv("DUOVEX_HOME");
  // Copied, because the setenv below may invalidate the pointer getenv returned.
  const std::string saved = savedHome ? savedHome : "";
  setenv("DUOVEX_HOME", Tree.Path("settings").c_str(), 1);
  EXPECT_EQ(InvokePlugin("TestPlugin", "/l/a.txt", ""), 0);
  if (savedHome)
    setenv("DUOVEX_HOME", saved.c_str(), 1);
  else
    unsetenv("DUOVEX_HOME");
  const std::string ini = Tree.Path("settings") + "/DUOVEX16.INI";
  // The number before each colon is the length byte: "/l/a.txt" has 8 characters and the empty
  // second name gives "0:". "unloaded" is written by a static object's destructor inside the
  // library, so it must come last.
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"SetIniFilename " + std::to_string(ini.size()) + ":" + ini,
                                      "InvokeViewer 8:/l/a.txt 0:", "unloaded"}));
  EXPECT_FALSE(Loaded("TestPlugin"));
  EXPECT_TRUE(Viewed.empty());
}

TEST_F(PluginTest, WithoutInvokeViewerThePairIsNotTakenAndTheInternalViewerShowsIt) {
  // -1 means the plugin did not take the pair. OpenPair then goes on to the next matching entry,
  // and its 0 is the internal viewer's answer, as ViewerSaves is false.
  EXPECT_EQ(InvokePlugin("TestPluginNoView", "/l/a.txt", "/r/a.txt"), -1);
  PluginList.Add("TestPluginNoView=txt");
  PluginList.Add("<default>=*");
  EXPECT_EQ(OpenPair("/l/a.txt", "/r/a.txt"), 0);
  ASSERT_EQ(Viewed.size(), 1u);
  EXPECT_EQ(Viewed[0].first, "/l/a.txt");
  EXPECT_FALSE(Loaded("TestPluginNoView"));
}

TEST_F(PluginTest, AnErrorInsideThePluginStillUnloadsIt) {
  setenv("DUOVEX_PLUGIN_THROW", "1", 1);
  try {
    InvokePlugin("TestPlugin", "/l/a", "/r/a");
    FAIL() << "no error";
  } catch (const EDuovexError& e) {
    // The plugin throws a std::runtime_error; the caller receives the same text as an
    // EDuovexError.
    EXPECT_STREQ(e.what(), "viewer broke");
  }
  EXPECT_EQ(LogLines().back(), "unloaded");
  EXPECT_FALSE(Loaded("TestPlugin"));
}

TEST_F(PluginTest, OnlyTheProgramFolderIsSearched) {
  // Names with folder parts and the name of a system library must all fail with the name quoted
  // unchanged. The empty log afterwards shows that no entry point of the test plugin ran.
  for (const char* name : {"NoSuchPlugin", "../tests/TestPlugin", "/tmp/TestPlugin", "libc"}) {
    try {
      InvokePlugin(name, "/l/a", "/r/a");
      FAIL() << name;
    } catch (const EDuovexError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Plugin ") + name + " not found");
    }
  }
  EXPECT_TRUE(LogLines().empty());
}

// A length byte cannot hold a longer name, and a cut name would be another file.
TEST_F(PluginTest, NamesTooLongForALengthByteAreRefused) {
  // With the slash this is 301 characters, over the 255 a length byte can count. The last call
  // uses exactly 255 and must pass.
  const std::string longName = "/" + std::string(300, 'n');
  EXPECT_THROW(InvokePlugin("TestPlugin", longName, ""), EDuovexError);
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(InvokePlugin("TestPlugin", "/" + std::string(254, 'n'), ""), 0);
}

TEST_F(PluginTest, AMissingPluginEndsTheChoiceWithoutTheInternalViewer) {
  PluginList.Add("Missing=txt");
  PluginList.Add("<default>=*");
  // Unlike a plugin without InvokeViewer, a missing one raises an error, so the "*" entry after it
  // is never reached.
  EXPECT_THROW(OpenPair("/l/a.txt", "/r/a.txt"), EDuovexError);
  EXPECT_TRUE(Viewed.empty());
}

TEST_F(PluginTest, InfoGivesTheFirstLineOfTheDescription) {
  // Info gets the library's name in the buffer and overwrites it with two lines parted by CR LF;
  // only the text before the break is kept.
  EXPECT_EQ(PluginInfo("TestPlugin"), "Shows TestPlugin.so side by side");
  EXPECT_FALSE(Loaded("TestPlugin"));
}

TEST_F(PluginTest, OpenPairChoosesByExtensionInListOrder) {
  PluginList.Add("TestPlugin=pas TXT");
  PluginList.Add("<DEFAULT>=*");
  // With saving on, the internal viewer answers 1, which tells it apart from the plugin's 0.
  ViewerSaves = true;
  EXPECT_EQ(OpenPair("/l/a.txt", "/r/a.txt"), 0);  // the plugin took it
  EXPECT_EQ(OpenPair("/l/a.c", "/r/a.c"), 1);      // the internal viewer, which saved
  EXPECT_EQ(OpenPair("", "/r/b.Txt"), 0);          // extension of the second file
  ASSERT_EQ(Viewed.size(), 1u);
  EXPECT_EQ(Viewed[0], std::make_pair(std::string("/l/a.c"), std::string("/r/a.c")));
  int invocations = 0;
  // rfind from position 0 tests for a prefix. A plugin call also logs its settings file and its
  // unloading, so only the InvokeViewer lines are counted.
  for (const std::string& line : LogLines()) invocations += line.rfind("InvokeViewer", 0) == 0;
  EXPECT_EQ(invocations, 2);
}

TEST_F(PluginTest, SlashTakesOnlyFilesWithoutExtension) {
  PluginList.Add("TestPlugin=/");
  EXPECT_EQ(OpenPair("/l/README", "/r/README"), 0);
  EXPECT_EQ(OpenPair("/l/a.txt", "/r/a.txt"), 0);
  EXPECT_EQ(Viewed.size(), 1u);  // a.txt fell through to the internal viewer
}

TEST_F(ToolsTest, TheDefaultListOpensEveryPairInTheInternalViewer) {
  PluginList.Add("<default>=*");
  // A pair with one side empty is still opened.
  OpenPair("/l/x.bin", "");
  OpenPair("", "/r/y");
  EXPECT_EQ(Viewed.size(), 2u);
  PluginList.Clear();
  OpenPair("/l/z", "/r/z");  // no entry at all: the internal viewer still
  EXPECT_EQ(Viewed.size(), 3u);
}

}  // namespace
}  // namespace duovex::test
