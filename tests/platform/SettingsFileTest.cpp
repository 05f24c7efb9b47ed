#include "platform/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "SmallDisk.h"
#include "platform/Error.h"
#include "platform/StringList.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::TempTree;

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name)) Old = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (Old)
      setenv(Name, Old->c_str(), 1);
    else
      unsetenv(Name);
  }

 private:
  const char* Name;
  std::optional<std::string> Old;
};

class SettingsFileTest : public ::testing::Test {
 protected:
  TempTree Tree;
  ScopedEnv Home{"DUOVEX_HOME", Tree.Root().c_str()};
  std::string Ini() const { return Tree.Read("DUOVEX16.INI"); }
  void SetIni(const std::string& text) { Tree.Write("DUOVEX16.INI", text); }
};

TEST_F(SettingsFileTest, MissingFileReadsDefaultsAndFirstWriteCreatesFolder) {
  ScopedEnv home("DUOVEX_HOME", Tree.Path("a/b").c_str());
  TSettingsFile ini;
  EXPECT_EQ(ini.Path(), Tree.Path("a/b/DUOVEX16.INI"));
  EXPECT_EQ(ini.ReadString("Directory Window", "Font", "MS Sans Serif;8"), "MS Sans Serif;8");
  EXPECT_EQ(ini.ReadInteger("Viewer Window", "MissingStyle", 2), 2);
  EXPECT_TRUE(ini.ReadBool("Directory Window", "AutoPick", true));
  TStringList names;
  ini.ReadSection("Sessions", names);
  EXPECT_TRUE(names.Empty());
  EXPECT_FALSE(Tree.Exists("a"));  // reads create nothing
  ini.EraseSection("Sessions");    // nothing to erase: nothing written
  EXPECT_FALSE(Tree.Exists("a"));

  ini.WriteBool("Directory Window", "Legend", false);
  EXPECT_EQ(Tree.Read("a/b/DUOVEX16.INI"), "[Directory Window]\nLegend=0\n");
}

TEST(SettingsFolder, PrefersDuovexHomeThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/u");
  {
    ScopedEnv a("DUOVEX_HOME", "/d"), b("XDG_CONFIG_HOME", "/x");
    EXPECT_EQ(SettingsFolder(), "/d");
  }
  ScopedEnv a("DUOVEX_HOME", nullptr);
  {
    ScopedEnv b("XDG_CONFIG_HOME", "/x");
    EXPECT_EQ(SettingsFolder(), "/x/duovex");
  }
  ScopedEnv b("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(SettingsFolder(), "/home/u/.config/duovex");
}

// Writes touch only their own lines: comments, garbage, lines before the first section and the
// blank line separating sections stay as they were.
TEST_F(SettingsFileTest, WritesReplaceInPlaceOrAppendToSectionAndKeepOtherLines) {
  SetIni(
      "; made by hand\n"
      "stray=before any section\n"
      "[Directory Window]\n"
      "Toolbar = 1\n"
      "not a key line\n"
      "  Legend=1   \n"
      "\n"
      "[Rules]\n"
      "Quick=x\n");
  TSettingsFile ini;
  EXPECT_EQ(ini.ReadString("directory window", "LEGEND", "?"), "1");
  EXPECT_EQ(ini.ReadString("Directory Window", "stray", "?"), "?");
  ini.WriteString("DIRECTORY WINDOW", "toolbar", "0");
  ini.WriteInteger("Directory Window", "NewerColor", 255);
  ini.WriteString("Viewer Window", "Font", "Courier New;9");
  EXPECT_EQ(Ini(),
            "; made by hand\n"
            "stray=before any section\n"
            "[Directory Window]\n"
            "toolbar=0\n"
            "not a key line\n"
            "  Legend=1   \n"
            "NewerColor=255\n"
            "\n"
            "[Rules]\n"
            "Quick=x\n"
            "\n"
            "[Viewer Window]\n"
            "Font=Courier New;9\n");
}

TEST_F(SettingsFileTest, CrLfFileAndMissingFinalNewline) {
  SetIni("[A]\r\nk=1\r\n[B]\r\nj=2");
  TSettingsFile ini;
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("B", "j", ""), "2");
  ini.WriteString("B", "n", "3");
  ini.WriteString("A", "k", "4");
  EXPECT_EQ(Ini(), "[A]\r\nk=4\r\n[B]\r\nj=2\nn=3\r\n");
}

