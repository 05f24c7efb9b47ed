// The text-based quick compare and the alignment agree: under flexible termination every pair the
// quick compare calls identical aligns without a difference, whatever the bytes and the chunk size.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "content/ContentFile.h"
#include "content/QuickCompare.h"
#include "support/TempTree.h"
#include "text/TextComparison.h"

namespace duovex {
namespace {

const char* const FlexibleRules = "f8030;o1";

// Whether the alignment of the two texts, with the chunk size given on both sides, has only
// matching rows; why not in *why.
bool AlignsEqual(const std::string& left, const std::string& right, int32_t chunkSize,
                 std::string* why) {
  TMemoryStream l(left), r(right);
  TTextComparison c;
  c.Rules.LoadFromString(FlexibleRules);
  c.LeftCache.ChunkSize = chunkSize;
  c.RightCache.ChunkSize = chunkSize;
  c.AttachLeft(&l);
  c.AttachRight(&r);
  if (c.Synchronize() != 0 || !c.Complete) {
    *why = "alignment incomplete";
    return false;
  }
  for (int row = 0; row < c.RowCount(); ++row)
    if (c.RowKind(row) != skMatch) {
      *why = "row " + std::to_string(row) + " kind " + std::to_string(c.RowKind(row)) + " lines " +
             std::to_string(c.LeftLineNumber(row)) + "," + std::to_string(c.RightLineNumber(row));
      return false;
    }
  return true;
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (unsigned char ch : s) {
    if (ch >= 32 && ch < 127 && ch != '\\') {
      out += static_cast<char>(ch);
    } else {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[ch >> 4];
      out += hex[ch & 15];
    }
  }
  return out;
}

class Agreement : public ::testing::Test {
 protected:
  int Quick(const std::string& left, const std::string& right) {
    tree.Write("left.txt", left);
    tree.Write("right.txt", right);
    return QuickCompareFiles(tree.Path("left.txt"), tree.Path("right.txt"), true, true);
  }
  // Fails the test when the quick compare calls the pair identical and an alignment does not;
  // returns the quick compare's result, and in *equal whether the alignments (at every chunk
  // size) found no difference.
  int Check(const std::string& left, const std::string& right, const std::string& name,
            bool* equal = nullptr) {
    const int quick = Quick(left, right);
    EXPECT_NE(quick, qcFailed) << name;
    bool allEqual = true;
    for (int32_t chunkSize : {16, 64, TStreamCache::DefaultChunkSize}) {
      std::string why;
      const bool aligned = AlignsEqual(left, right, chunkSize, &why);
      allEqual = allEqual && aligned;
      if (quick == qcIdentical && !aligned)
        ADD_FAILURE() << name << ": quick compare identical, chunk size " << chunkSize << ": "
                      << why << "\nleft  \"" << Escaped(left) << "\"\nright \"" << Escaped(right)
                      << "\"";
    }
    if (equal) *equal = allEqual;
    return quick;
  }
  test::TempTree tree;
};

// The text without one final CR, LF or CR LF.
std::string WithoutFinalBreak(std::string s) {
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0)
    s.resize(s.size() - 2);
  else if (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
    s.pop_back();
  return s;
}

// A line's text: letters, blanks, NULs, 0x1A and now and then a run longer than a small chunk.
std::string RandomLine(std::mt19937& random) {
  static const char bytes[] = {'a', 'b', ' ', '\t', '\0', '\x1A'};
  std::string out;
  const int pieces = static_cast<int>(random() % 6);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 6 == 0)
      out.append(random() % 150, 'x');
    else
      out += bytes[random() % sizeof bytes];
  }
  return out;
}

std::string RandomTerminator(std::mt19937& random) {
  static const char* const terms[] = {"\n", "\r", "\r\n", "\n\r"};
  return terms[random() % 4];
}

// Lines joined with a random terminator each; the last one may have none.
std::string Join(const std::vector<std::string>& lines, std::mt19937& random) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    if (i + 1 < lines.size() || random() % 2) out += RandomTerminator(random);
  }
  return out;
}

// Raw bytes, breaks and all, in no line structure.
std::string RandomBytes(std::mt19937& random) {
  static const char bytes[] = {'a', 'b', '\0', '\r', '\n', '\x1A', ' '};
  std::string out;
  const int pieces = static_cast<int>(random() % 30);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 8 == 0)
      out.append(random() % 200, 'x');
    else
      out += bytes[random() % sizeof bytes];
  }
  return out;
}

