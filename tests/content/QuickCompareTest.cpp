#include "content/QuickCompare.h"

#include <fcntl.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/ContentFile.h"
#include "content/FileCrc.h"
#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::TempTree;

class QuickCompareTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform().Messages = &script; }
  void TearDown() override { close(RootFd); }
  // An entry of the tree's root as a listing describes it.
  TContentsSide Side(const std::string& name) {
    if (RootFd < 0) RootFd = open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY);
    struct stat st = {};
    const bool regular = stat(tree.Path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    TContentsSide side{RootFd, name, regular ? st.st_size : 0};
    side.ListedTimeKnown = regular;
    side.ListedTime = st.st_mtim;
    return side;
  }
  // CompareContentsAt on two entries of the root, its failure shown.
  int CompareAt(const std::string& first, const std::string& second, bool text, bool flexible) {
    TContentsOutcome outcome = CompareContentsAt(Side(first), Side(second), text, flexible);
    ShowContentsFailure(outcome, tree.Path(outcome.FailedSide == 0 ? first : second));
    return outcome.Result;
  }
  TScriptedMessages script;
  TempTree tree;
  int RootFd = -1;
};

struct ContentCase {
  const char* Name;
  std::string Left, Right;
  int Binary, Consistent, Flexible;  // expected result in each mode
};

const std::string X16383(16383, 'x');

const ContentCase ContentCases[] = {
    {"both empty", "", "", 1, 1, 1},
    {"same bytes", "abc\r\ndef", "abc\r\ndef", 1, 1, 1},
    {"one byte differs", "abc", "abd", 0, 0, 0},
    {"prefix", "abc", "abcd", 0, 0, 0},
    {"missing final line end", "abc", "abc\r\n", 0, 0, 0},
    {"CR LF against LF", "a\r\nb\r\n", "a\nb\n", 0, 1, 1},
    {"lone CR against LF", "a\rb\r", "a\nb\n", 0, 1, 1},
    // In a CR LF file a lone LF stays 10 unless termination is flexible.
    {"mixed against uniform", "a\r\nb\nc", "a\nb\nc", 0, 0, 1},
    // LF CR is one line end in its own file, two when flexible.
    {"LF CR against LF", "a\n\rb", "a\nb", 0, 1, 0},
    // 0x1A is an ordinary byte (every PNG holds one at offset 6).
    {"text after 0x1A compared", "abc\x1Axyz", "abc\x1Axyy", 0, 0, 0},
    {"NUL is a character", std::string("a\0b", 3), std::string("a\0b", 3), 1, 1, 1},
    {"NUL against end", std::string("a\0", 2), "a", 0, 0, 0},
    // The line-end scan looks at the first 16384 bytes only: the LF after the CR at the edge is
    // outside it, so that file's line end is a lone CR and its LF stays a character.
    {"CR LF across the scan edge", X16383 + "\r\ny", X16383 + "\ny", 0, 0, 1},
    {"CR LF inside the scan edge", X16383.substr(1) + "\r\ny", X16383.substr(1) + "\ny", 0, 1, 1},
};

TEST_F(QuickCompareTest, ContentsInEveryMode) {
  for (const ContentCase& c : ContentCases) {
    tree.Write("l", c.Left);
    tree.Write("r", c.Right);
    std::string l = tree.Path("l"), r = tree.Path("r");
    EXPECT_EQ(QuickCompareFiles(l, r, false, false), c.Binary) << c.Name << " binary";
    EXPECT_EQ(QuickCompareFiles(l, r, true, false), c.Consistent) << c.Name << " consistent";
    EXPECT_EQ(QuickCompareFiles(l, r, true, true), c.Flexible) << c.Name << " flexible";
    // Opened by folder, the same.
    EXPECT_EQ(CompareAt("l", "r", false, false), c.Binary) << c.Name << " binary";
    EXPECT_EQ(CompareAt("l", "r", true, false), c.Consistent) << c.Name << " consistent";
    EXPECT_EQ(CompareAt("l", "r", true, true), c.Flexible) << c.Name << " flexible";
  }
  EXPECT_TRUE(script.Asked.empty());
}

// Opened by folder, a failure is the same as by path and shows the same warning once shown;
// a comparison told to stop answers no result.
TEST_F(QuickCompareTest, ByFolderFailuresAsByPathAndAStopLeavesNoResult) {
  tree.Write("present", "x");
  tree.Write("empty", "");
  tree.Add({"folder/", ""});
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/null", tree.Path("null").c_str()), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"present", "absent"}, {"absent", "present"}, {"present", "fifo"},
      {"folder", "present"}, {"null", "empty"},     {"null", "present"},
  };
  for (const auto& [first, second] : cases) {
    for (bool text : {false, true}) {
      script.Asked.clear();
      const int byPath = QuickCompareFiles(tree.Path(first), tree.Path(second), text, false);
      const std::vector<TMessage> asked = script.Asked;
      script.Asked.clear();
      EXPECT_EQ(CompareAt(first, second, text, false), byPath) << first << " " << second;
      ASSERT_EQ(script.Asked.size(), asked.size()) << first << " " << second;
      for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(script.Asked[i].Text, asked[i].Text);
    }
  }
  tree.Write("big", std::string(1 << 20, 'b'));
  const std::atomic<bool> stop{true};
  TContentsOutcome outcome = CompareContentsAt(Side("big"), Side("big"), false, false, &stop);
  EXPECT_TRUE(outcome.Stopped);
  EXPECT_EQ(outcome.Result, qcFailed);
  script.Asked.clear();
  ShowContentsFailure(outcome, "big");
  EXPECT_TRUE(script.Asked.empty());
}