TEST_F(SettingsFileTest, DuplicatesFirstWinsAndEraseRemovesEveryCopy) {
  SetIni("[S]\na=1\na=2\n[T]\nx=1\n[s]\na=3\nb=4\n");
  TSettingsFile ini;
  EXPECT_EQ(ini.ReadString("S", "a", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "b", "none"), "none");  // only the first section counts
  ini.WriteString("S", "a", "9");
  EXPECT_EQ(Ini(), "[S]\na=9\na=2\n[T]\nx=1\n[s]\na=3\nb=4\n");
  ini.EraseSection("s");
  EXPECT_EQ(Ini(), "[T]\nx=1\n");
}

TEST_F(SettingsFileTest, IntegerRule) {
  struct Case {
    const char* Text;
    int Expected;  // 77 is the default
  } cases[] = {
      {"12", 12},
      {"-5", -5},
      {"+7", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$FF", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 77},
      {"$100000000", 77},
      {"", 77},
      {"abc", 77},
      {"12abc", 77},
      {"1 2", 77},
      {"0x", 77},
      {"$", 77},
      {"-", 77},
      {"x12", 77},
      {"0x-1", 77},
  };
  std::string text = "[N]\n";
  for (size_t i = 0; i < std::size(cases); ++i)
    text += "k" + std::to_string(i) + "=" + cases[i].Text + "\n";
  SetIni(text);
  TSettingsFile ini;
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini.ReadInteger("N", "k" + std::to_string(i), 77), cases[i].Expected)
        << '"' << cases[i].Text << '"';
  EXPECT_TRUE(ini.ReadBool("N", "k0", false));    // any non-zero value is true
  EXPECT_FALSE(ini.ReadBool("N", "k10", false));  // not a number: the default
  ini.WriteInteger("N", "k0", -42);
  EXPECT_EQ(ini.ReadInteger("N", "k0", 0), -42);
}

TEST_F(SettingsFileTest, ReadSectionStopsAtTheBufferSize) {
  // Names of 99 characters take 100 bytes each; with the final zero 81 fit in 8192 bytes.
  std::string text = "[Big]\n";
  for (int i = 0; i < 100; ++i) {
    std::string n = std::to_string(100 + i);
    text += n + std::string(96, 'k') + "=v" + n + "\n";
  }
  SetIni(text);
  TSettingsFile ini;
  TStringList names;
  names.Add("kept");
  ini.ReadSection("big", names);
  ASSERT_EQ(names.Count(), 82);
  EXPECT_EQ(names[1], "100" + std::string(96, 'k'));
  EXPECT_EQ(names[81], "180" + std::string(96, 'k'));
  TStringList values;
  ini.ReadSectionValues("Big", values);
  EXPECT_EQ(values.Count(), 81);
}

TEST_F(SettingsFileTest, ReadSectionValuesSkipsEmptyValuesAndReplacesKnownKeys) {
  SetIni("[Sessions]\nfirst=a/b/*.*\nempty=\nSecond=c/d/*.*\nnoequals\n");
  TStringList list;
  list.Add("second=old");
  list.Add("empty=stays");
  TSettingsFile().ReadSectionValues("Sessions", list);
  EXPECT_EQ(list.Lines,
            (std::vector<std::string>{"second=c/d/*.*", "empty=stays", "first=a/b/*.*"}));
}

