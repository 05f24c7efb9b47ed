// The headless modes at the edges: special files, settings that cannot be used, names that hold
// control bytes, memory that runs out, files that change while they are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "support/SettingsHome.h"

namespace duovex {
namespace {

using test::SettingsHome;

struct ProgramRun {
  int Status;  // the exit status, or 128 + the signal that ended the program
  std::string Out, Err;
  double Seconds;
};

class HeadlessLimitsTest : public ::testing::Test {
 protected:
  // Runs the program with the words (each single-quoted for the shell) after the shell text
  // prefix (environment assignments, a ulimit), stopped after two minutes should it hang.
  ProgramRun Program(const std::vector<std::string>& words, const std::string& prefix = "") {
    std::string command = prefix + " exec timeout -s KILL 120 '" DUOVEX_EXE "'";
    for (const std::string& w : words) command += " '" + w + "'";
    command += " >'" + home.Tree.Path("out") + "' 2>'" + home.Tree.Path("err") + "' </dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, home.Tree.Read("out"), home.Tree.Read("err"), took.count()};
  }
  std::string P(const std::string& name) { return home.Tree.Path(name); }
  SettingsHome home;
};

// A FIFO operand or settings file is never waited on, and /dev/zero as the settings file is never
// read: each run ends at once with its reason; the settings file is left as it is.
TEST_F(HeadlessLimitsTest, SpecialFilesNeverBlock) {
  home.Tree.Write("a", "same\n");
  home.Tree.Write("b", "same\n");
  ASSERT_EQ(mkfifo(P("fifo").c_str(), 0600), 0);
  ProgramRun r = Program({"--diff", P("fifo"), P("a")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_LT(r.Seconds, 5);
  EXPECT_EQ(r.Err, "Error: Error loading " + P("fifo") + ": Not a regular file\n");

  ::unlink(home.IniPath().c_str());
  ASSERT_EQ(mkfifo(home.IniPath().c_str(), 0600), 0);
  r = Program({"--compare", P("a"), P("b")});
  EXPECT_EQ(r.Status, 0);
  EXPECT_LT(r.Seconds, 5);
  EXPECT_EQ(r.Out, "Files are identical\n");
  const std::string refused = "Warning: Unable to read " + home.IniPath() +
                              ": Not a regular file (the defaults are used)\n";
  EXPECT_EQ(r.Err, refused);
  struct stat st {};
  ASSERT_EQ(lstat(home.IniPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  ASSERT_EQ(unlink(home.IniPath().c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", home.IniPath().c_str()), 0);
  for (const char* mode : {"--diff", "--compare"}) {
    r = Program({mode, P("a"), P("b")});
    EXPECT_EQ(r.Status, 0) << mode;
    EXPECT_LT(r.Seconds, 5) << mode;
    EXPECT_EQ(r.Err, refused) << mode;
  }
  ASSERT_EQ(lstat(home.IniPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A settings folder that cannot be made is no concern of a comparison: nothing on standard error.
TEST_F(HeadlessLimitsTest, UnwritableSettingsFolderIsNoError) {
  home.Tree.Write("blocker", "a file where the folder should be");
  home.Tree.Add({"l/x", "1"});
  home.Tree.Add({"r/x", "1"});
  const std::string env = "DUOVEX_HOME='" + P("blocker/home") + "'";
  for (auto words : std::vector<std::vector<std::string>>{{"--compare", P("l/x"), P("r/x")},
                                                          {"--diff", P("l/x"), P("r/x")},
                                                          {"--report", P("l"), P("r")}}) {
    ProgramRun r = Program(words, env);
    EXPECT_EQ(r.Status, 0) << words[0];
    EXPECT_EQ(r.Err, "") << words[0];
  }
}

// Control bytes of a name never reach the terminal raw: not in the report, the --diff header or
// a message on standard error.
TEST_F(HeadlessLimitsTest, ControlBytesInNamesArePrintedEscaped) {
  const std::string name = "bell\a-esc\x1b[31m-del\x7f";
  const std::string escaped = "bell\\x07-esc\\e[31m-del\\x7F";
  home.Tree.Add({"l/" + name, "left"});
  home.Tree.Add({"r/" + name, "right"});
  auto raw = [](const std::string& text) {
    return text.find_first_of("\a\x1b\x7f") != std::string::npos;
  };
  ProgramRun r = Program({"--report", P("l"), P("r")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Out.find(escaped), std::string::npos) << r.Out;
  EXPECT_FALSE(raw(r.Out));

  r = Program({"--diff", P("l/" + name), P("r/" + name)});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Out.rfind("Comparison of " + P("l/" + escaped) + " and " + P("r/" + escaped), 0), 0u)
      << r.Out;

  r = Program({"--compare", P("l/" + name), P("missing" + name)});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find(P("missing" + escaped)), std::string::npos) << r.Err;
  EXPECT_FALSE(raw(r.Err)) << r.Err;
}

// One byte appended to one of two equal files while --compare (binary and text rules) or a
// contents --report reads them: never "identical" or "=". The pair is large and sparse, so that
// the reading takes a while without using the disk; a run that ended before the byte was added
// proves nothing and is not counted.
TEST_F(HeadlessLimitsTest, AFileThatGrowsWhileItIsComparedIsNeverIdentical) {
  home.WriteIni("[Rules]\nContents=f430;t8;s1F40A00;mE\nText=f8030\n");
  home.Tree.Add({"l/"});
  home.Tree.Add({"r/"});
  const off_t size = off_t{1} << 30;
  struct TRun {
    std::vector<std::string> Words;
    std::string Same;  // what an identical pair prints
  };
  const TRun runs[] = {
      {{"--compare", P("l/big"), P("r/big")}, "Files are identical"},
      {{"--rules", "Text", "--compare", P("l/big"), P("r/big")}, "Files are identical"},
      {{"--rules", "Contents", "--report", P("l"), P("r")}, " =  big"},
  };
  // The byte comes once the program has started and listed what it reads: as long after the
  // start as a run on a missing file takes (a sanitized build starts slowly), and 40 ms more.
  const auto started = std::chrono::steady_clock::now();
  Program({"--compare", P("missing"), P("missing")});
  const auto startUp = std::chrono::steady_clock::now() - started;
  int counted = 0;
  for (const TRun& run : runs) {
    for (const char* side : {"l/big", "r/big"}) {
      const int fd = ::open(P(side).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::ftruncate(fd, size), 0);
      ::close(fd);
    }
    std::atomic<bool> appended{false};
    std::thread grower([&] {
      std::this_thread::sleep_for(startUp + std::chrono::milliseconds(40));
      const int fd = ::open(P("r/big").c_str(), O_WRONLY | O_APPEND);
      appended = fd >= 0 && ::write(fd, "x", 1) == 1;
      if (fd >= 0) ::close(fd);
    });
    ProgramRun r = Program(run.Words);
    const bool duringTheRun = appended;
    grower.join();
    // A report that lists the grown size saw the byte before it read the pair.
    if (!duringTheRun || r.Out.find(std::to_string(size + 1)) != std::string::npos) continue;
    ++counted;
    EXPECT_EQ(r.Out.find(run.Same), std::string::npos) << run.Words[1] << "\n" << r.Out;
    EXPECT_EQ(r.Status, 2) << run.Words[1];
    EXPECT_NE(r.Err.find("changed while it was compared"), std::string::npos) << r.Err;
  }
  if (counted == 0) GTEST_SKIP() << "every run ended before the file grew";
}

// A line is a line however long: a 100,000-byte line and a 300 MB one (sparse, so NUL bytes)
// count as one each, and the changed line after them is numbered as diff numbers it.
TEST_F(HeadlessLimitsTest, LongLinesCountAsOneLine) {
  auto make = [&](const std::string& name, off_t length, const std::string& rest) {
    const int fd = ::open(P(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "1\n", 2, 0), 2);
    ASSERT_EQ(::ftruncate(fd, 2 + length), 0);
    ASSERT_EQ(::pwrite(fd, rest.data(), rest.size(), 2 + length), ssize_t(rest.size()));
    ::close(fd);
  };
  for (const off_t length : {off_t{100000}, off_t{300} << 20}) {
    make("a", length, "\n3\nfour\n5\n");
    make("b", length, "\n3\nFOUR\n5\n");
    ProgramRun r = Program({"--diff", P("a"), P("b")});
    EXPECT_EQ(r.Status, 1) << length;
    EXPECT_NE(r.Out.find("L4\tfour\n\nR4\tFOUR\n"), std::string::npos) << length << r.Out;
    if (std::system("diff --version >/dev/null 2>&1") == 0) {
      const std::string command =
          "diff -a '" + P("a") + "' '" + P("b") + "' | head -1 >'" + P("diff") + "'";
      ASSERT_EQ(std::system(command.c_str()), 0);
      EXPECT_EQ(home.Tree.Read("diff"), "4c4\n");
    }
  }
}

// A NUL is an ordinary byte of its line in --diff: a line that holds one matches itself whatever
// the terminators, a difference after it is found, the lines are numbered as diff -a numbers them,
// and the report prints the NUL escaped, never as a raw byte.
TEST_F(HeadlessLimitsTest, NulIsAnOrdinaryByte) {
  using namespace std::string_literals;
  const struct {
    const char* Name;
    std::string Left, Right;
    int Status;
    std::string Report;  // a piece of the report; the first line of diff -a's output after '|'
  } cases[] = {
      {"same line, LF and CR LF", "x\na\0b\ny\n"s, "x\r\na\0b\r\ny\r\n"s, 0, ""},
      {"a file of one such line", "a\0b\n"s, "a\0b\r\n"s, 0, ""},
      {"differs after the NUL", "x\na\0b\ny\n"s, "x\na\0c\ny\n"s, 1,
       "L2\ta\\x00b\n\nR2\ta\\x00c\n|2c2"},
      {"NUL against its absence", "x\na\0\ny\n"s, "x\na\ny\n"s, 1, "L2\ta\\x00\n\nR2\ta\n|2c2"},
      {"NUL lines count as lines", "header line\n\0\n\0\nz\n"s, "header line\n\0\n\0\nZ\n"s, 1,
       "L4\tz\n\nR4\tZ\n|4c4"},
  };
  for (const auto& c : cases) {
    home.Tree.Write("a", c.Left);
    home.Tree.Write("b", c.Right);
    ProgramRun r = Program({"--diff", P("a"), P("b")});
    EXPECT_EQ(r.Status, c.Status) << c.Name << r.Err;
    const std::string report = c.Report.substr(0, c.Report.find('|'));
    EXPECT_NE(r.Out.find(report), std::string::npos) << c.Name << r.Out;
    EXPECT_EQ(r.Out.find('\0'), std::string::npos) << c.Name;
    if (c.Status == 0 || std::system("diff --version >/dev/null 2>&1") != 0) continue;
    const std::string command =
        "diff -a '" + P("a") + "' '" + P("b") + "' | head -1 >'" + P("diff") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(home.Tree.Read("diff"), c.Report.substr(c.Report.find('|') + 1) + "\n") << c.Name;
  }
}

// Whether the program runs under AddressSanitizer, whose shadow memory alone is more address space
// than a limit of a few gigabytes leaves.
constexpr bool UnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// Writes count line feeds to the file: a text of nothing but blank lines, the most lines a size
// can hold.
void WriteBlankLines(const std::string& path, size_t count, const std::string& last = "") {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const std::string block(1 << 20, '\n');
  for (size_t left = count; left > 0;) {
    const size_t n = std::min(left, block.size());
    ASSERT_EQ(std::fwrite(block.data(), 1, n, file), n);
    left -= n;
  }
  std::fputs(last.c_str(), file);
  std::fclose(file);
}

// Memory running out is an error like any other: a message naming what was compared, exit 2,
// never a signal.
TEST_F(HeadlessLimitsTest, OutOfMemoryIsAnError) {
  if (UnderAddressSanitizer) GTEST_SKIP() << "no address-space limit under the sanitizer";
  WriteBlankLines(P("a"), size_t{64} << 20);
  WriteBlankLines(P("b"), size_t{64} << 20, "x\n");
  ProgramRun r = Program({"--diff", P("a"), P("b")}, "ulimit -v 204800;");
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Error: Out of memory comparing " + P("a") + " and " + P("b") + "\n");
}

// The same at the sizes users meet: two 529 MB texts and two trees of a million files each, under
// 200 MB, 1 GB and 2 GB of address space. A run that has the memory gives its answer; one that has
// not says so.
TEST_F(HeadlessLimitsTest, SlowOutOfMemoryAtEveryLimit) {
  if (UnderAddressSanitizer) GTEST_SKIP() << "no address-space limit under the sanitizer";
  WriteBlankLines(P("a"), size_t{529} << 20);
  WriteBlankLines(P("b"), size_t{529} << 20, "x\n");
  for (const char* side : {"L", "R"})
    for (int d = 0; d < 1000; ++d) {
      const std::string folder = P(std::string(side) + "/d" + std::to_string(d));
      ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && cd '" + folder +
                             "' && seq -f f%03g 0 999 | xargs touch")
                                .c_str()),
                0);
    }
  for (const char* limit : {"204800", "1048576", "2097152"}) {
    const std::string prefix = std::string("ulimit -v ") + limit + ";";
    ProgramRun r = Program({"--diff", P("a"), P("b")}, prefix);
    EXPECT_EQ(r.Status, 2) << limit;
    EXPECT_EQ(r.Err, "Error: Out of memory comparing " + P("a") + " and " + P("b") + "\n") << limit;
    r = Program({"--report", P("L"), P("R")}, prefix);
    if (r.Status == 2)
      EXPECT_EQ(r.Err, "Error: Out of memory comparing " + P("L") + " and " + P("R") + "\n")
          << limit;
    else
      EXPECT_TRUE(r.Status <= 1 && r.Err.empty()) << limit << ": " << r.Status << " " << r.Err;
  }
}

// Texts over 2 GB (3 GB, sparse, in lines of a megabyte) are compared whole: an identical pair is
// identical, and one changed line near the end is reported at its line number, as diff numbers it.
TEST_F(HeadlessLimitsTest, SlowTextsOverTwoGigabytes) {
  // Reading 6 GB of mostly NULs four times takes minutes in a sanitized debug build; the release
  // tree of the checks runs it (ctest -L slow in build-user).
  if (UnderAddressSanitizer) GTEST_SKIP() << "too slow under the sanitizer";
  for (const char* name : {"a", "b"}) {
    const int fd = ::open(P(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
    for (off_t line = 1; line < 3072; ++line) ASSERT_EQ(::pwrite(fd, "\n", 1, line << 20), 1);
    ::close(fd);
  }
  ProgramRun r = Program({"--diff", P("a"), P("b")});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(r.Out.find("-----"), std::string::npos);
  const int fd = ::open(P("b").c_str(), O_WRONLY);
  ASSERT_EQ(::pwrite(fd, "x", 1, (off_t{2900} << 20) + 5), 1);
  ::close(fd);
  r = Program({"--diff", P("a"), P("b")});
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Err, "");
  EXPECT_NE(r.Out.find("\nL2901\t"), std::string::npos);
  EXPECT_NE(r.Out.find("\nR2901\t"), std::string::npos);
}

// Line numbers are 32-bit and the line store keeps nothing per line, so a side of more lines
// than a number counts (2 GB of blank lines) fits in memory: the comparison stops at the last
// line it can number and says so, exit 2.
TEST_F(HeadlessLimitsTest, SlowMoreLinesThanCanBeNumbered) {
  if (UnderAddressSanitizer) GTEST_SKIP() << "too slow under the sanitizer";
  WriteBlankLines(P("a"), (size_t{1} << 31) + 5);
  ASSERT_EQ(::link(P("a").c_str(), P("b").c_str()), 0);
  ProgramRun r = Program({"--diff", P("a"), P("b")});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "Error: Comparison incomplete: " + P("a") +
                       " has more than 2147483646 lines; the report covers the lines before\n"
                       "Error: Comparison incomplete: " +
                       P("b") +
                       " has more than 2147483646 lines; the report covers the lines before\n");
  EXPECT_EQ(r.Out.find("-----"), std::string::npos);
}

}  // namespace
}  // namespace duovex