// One changed byte, an inserted or a removed one.
std::string Mutated(std::string s, std::mt19937& random) {
  static const char bytes[] = {'a', 'x', '\0', '\r', '\n', '\x1A'};
  const size_t at = s.empty() ? 0 : random() % (s.size() + 1);
  switch (random() % 3) {
    case 0:
      if (at < s.size()) {
        s[at] = bytes[random() % sizeof bytes];
        break;
      }
      [[fallthrough]];
    case 1:
      s.insert(at, 1, bytes[random() % sizeof bytes]);
      break;
    default:
      if (at < s.size()) s.erase(at, 1);
  }
  return s;
}

// Pairs made identical, differing in their line terminators only, differing in content, and
// raw byte strings (with the right side a copy whose breaks are exchanged). The other direction,
// pairs the alignment calls equal that the quick compare does not, is counted but not asserted:
// the quick compare compares a final terminator, the alignment only lines.
TEST_F(Agreement, QuickIdenticalPairsAlignWithoutDifference) {
  std::mt19937 random(20261224);
  int identical = 0, alignedOnly = 0, finalBreakOnly = 0;
  const int rounds = 3000;
  for (int round = 0; round < rounds; ++round) {
    // Up to 30 lines, many of them repeats of a few.
    std::vector<std::string> lines(random() % 31), few(1 + random() % 4);
    for (std::string& line : few) line = RandomLine(random);
    for (std::string& line : lines)
      line = random() % 2 ? few[random() % few.size()] : RandomLine(random);
    std::string left, right;
    switch (round % 4) {
      case 0:
        left = right = Join(lines, random);
        break;
      case 1:
        left = Join(lines, random);
        right = Join(lines, random);
        break;
      case 2:
        left = Join(lines, random);
        right = Mutated(left, random);
        break;
      default: {
        left = RandomBytes(random);
        right = left;
        // CR LF, LF and CR exchanged where they stand alone.
        for (size_t i = 0; i < right.size(); ++i) {
          if (right.compare(i, 2, "\r\n") == 0 && random() % 2) {
            right.replace(i, 2, random() % 2 ? "\n" : "\r");
          } else if ((right[i] == '\r' || right[i] == '\n') && random() % 3 == 0) {
            right.replace(i, 1, "\r\n");
            ++i;
          }
        }
      }
    }
    bool aligned = false;
    const int quick = Check(left, right, "round " + std::to_string(round), &aligned);
    identical += quick == qcIdentical;
    alignedOnly += quick != qcIdentical && aligned;
    if (quick != qcIdentical && aligned) {
      if (Quick(WithoutFinalBreak(left), WithoutFinalBreak(right)) == qcIdentical)
        ++finalBreakOnly;
      else
        std::printf("aligned equal, quick different: \"%s\" | \"%s\"\n", Escaped(left).c_str(),
                    Escaped(right).c_str());
    }
    if (HasFailure()) return;
  }
  // Enough of both kinds to mean something.
  EXPECT_GT(identical, rounds / 4);
  RecordProperty("QuickIdentical", identical);
  std::printf(
      "%d pairs: %d quick identical; %d aligned equal but quick different, %d of them only by a "
      "final line break\n",
      rounds, identical, alignedOnly, finalBreakOnly);
}

// Named pairs at the edges: breaks at the end of a chunk, of the quick compare's block, a line
// longer than a chunk, NULs and 0x1A inside lines, LF CR as two breaks.
TEST_F(Agreement, NamedPairs) {
  const std::string x63(63, 'x'), x64(64, 'x'), x100(100, 'x');
  const std::string block(ContentBlockSize - 1, 'x');
  struct Case {
    const char* Name;
    std::string Left, Right;
  };
  const std::vector<Case> cases = {
      {"CR LF against LF", "a\r\nb\r\n", "a\nb\n"},
      {"CR against LF", "a\rb\r", "a\nb\n"},
      {"LF CR is two breaks", "a\n\rb", "a\r\rb"},
      {"NUL and 0x1A in a line",
       std::string("a\0b\x1A"
                   "c\r\n",
                   7),
       std::string("a\0b\x1A"
                   "c\n",
                   6)},
      {"break at a chunk end", x63 + "\r\n" + "y", x63 + "\n" + "y"},
      {"CR ends a full chunk", x63 + "\r", x63 + "\n"},
      {"break after a full chunk", x64 + "\r\n" + "y\r\n", x64 + "\ny\n"},
      {"long line against its pieces' lengths", x100 + "\r\n" + x100, x100 + "\r" + x100},
      {"CR LF across the quick compare's block", block + "\r\nb", block + "\nb"},
      {"CR at the block end and the file end", block + "\r", block + "\n"},
  };
  for (const Case& c : cases) Check(c.Left, c.Right, c.Name);
}

}  // namespace
}  // namespace duovex