// Names are cut at 127 characters both when written and when looked up; a value cannot carry a
// line break (or a NUL) into the file, so it cannot add keys or sections.
TEST_F(SettingsFileTest, NamesAreCutAndValuesCannotAddLines) {
  TSettingsFile ini;
  std::string longKey(200, 'k');
  ini.WriteString("S", longKey, "v");
  EXPECT_EQ(Ini(), "[S]\n" + std::string(127, 'k') + "=v\n");
  EXPECT_EQ(ini.ReadString("S", longKey, ""), "v");
  EXPECT_EQ(ini.ReadString("S", std::string(127, 'k') + "other", ""), "v");

  ini.WriteString("S", "inject", "x\n[Rules]\nevil=1");
  ini.WriteString("S", "nul", std::string("a\0b", 3));
  EXPECT_EQ(ini.ReadString("S", "inject", ""), "x");
  EXPECT_EQ(ini.ReadString("S", "nul", ""), "a");
  EXPECT_EQ(ini.ReadString("Rules", "evil", "none"), "none");
  std::string longValue(1000, 'p');  // long paths in session strings must survive whole
  ini.WriteString("S", "long", longValue);
  EXPECT_EQ(ini.ReadString("S", "long", ""), longValue);
}

// Sessions may be named "[work]" or "[old": their lines must not start sections, whatever the
// value holds (cases the fuzzer found).
TEST_F(SettingsFileTest, BracketedKeysStayKeys) {
  TSettingsFile ini;
  ini.WriteString("Sessions", "[work]", "/a/b/*.*");
  ini.WriteString("Sessions", "[old", "/x]y/*.*");
  ini.WriteString("Sessions", "after", "/c/d/*.*");
  EXPECT_EQ(Ini(), "[Sessions]\n[work]=/a/b/*.*\n[old=/x]y/*.*\nafter=/c/d/*.*\n");
  TStringList names;
  ini.ReadSection("Sessions", names);
  EXPECT_EQ(names.Lines, (std::vector<std::string>{"[work]", "[old", "after"}));
  EXPECT_EQ(ini.ReadString("Sessions", "[old", ""), "/x]y/*.*");
}

// Bytes the settings file does not own (NUL, invalid UTF-8, a 100 KB line) come back unchanged.
TEST_F(SettingsFileTest, HostileBytesSurviveWrites) {
  std::string hostile = std::string("\0\xff\xfe[x\x80=", 8) + "\n" + std::string(100000, 'L') +
                        "\n[S]\n\xc3\x28=\xa0\xa1\n=no key\n" + std::string("nul\0x=7\0y\n", 10);
  SetIni(hostile);
  TSettingsFile ini;
  EXPECT_EQ(ini.ReadString("S", "\xc3\x28", ""), "\xa0\xa1");
  ini.WriteString("S", "k", "v");
  EXPECT_EQ(Ini(), hostile + "k=v\n");
  // A name or value ends at a NUL, so every listed key can be read (a case the fuzzer found).
  TStringList names;
  ini.ReadSection("S", names);
  EXPECT_EQ(names.Lines, (std::vector<std::string>{"\xc3\x28", "nul", "k"}));
  TStringList values;
  ini.ReadSectionValues("S", values);
  EXPECT_EQ(values.Value("nul"), "7");
}

std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

void ExpectWriteRefused(TSettingsFile& ini, const std::function<void()>& write,
                        const std::string& reason = "") {
  std::string before = ReadFile(ini.Path());
  try {
    write();
    ADD_FAILURE() << "write to " << ini.Path() << " was not refused";
  } catch (const EDuovexError& e) {
    // The whole path: the user must know which file (and folder) to look at.
    EXPECT_EQ(std::string(e.what()), reason.empty()
                                         ? "Unable to write to " + ini.Path()
                                         : "Unable to read " + ini.Path() + ": " + reason);
  }
  EXPECT_EQ(ReadFile(ini.Path()), before);
}

