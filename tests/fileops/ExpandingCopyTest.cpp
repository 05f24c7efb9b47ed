/*
 * Checks the expanding of SZDD-compressed data, first in the decoder alone and then through a
 * whole file copy. The decoder tests feed it header-less bytes and compare what it appends to a
 * string. The copy tests build a temporary tree, call ExpandingCopy and look at the stage and
 * errno in its result as well as at the disk. In the tests of failure after opening, the old
 * target must keep its content and no extra name may be left beside it. The last test needs
 * another user, so its copy runs as a step registered by name.
 */
#include "platform/ExpandingCopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "AsNobody.h"
#include "SzddFixture.h"
#include "platform/SzddDecoder.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

using test::SzddCompress;
using test::SzddHeaderBytes;
using test::TempTree;

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The cast keeps
// the low eight bits of each 32-bit number.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random());
  return s;
}

// Whole units are appended until n is reached, then the surplus is cut: "abc" with n = 5 grows to
// "abcabc" and gives "abcab". The unit must not be empty when n is above 0, or the loop would not
// end.
std::string Repeated(const std::string& unit, std::size_t n) {
  std::string s;
  while (s.size() < n) s += unit;
  return s.substr(0, n);
}

// Names in folder other than the given ones: left-over temporary files show up here.
std::vector<std::string> Extras(const std::string& folder, const std::vector<std::string>& known) {
  std::vector<std::string> extras;
  // Only the folder itself is listed, so a file left in a subfolder needs a call of its own.
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::string name = e.path().filename();
    if (std::find(known.begin(), known.end(), name) == known.end()) extras.push_back(name);
  }
  return extras;
}

time_t MTime(const std::string& path) {
  // Zeroed first, so that a failed stat gives time 0, which can't match the 2001 date expected
  // below.
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mtime;
}

TEST(SzddDecoder, HandWrittenStreamsExpand) {
  // Bits of a control byte are used from the lowest up: 1 is a literal, 0 a two-byte
  // back-reference. In the first case 07 takes A, B and C, then F0 F6 means position FF0, where
  // output starts in the window, and length 6 + 3 = 9. Those nine bytes read on into what they are
  // writing, giving 3 + 9 = 12 characters. In the second, 00 00 copies three blanks from position
  // 0.
  struct Case {
    const char* what;
    // Built with an explicit length, because a stream may hold zero bytes that would end a plain
    // literal.
    std::string data;  // after the header
    std::string expanded;
  } cases[] = {
      {"literals then a back-reference overlapping its own output",
       std::string("\x07"
                   "ABC\xF0\xF6",
                   6),
       "ABCABCABCABC"},
      {"a back-reference into the blank-filled start of the window",
       std::string("\x02\x00\x00x", 4), "   x"},
      {"a last control byte with fewer tokens than bits", std::string("\x01Z", 2), "Z"},
  };
  for (const Case& c : cases) {
    TSzddDecoder decoder(static_cast<uint32_t>(c.expanded.size()));
    std::string out;
    EXPECT_TRUE(decoder.Feed(c.data, out)) << c.what;
    EXPECT_TRUE(decoder.Complete()) << c.what;
    EXPECT_EQ(out, c.expanded) << c.what;
  }
}

TEST(SzddDecoder, TokensStraddlingBlocksDecodeTheSame) {
  // The repeated part packs into back-references, while the random part is mostly literals, so
  // both kinds of token get cut.
  std::string original = Repeated("abcdefg hij ", 5000) + RandomBytes(3000, 1);
  std::string packed = SzddCompress(original).substr(SzddHeaderSize);
  TSzddDecoder decoder(static_cast<uint32_t>(original.size()));
  std::string out;
  // Eight tokens and their control byte take 9 to 17 bytes, so pieces of 7 split every full group.
  // The decoder has to carry the control bits, and half a back-reference, from one Feed to the
  // next.
  for (std::size_t at = 0; at < packed.size(); at += 7) {
    ASSERT_TRUE(decoder.Feed(std::string_view(packed).substr(at, 7), out));
  }
  EXPECT_TRUE(decoder.Complete());
  EXPECT_EQ(out, original);
}