// A file compared as its listing saw it must still be so once read: one grown since, or given
// another time at its size, is never identical to its twin, whichever read finds its end (the
// last block's own, or a look past it when the size is a whole number of blocks), and a file left
// alone is identical in both modes.
TEST_F(QuickCompareTest, AFileChangedSinceItsListingIsNeverIdentical) {
  enum { Alone, Grown, Touched };
  const size_t sizes[] = {1, 5, ContentBlockSize - 1, ContentBlockSize, ContentBlockSize + 7};
  for (size_t size : sizes) {
    for (int change : {Alone, Grown, Touched}) {
      for (bool text : {false, true}) {
        const std::string body(size, 'a');
        tree.Write("l", body);
        tree.Write("r", body);
        const TContentsSide left = Side("l"), right = Side("r");
        if (change == Grown) tree.Write("r", body + "a");
        if (change == Touched) {
          const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
          ASSERT_EQ(::utimensat(AT_FDCWD, tree.Path("r").c_str(), times, 0), 0);
        }
        const TContentsOutcome outcome = CompareContentsAt(left, right, text, false);
        EXPECT_EQ(outcome.Result, change == Alone ? qcIdentical : qcFailed)
            << size << " change " << change << (text ? " text" : " binary");
        if (change != Alone) {
          EXPECT_EQ(outcome.FailedSide, 1) << size;
        }
      }
    }
  }
}

TEST_F(QuickCompareTest, LargeFilesDifferingInTheLastByte) {
  std::string big(3 * 256 * 1024 + 17, 'q');
  for (size_t i = 0; i < big.size(); i += 97) big[i] = '\n';
  tree.Write("a", big);
  tree.Write("b", big);
  big.back() = 'z';
  tree.Write("c", big);
  for (bool text : {false, true}) {
    EXPECT_EQ(QuickCompareFiles(tree.Path("a"), tree.Path("b"), text, false), 1);
    EXPECT_EQ(QuickCompareFiles(tree.Path("a"), tree.Path("c"), text, false), 0);
  }
}