TEST_F(SettingsFileTest, FullDiskRaisesAndKeepsTheFile) {
  test::SmallDisk disk;
  REQUIRE_SMALL_DISK(disk);
  ScopedEnv home("DUOVEX_HOME", disk.Path("").c_str());
  TSettingsFile ini;
  ini.WriteString("S", "k", "old");
  ini.WriteString("T", "k", "old");
  {
    FILE* filler = std::fopen(disk.Path("filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  ExpectWriteRefused(ini, [&] { ini.WriteString("S", "k", std::string(8000, 'n')); });
  ExpectWriteRefused(ini, [&] { ini.EraseSection("S"); });
  EXPECT_EQ(ini.ReadString("S", "k", ""), "old");
}

// A held object reads one load of the file: another writer's later lines are not seen, its own
// writes are, and they still merge with what the file holds by then.
TEST_F(SettingsFileTest, HeldTextReadsOneLoadAndItsOwnWrites) {
  SetIni("[S]\na=1\n");
  TSettingsFile held;
  held.HoldText();
  TSettingsFile().WriteString("S", "b", "2");
  EXPECT_EQ(held.ReadString("S", "b", "none"), "none");
  held.WriteString("S", "c", "3");
  TStringList lines;
  held.ReadSectionValues("S", lines);
  EXPECT_EQ(lines.Lines, (std::vector<std::string>{"a=1", "b=2", "c=3"}));
  EXPECT_EQ(Ini(), "[S]\na=1\nb=2\nc=3\n");
  held.EraseSection("S");
  EXPECT_EQ(held.ReadString("S", "a", "gone"), "gone");
}

// The whole file is read whatever its size, and a path that is not a regular file reads too.
TEST_F(SettingsFileTest, ReadsFilesOfEverySize) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{300000}}) {
    std::string value(size, 'v');
    SetIni("[S]\nk=" + value + "\n");
    EXPECT_EQ(TSettingsFile().ReadString("S", "k", "none"), value) << size;
  }
  EXPECT_EQ(TSettingsFile("/dev/null").ReadString("S", "k", "none"), "none");
}