TEST(ExpandingCopy, CompressedSourcesCopyOutExpanded) {
  const std::pair<const char*, std::string> originals[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"text with leading blanks", "    indented\r\n    again\r\n"},
      {"repetitive, longer than one read block", Repeated("0123456789abcdef", 200000)},
      {"random", RandomBytes(20000, 7)},
  };
  for (const auto& [what, original] : originals) {
    TempTree tree({{"a/SOURCE.TX_", SzddCompress(original)}, {"b/", ""}});
    TCopyResult r = ExpandingCopy(tree.Path("a/SOURCE.TX_"), tree.Path("b/SOURCE.TXT"));
    ASSERT_TRUE(r.Ok()) << what << ": error " << r.Error;
    // Compared inside EXPECT_TRUE so that a mismatch prints the case name and not up to 200000
    // bytes.
    EXPECT_TRUE(tree.Read("b/SOURCE.TXT") == original) << what;
  }
}

TEST(ExpandingCopy, OtherSourcesCopyAsTheyAreWithTheSourceTime) {
  // The first is too short to be a signature, and the second has its four letters but goes on
  // differently. Neither may be taken for compressed data.
  std::string lookalikes[] = {"SZD", "SZDDxxxxxxxxxxxxxx", RandomBytes(70000, 3), ""};
  for (const std::string& content : lookalikes) {
    TempTree tree({{"src", content, test::LocalTime(2001, 2, 3, 4, 5, 6)}, {"dst", "old"}});
    ASSERT_TRUE(ExpandingCopy(tree.Path("src"), tree.Path("dst")).Ok());
    EXPECT_TRUE(tree.Read("dst") == content);
    EXPECT_EQ(MTime(tree.Path("dst")), test::LocalTime(2001, 2, 3, 4, 5, 6));
    EXPECT_TRUE(Extras(tree.Root(), {"src", "dst"}).empty());
  }
}

TEST(ExpandingCopy, DamagedCompressedSourcesFailAndLeaveTheTarget) {
  std::string original = Repeated("The quick brown fox. ", 300) + RandomBytes(500, 9);
  std::string packed = SzddCompress(original);
  std::vector<std::pair<std::string, std::string>> damaged;
  // Cuts start at the signature's full length, since a shorter file is not recognised as
  // compressed and would be copied as it is.
  for (std::size_t cut = SzddSignatureSize; cut < packed.size(); cut += 37) {
    damaged.push_back({"cut at " + std::to_string(cut), packed.substr(0, cut)});
  }
  damaged.push_back({"one byte short", packed.substr(0, packed.size() - 1)});
  // The original has 300 + 500 = 800 bytes, so this header promises 801 and the next one 799. Both
  // must fail although the packed data itself is whole.
  damaged.push_back(
      {"length too large", SzddHeaderBytes(original.size() + 1) + packed.substr(SzddHeaderSize)});
  damaged.push_back(
      {"length too small", SzddHeaderBytes(original.size() - 1) + packed.substr(SzddHeaderSize)});
  // The body is good, a control byte FF and three literals for a length of 3, so only the header
  // can cause the failure. The literal is split because a, b and c would be read as further hex
  // digits.
  damaged.push_back({"unknown method", SzddHeaderBytes(3, 'T', 'B') + "\xFF"
                                                                      "abc"});
  for (const auto& [what, bytes] : damaged) {
    TempTree tree({{"src", bytes}, {"dst", "old target"}});
    TCopyResult r = ExpandingCopy(tree.Path("src"), tree.Path("dst"));
    EXPECT_EQ(r.Failed, TCopyResult::csCopy) << what;
    EXPECT_EQ(r.Error, EIO) << what;
    EXPECT_EQ(tree.Read("dst"), "old target") << what;
    EXPECT_TRUE(Extras(tree.Root(), {"src", "dst"}).empty()) << what;
  }
  // Arbitrary bytes after a valid header never read or write out of bounds (the sanitizer build
  // checks); the result is either a copy or a clean failure.
  for (unsigned seed = 0; seed < 50; ++seed) {
    // Seed 0 gives an empty body with length 0, and seed 49 promises 4753 bytes with 637 behind
    // the header. There is no dst beforehand, so one that exists after a failure was left by the
    // copy.
    TempTree tree({{"src", SzddHeaderBytes(seed * 97) + RandomBytes(seed * 13, seed)}});
    TCopyResult r = ExpandingCopy(tree.Path("src"), tree.Path("dst"));
    EXPECT_TRUE(r.Ok() || (r.Failed == TCopyResult::csCopy && !tree.Exists("dst")));
  }
}