// From 64 MiB up the two halves are compared at once: a byte changed on either side of the
// split, or at either end, is found, and the file is identical again once it is restored.
TEST_F(QuickCompareTest, LargeFilesComparedInTwoHalves) {
  const size_t size = (size_t{64} << 20) + 4097, half = size_t{32} << 20;
  std::string big(size, 'h');
  for (size_t i = 0; i < size; i += 4093) big[i] = char(i);
  tree.Write("a", big);
  tree.Write("b", big);
  const int fd = open(tree.Path("b").c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(QuickCompareFiles(tree.Path("a"), tree.Path("b"), false, false), 1);
  for (size_t at : {size_t{0}, half - 1, half, size - 1}) {
    const char changed = char(big[at] ^ 1);
    ASSERT_EQ(pwrite(fd, &changed, 1, off_t(at)), 1);
    EXPECT_EQ(QuickCompareFiles(tree.Path("a"), tree.Path("b"), false, false), 0) << at;
    EXPECT_EQ(QuickCompareFiles(tree.Path("b"), tree.Path("a"), false, false), 0) << at;
    ASSERT_EQ(pwrite(fd, &big[at], 1, off_t(at)), 1);
  }
  close(fd);
  EXPECT_EQ(QuickCompareFiles(tree.Path("a"), tree.Path("b"), false, false), 1);
  EXPECT_TRUE(script.Asked.empty());
  // A stop reaches both halves: no result, never "identical" for what was not read.
  const std::atomic<bool> stop{true};
  EXPECT_TRUE(CompareContentsAt(Side("a"), Side("b"), false, false, &stop).Stopped);
}

TEST_F(QuickCompareTest, ModeComesFromTheCurrentSessionRules) {
  tree.Write("crlf", "a\r\nb\nc");
  tree.Write("lf", "a\nb\nc");
  TFolderCompareRules savedFolder = CurrentSession.FolderRules;
  TRulesObject savedText = CurrentSession.TextRules;
  CurrentSession.FolderRules.Set(fcTextContents, false);
  EXPECT_EQ(QuickCompareFiles(tree.Path("crlf"), tree.Path("lf")), 0);
  CurrentSession.FolderRules.Set(fcTextContents, true);
  CurrentSession.TextRules.SetFlexibleTermination(true);
  EXPECT_EQ(QuickCompareFiles(tree.Path("crlf"), tree.Path("lf")), 1);
  CurrentSession.FolderRules = savedFolder;
  CurrentSession.TextRules = savedText;
}

TEST_F(QuickCompareTest, UnopenableSidesReportOneWarningWithTheFullName) {
  tree.Write("present", "x");
  tree.Add({"folder/", ""});
  std::string longName = tree.Path(std::string(120, 'n') + "/" + std::string(100, 'm'));
  std::string fifo = tree.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The message names the file and the system's reason.
  struct Case {
    std::string First, Second, Named, Reason;
  } cases[] = {
      {tree.Path("present"), tree.Path("absent"), tree.Path("absent"), "No such file or directory"},
      // Side 2 is not opened when side 1 fails: one message, naming side 1.
      {tree.Path("absent"), tree.Path("also-absent"), tree.Path("absent"),
       "No such file or directory"},
      {tree.Path("present"), fifo, fifo, "Not a regular file"},
      {tree.Path("folder"), tree.Path("present"), tree.Path("folder"), "Is a directory"},
      {longName, tree.Path("present"), longName, "No such file or directory"},
  };
  for (const Case& c : cases) {
    for (bool text : {false, true}) {
      script.Asked.clear();
      EXPECT_EQ(QuickCompareFiles(c.First, c.Second, text, false), -1) << c.Named;
      ASSERT_EQ(script.Asked.size(), 1u) << c.Named;
      EXPECT_EQ(script.Asked[0].Kind, mkWarning);
      EXPECT_EQ(script.Asked[0].Buttons, unsigned(mbOK));
      EXPECT_EQ(script.Asked[0].Text,
                "Can't open " + c.Named + " (" + c.Reason + ").\r\rFile skipped.");
    }
  }
}

TEST_F(QuickCompareTest, LongPathsAreOpenedWhole) {
  std::string rel = std::string(150, 'd') + "/" + std::string(200, 'f');
  tree.Write(rel, "same");
  tree.Write("other", "same");
  EXPECT_EQ(QuickCompareFiles(tree.Path(rel), tree.Path("other"), false, false), 1);
}

// A regular file whose size is 4096 and whose every read fails with EIO: the runtime power
// management delay of a device that does not use autosuspend. Empty when the system has none.
std::string FileThatFailsToRead() {
  glob_t found;
  std::string path;
  if (glob("/sys/devices/*/power/autosuspend_delay_ms", 0, nullptr, &found) == 0) {
    for (size_t i = 0; i < found.gl_pathc && path.empty(); ++i) {
      struct stat st;
      int fd = open(found.gl_pathv[i], O_RDONLY);
      if (fd < 0) continue;
      char buffer[16];
      if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 4096 &&
          read(fd, buffer, sizeof buffer) < 0 && errno == EIO)
        path = found.gl_pathv[i];
      close(fd);
    }
  }
  globfree(&found);
  return path;
}

TEST_F(QuickCompareTest, ReadErrorsAreReportedOnceWithTheirFile) {
  std::string failing = FileThatFailsToRead();
  if (failing.empty()) GTEST_SKIP() << "no file here fails to read with EIO";
  tree.Write("page", std::string(4096, 'p'));
  std::string good = tree.Path("page");
  const std::string errorText = std::strerror(EIO);
  for (bool text : {false, true}) {
    for (bool failingFirst : {false, true}) {
      script.Asked.clear();
      EXPECT_EQ(failingFirst ? QuickCompareFiles(failing, good, text, false)
                             : QuickCompareFiles(good, failing, text, false),
                -1);
      ASSERT_EQ(script.Asked.size(), 1u);
      EXPECT_EQ(script.Asked[0].Kind, mkWarning);
      EXPECT_EQ(script.Asked[0].Buttons, unsigned(mbOK));
      EXPECT_EQ(script.Asked[0].Text,
                "Error processing " + failing + "\r" + errorText + "\r\rComparison skipped.");
    }
  }
  script.Asked.clear();
  EXPECT_EQ(FileCrc(failing), 0xFFFFFFFFu);
  ASSERT_EQ(script.Asked.size(), 1u);
  EXPECT_EQ(script.Asked[0].Kind, mkWarning);
  EXPECT_EQ(script.Asked[0].Text,
            "Error processing " + failing + "\r" + errorText + "\r\rCRC skipped.");
}

TEST(QuickCompareStatus, Texts) {
  EXPECT_STREQ(QuickCompareStatusText(1), "Files are identical");
  EXPECT_STREQ(QuickCompareStatusText(0), "Files DO NOT match");
  EXPECT_STREQ(QuickCompareStatusText(-1), "Quick compare failed");
}

}  // namespace
}  // namespace duovex