// Writers in several processes each load, change and replace the whole file; the lock around that
// keeps every key each of them wrote.
TEST_F(SettingsFileTest, ConcurrentWritersLoseNoKey) {
  constexpr int writers = 10, keys = 100;
  std::vector<pid_t> children;
  for (int w = 0; w < writers; ++w) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      TSettingsFile ini;
      try {
        for (int k = 0; k < keys; ++k)
          ini.WriteString("S", "w" + std::to_string(w) + "k" + std::to_string(k), "v");
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TStringList names;
  TSettingsFile().ReadSection("S", names);
  EXPECT_EQ(names.Count(), writers * keys);
}

// A read-only settings file is refused like a read-only folder (a rename would replace it all the
// same); a dangling link is written through to its target, as a live link is.
TEST_F(SettingsFileTest, AReadOnlyFileIsRefusedADanglingLinkWrittenThrough) {
  SetIni("[S]\nk=old\n");
  chmod(Tree.Path("DUOVEX16.INI").c_str(), 0444);
  TSettingsFile ini;
  ExpectWriteRefused(ini, [&] { ini.WriteString("S", "k", "new"); });
  ExpectWriteRefused(ini, [&] { ini.EraseSection("S"); });
  EXPECT_EQ(ini.ReadString("S", "k", ""), "old");

  ASSERT_EQ(unlink(Tree.Path("DUOVEX16.INI").c_str()), 0);
  ASSERT_EQ(symlink("kept/real.ini", Tree.Path("DUOVEX16.INI").c_str()), 0);
  Tree.Add({"kept/"});
  ini.WriteString("S", "k", "through");
  EXPECT_TRUE(std::filesystem::is_symlink(Tree.Path("DUOVEX16.INI")));
  EXPECT_EQ(Tree.Read("kept/real.ini"), "[S]\nk=through\n");
}

// A settings file that is no regular file is never read (a FIFO would block, /dev/zero never end)
// and never written over: reads give the defaults, writes are refused with the reason.
TEST_F(SettingsFileTest, SpecialFilesAreRefusedWithTheirReason) {
  const std::string path = Tree.Path("DUOVEX16.INI");
  const std::vector<std::function<void()>> make = {
      [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
      [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); },
  };
  for (const auto& special : make) {
    special();
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    TSettingsFile ini;
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
    EXPECT_EQ(ini.ReadProblem(), "Unable to read " + path + ": Not a regular file");
    try {
      ini.WriteString("S", "k", "v");
      ADD_FAILURE() << "write over a special file was not refused";
    } catch (const EDuovexError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to read " + path + ": Not a regular file");
    }
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    std::filesystem::remove(path);
  }
  TSettingsFile missing;
  EXPECT_EQ(missing.ReadProblem(), "");
}

// The checks of refused writes, run as an unprivileged user (root ignores permission bits).
// root holds: ro/ (a folder this user cannot write, with a settings file in it) and noread/ (a
// folder of this user's own holding a settings file it cannot read).
void RefusedWriteChecks(const std::string& root) {
  {
    ScopedEnv home("DUOVEX_HOME", (root + "/ro").c_str());
    TSettingsFile ini;
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    ExpectWriteRefused(ini, [&] { ini.WriteString("S", "k", "2"); });
    ExpectWriteRefused(ini, [&] { ini.EraseSection("S"); });
  }
  {
    ScopedEnv home("DUOVEX_HOME", (root + "/ro/new/sub").c_str());
    TSettingsFile ini;
    ExpectWriteRefused(ini, [&] { ini.WriteBool("S", "k", true); });
  }
  {
    // Writing would lose the lines that could not be read, so it is refused too.
    ScopedEnv home("DUOVEX_HOME", (root + "/noread").c_str());
    TSettingsFile ini;
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
    EXPECT_EQ(ini.ReadProblem(), "Unable to read " + ini.Path() + ": Permission denied");
    ExpectWriteRefused(
        ini, [&] { ini.WriteString("S", "k", "2"); }, "Permission denied");
  }
}

// Run by RefusedWritesRaiseAndKeepTheFile in a child process under an unprivileged user id.
TEST(SettingsFileUnprivileged, DISABLED_Checks) {
  const char* root = std::getenv("DUOVEX_REFUSED_ROOT");
  ASSERT_NE(root, nullptr);
  RefusedWriteChecks(root);
  // Proves to the parent that the checks ran at all.
  if (FILE* ran = std::fopen((std::string(root) + "/noread/ran").c_str(), "w")) std::fclose(ran);
}

TEST(SettingsFileUnprivileged, RefusedWritesRaiseAndKeepTheFile) {
  TempTree tree({{"ro/DUOVEX16.INI", "[S]\nk=1\n"}, {"noread/DUOVEX16.INI", "[S]\nk=1\n"}});
  chmod(tree.Path("noread/DUOVEX16.INI").c_str(), 0);
  chmod(tree.Path("ro").c_str(), 0555);
  if (geteuid() != 0) {
    RefusedWriteChecks(tree.Root());
    return;
  }
  const uid_t nobody = 65534;
  chmod(tree.Root().c_str(), 0755);
  ASSERT_EQ(chown(tree.Path("noread").c_str(), nobody, nobody), 0);
  if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "running as root without setpriv";
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("DUOVEX_REFUSED_ROOT", tree.Root().c_str(), 1);
    execl("/usr/bin/setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
          self.c_str(), "--gtest_also_run_disabled_tests",
          "--gtest_filter=SettingsFileUnprivileged.DISABLED_Checks", "--gtest_brief=1", nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127)
    GTEST_SKIP() << "the test program cannot be run as user 65534 here (a private build folder?)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged checks failed (output above)";
  if (!tree.Exists("noread/ran"))
    GTEST_SKIP() << "the test program cannot be run as user 65534 here (a private build folder?)";
  EXPECT_EQ(tree.Read("ro/DUOVEX16.INI"), "[S]\nk=1\n");
  EXPECT_EQ(tree.Read("noread/DUOVEX16.INI"), "[S]\nk=1\n");
}

}  // namespace
}  // namespace duovex