TEST(ExpandingCopy, OpenFailuresNameTheirStage) {
  TempTree tree({{"src", "data"}, {"dst/", ""}});
  // An ordinary open of a FIFO for reading waits for a writer, and none comes here, so a copy that
  // did that would hang the test.
  ASSERT_EQ(mkfifo(tree.Path("fifo").c_str(), 0644), 0);
  struct Case {
    const char* what;
    std::string source, target;
    TCopyResult::TStage stage;
    int error;
  } cases[] = {
      {"missing source", tree.Path("nothing"), tree.Path("out"), TCopyResult::csSource, ENOENT},
      {"a FIFO is never read", tree.Path("fifo"), tree.Path("out"), TCopyResult::csSource, ENXIO},
      {"folder as source", tree.Path("dst"), tree.Path("out"), TCopyResult::csSource, EISDIR},
      {"missing target folder", tree.Path("src"), tree.Path("no/out"), TCopyResult::csTarget,
       ENOENT},
      {"folder as target", tree.Path("src"), tree.Path("dst"), TCopyResult::csTarget, EISDIR},
  };
  for (const Case& c : cases) {
    TCopyResult r = ExpandingCopy(c.source, c.target);
    EXPECT_EQ(r.Failed, c.stage) << c.what;
    EXPECT_EQ(r.Error, c.error) << c.what;
  }
  EXPECT_FALSE(tree.Exists("out"));
}

TEST(ExpandingCopy, CancelMidwayLeavesTheOldTarget) {
  TempTree tree({{"src", RandomBytes(3000000, 5)}, {"dst", "old target"}});
  int asked = 0;
  // The first question is answered with true and the second with false. The count of 2 checked
  // below shows that nothing is asked after the refusal, and the source is large enough for a
  // second question to come.
  TCopyResult r = ExpandingCopy(tree.Path("src"), tree.Path("dst"), [&] { return ++asked < 2; });
  EXPECT_EQ(r.Failed, TCopyResult::csCopy);
  EXPECT_EQ(r.Error, ECANCELED);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(tree.Read("dst"), "old target");
  EXPECT_TRUE(Extras(tree.Root(), {"src", "dst"}).empty());
}

TEST(ExpandingCopy, ANameAtTheLengthLimitCopies) {
  // 255 bytes is the usual limit for one name on Linux, so a temporary name made by adding to the
  // target's name would be refused.
  std::string name(255, 'n');
  TempTree tree({{"src", "data"}, {name, "old"}});
  ASSERT_TRUE(ExpandingCopy(tree.Path("src"), tree.Path(name)).Ok());
  EXPECT_EQ(tree.Read(name), "data");
}

// A link at the target is a name: it is replaced by the copied file and what it pointed to stays
// (writing through it would change a file outside the tree).
TEST(ExpandingCopy, ALinkedTargetIsReplacedAndWhatItPointedToStays) {
  TempTree tree({{"src", "new"}, {"real/file", "old"}});
  ASSERT_EQ(symlink(tree.Path("real/file").c_str(), tree.Path("link").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.Path("dangling").c_str()), 0);
  for (const char* name : {"link", "dangling"}) {
    ASSERT_TRUE(ExpandingCopy(tree.Path("src"), tree.Path(name)).Ok()) << name;
    struct stat info;
    // lstat looks at the name itself; stat would follow a link left in place and report a regular
    // file.
    ASSERT_EQ(lstat(tree.Path(name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    EXPECT_EQ(tree.Read(name), "new") << name;
  }
  EXPECT_EQ(tree.Read("real/file"), "old");
  EXPECT_FALSE(tree.Exists("nowhere"));
}

TEST(ExpandingCopy, TheCopyHasItsSourcesModeWhateverItReplacesAndTheUmask) {
  // A replaced file's bits never carry over: a private key stays private, a tool stays runnable.
  struct Case {
    mode_t source;
    const char* target;  // "" for a new file
    mode_t targetMode;
  } cases[] = {
      {0600, "old", 0644}, {0755, "old", 0644}, {0444, "", 0}, {04750, "", 0}, {0640, "old", 0444}};
  // This mask would turn 0755 into 0700 on a newly created file, so the expected modes come out
  // only if the copy sets them explicitly. The mask belongs to the whole process and is put back
  // after the loop.
  const mode_t oldMask = umask(077);
  for (const Case& c : cases) {
    TempTree tree(std::vector<test::TreeEntry>{{"src", "new"}});
    ASSERT_EQ(chmod(tree.Path("src").c_str(), c.source), 0);
    if (*c.target) {
      tree.Add({"dst", c.target});
      ASSERT_EQ(chmod(tree.Path("dst").c_str(), c.targetMode), 0);
    }
    ASSERT_TRUE(ExpandingCopy(tree.Path("src"), tree.Path("dst")).Ok()) << std::oct << c.source;
    struct stat info;
    ASSERT_EQ(stat(tree.Path("dst").c_str(), &info), 0);
    // 07777 also takes in the set-user-ID bit, which the 04750 case needs.
    EXPECT_EQ(info.st_mode & 07777, c.source) << std::oct << c.source;
    EXPECT_EQ(tree.Read("dst"), "new");
  }
  umask(oldMask);
}

// Registered during static initialisation, so the name is known before a test asks for it. The
// result travels as text, stage then errno: "1 13" is csSource with EACCES.
const test::NobodyStepRegistration CopyStep("ExpandingCopy", [](const std::vector<std::string>& a) {
  TCopyResult r = ExpandingCopy(a.at(0), a.at(1));
  return std::to_string(r.Failed) + " " + std::to_string(r.Error);
});

// Root passes over permission bits, so these refusals can only be seen from another user's
// process.
TEST(ExpandingCopy, PermissionRefusalsAsAnUnprivilegedUser) {
  REQUIRE_NOBODY();
  TempTree tree(
      {{"src", "data"}, {"secret", "hidden"}, {"locked/dst", "old target"}, {"open/", ""}});
  test::OpenForNobody(tree.Root());
  chmod(tree.Path("secret").c_str(), 0600);
  // Without write permission on the folder no name in it can be created or replaced, whatever the
  // mode of dst itself.
  chmod(tree.Path("locked").c_str(), 0555);
  chmod(tree.Path("open").c_str(), 0777);
  struct Case {
    const char* what;
    std::string source, target, result;
  } cases[] = {
      {"unreadable source", tree.Path("secret"), tree.Path("open/x"), "1 13"},
      {"read-only target folder", tree.Path("src"), tree.Path("locked/dst"), "2 13"},
      {"a writable folder", tree.Path("src"), tree.Path("open/x"), "0 0"},
  };
  for (const Case& c : cases) {
    // A step that gives no answer becomes the text "step failed", which matches none of the
    // expected results.
    EXPECT_EQ(test::RunAsNobody("ExpandingCopy", {c.source, c.target}).value_or("step failed"),
              c.result)
        << c.what;
  }
  EXPECT_EQ(tree.Read("locked/dst"), "old target");
  EXPECT_TRUE(Extras(tree.Path("locked"), {"dst"}).empty());
  EXPECT_EQ(tree.Read("open/x"), "data");
}

}  // namespace
}  // namespace duovex
