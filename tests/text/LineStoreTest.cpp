#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "text/LineHandles.h"
#include "text/StreamCache.h"
#include "text/TextComparison.h"
#include "text/ZeroedTable.h"

namespace duovex {
namespace {

using namespace std::string_literals;

// A memory stream that counts the reads made of it.
class CountingStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  // Counts calls, whatever number of bytes they return, so a test can tell whether a chunk was
  // read again.
  int64_t Read(void* buffer, int64_t count) override {
    ++Reads;
    return TMemoryStream::Read(buffer, count);
  }
  int Reads = 0;
};

struct Side {
  explicit Side(std::string bytes, bool flexible = false)
      : Stream(std::move(bytes)), Lines(&Cache) {
    Rules.SetFlexibleTermination(flexible);
    Cache.Rules = &Rules;
    Cache.Attach(&Stream);
  }
  std::vector<std::string> All() {
    std::vector<std::string> out;
    for (int n = 0; Lines.Position(n) != -1; ++n) out.emplace_back(Cache.Line(Lines.Position(n)));
    return out;
  }
  TRulesObject Rules;
  CountingStream Stream;
  TStreamCache Cache;
  TLineHandles Lines;
};

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* Name;
  std::string Bytes;
  bool Flexible;
  Lines Expected;
};

TEST(LineStore, SplitsByTheSidesTerminator) {
  const SplitCase cases[] = {
      {"empty stream", "", false, {}},
      {"no final terminator", "a\r\nb", false, {"a", "b"}},
      {"final CR LF adds no line", "a\r\nb\r\n", false, {"a", "b"}},
      {"lone LF stays in a CR LF line", "a\r\nb\nc\r\nd", false, {"a", "b\nc", "d"}},
      {"lone LF ends the line in flexible mode", "a\r\nb\nc\r\nd", true, {"a", "b", "c", "d"}},
      {"LF CR file splits on the pairs", "a\n\rb\n\rc", false, {"a", "b", "c"}},
      {"LF CR ends two lines in flexible mode", "a\n\rb", true, {"a", "", "b"}},
      {"LF file", "a\nb\n\nc\n", false, {"a", "b", "", "c"}},
      {"lone CRs", "a\rb\r\rc\r", false, {"a", "b", "", "c"}},
      {"lone CRs, flexible, final CR ends the last line", "a\rb\r", true, {"a", "b"}},
      // 0x1A is an ordinary byte: the text goes on to the end of the stream.
      {"Ctrl-Z is text",
       "a\r\nb\x1A"
       "c\r\nd\r\n",
       false,
       {"a",
        "b\x1A"
        "c",
        "d"}},
      {"Ctrl-Z first",
       "\x1A"
       "abc",
       false,
       {"\x1A"
        "abc"}},
      // A NUL is an ordinary byte of its line.
      {"NUL inside a line", "a\0b\nc"s, false, {"a\0b"s, "c"}},
      {"NUL inside a CR LF line", "a\0b\r\nc"s, false, {"a\0b"s, "c"}},
      {"NULs first and last", "\0a\0\n\0\n"s, false, {"\0a\0"s, "\0"s}},
      {"NUL before a lone LF of a CR LF text", "x\r\n\0\n\0\r\n"s, false, {"x", "\0\n\0"s}},
      {"NUL before the pair in flexible mode", "a\0\r\n\0"s, true, {"a\0"s, "\0"s}},
      {"a line of NULs", "\0\0\0"s, false, {"\0\0\0"s}},
      {"binary without line ends", "\x01\x02\0\xFF"s, false, {"\x01\x02\0\xFF"s}},
  };
  for (const SplitCase& c : cases) {
    Side side(c.Bytes, c.Flexible);
    EXPECT_EQ(side.All(), c.Expected) << c.Name;
    EXPECT_EQ(side.Lines.LineCount(), static_cast<int>(c.Expected.size())) << c.Name;
  }
}

TEST(LineStore, DetectsTheFirstTerminator) {
  struct {
    std::string Bytes;
    char Term1, Term2;
  } cases[] = {
      {"x\r\ny\n", 13, 10},
      {"x\ny\r\n", 10, 0},
      {"x\n\ry", 10, 13},
      {"x\ry", 13, 0},
      {"xy", 10, 0},  // none found: LF
      {std::string(100, 'x') + "\r\n", 13, 10},
      {std::string(63, 'x') + "\r\ny", 13, 10},  // the pair straddles the chunk edge
  };
  for (auto& c : cases) {
    Side side(c.Bytes);
    side.Cache.ChunkSize = 64;  // the first terminator lies beyond the first chunk
    // The constructor attached the stream under the default size; attach again so that reading
    // starts with chunks of 64.
    side.Cache.Attach(&side.Stream);
    side.Lines.LineCount();
    EXPECT_EQ(side.Cache.DetectedTerm1, c.Term1) << c.Bytes;
    EXPECT_EQ(side.Cache.DetectedTerm2, c.Term2) << c.Bytes;
  }
}

// Position -1 can be passed straight on to LinePtr, which gives null for it.
TEST(LineStore, SideWithoutStreamHasNoLinesAndReadsNothing) {
  TRulesObject rules;
  TStreamCache cache;
  cache.Rules = &rules;
  cache.Attach(nullptr);
  TLineHandles lines(&cache);
  EXPECT_EQ(lines.Handle(0), -1);
  EXPECT_EQ(lines.LineCount(), 0);
  EXPECT_EQ(cache.LinePtr(-1), nullptr);
  EXPECT_TRUE(cache.Frames.empty());
}

// A line longer than a chunk is one line, whatever its length against the chunk size, and the
// chunks after it (read again when a line of them is asked for) give back the same lines.
TEST(LineStore, LineLongerThanAChunkIsOneLine) {
  for (const size_t length : {size_t{65527}, size_t{70000}, size_t{300000}}) {
    for (const char* term : {"\r\n", "\n"}) {
      std::string text = "first" + std::string(term) + std::string(length, 'x') + term;
      for (int i = 0; i < 3000; ++i) text += std::to_string(i) + std::string(40, 'y') + term;
      text += std::string(length / 2, 'z') + term + "end";
      Side side(text);
      ASSERT_EQ(side.Lines.LineCount(), 3004) << length;
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(1))), std::string(length, 'x'));
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(3002))),
                std::string(length / 2, 'z'));
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(3003))), "end");
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(0))), "first");
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(1500))),
                "1498" + std::string(40, 'y'));
      EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(1))), std::string(length, 'x'));
    }
  }
}

TEST(LineStore, PairSplitAcrossChunksIsOneTerminator) {
  // The CR of a CR LF falls on the last byte of the first chunk.
  std::string first(TStreamCache::DefaultChunkSize - 1, 'a');
  first[10] = '\r';
  first[11] = '\n';
  Side side(first + "\r\nb\r\n");
  Lines all = side.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], std::string(10, 'a'));
  EXPECT_EQ(all[1].size(), first.size() - 12);
  EXPECT_EQ(all[2], "b");
  EXPECT_EQ(side.Cache.Frames.size(), 2u);
  // The first chunk is cut back to its last whole line, 10 letters and CR LF; the rest, with the
  // split pair, is read with the second.
  EXPECT_EQ(side.Cache.Frames[0].ByteCount, 12);
}

TEST(LineStore, ThreeChunkSideKeepsTheTwoChunksUsedLast) {
  std::string line(999, 'x');
  std::string text;
  for (int i = 0; i < 150; ++i)
    text += std::to_string(i % 10) + line + "\r\n";  // 1003 bytes a line
  Side side(text);
  ASSERT_EQ(side.Lines.LineCount(), 150);
  ASSERT_EQ(side.Cache.Frames.size(), 3u);
  EXPECT_EQ(side.Cache.CurrentIndex, 2);
  EXPECT_EQ(side.Cache.PreviousIndex, 1);
  int readsAfterLoading = side.Stream.Reads;
  const int lineOfChunk0 = 3, lineOfChunk1 = 70, lineOfChunk2 = 140;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(side.Cache.LinePtr(side.Lines.Position(lineOfChunk1))[0], '0');
    EXPECT_EQ(side.Cache.LinePtr(side.Lines.Position(lineOfChunk2))[0], '0');
  }
  EXPECT_EQ(side.Stream.Reads, readsAfterLoading);
  // Chunk 0 takes the place of chunk 1, the one used less recently, so chunk 2 can still be used
  // afterwards without another read.
  EXPECT_EQ(side.Cache.LinePtr(side.Lines.Position(lineOfChunk0))[0], '3');
  EXPECT_EQ(side.Stream.Reads, readsAfterLoading + 1);
  EXPECT_EQ(side.Cache.CurrentIndex, 0);
  EXPECT_EQ(side.Cache.PreviousIndex, 2);
  EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(lineOfChunk2))), "0" + line);
  EXPECT_EQ(side.Stream.Reads, readsAfterLoading + 1);
}

// Gives an empty string when nothing is thrown, so a missing error fails the comparison;
// exceptions of other types pass through.
std::string ErrorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const EDuovexError& e) {
    return e.what();
  }
  return "";
}

// Counting the lines loads three chunks in turn, which drops the first, so LinePtr(0) has to read
// it again. The stream must be changed after the count, or the altered text would simply be split
// as it is.
TEST(LineStore, ChunkErrors) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += std::string(1000, 'x') + "\r\n";
  {
    Side side(text);
    side.Lines.LineCount();
    side.Stream.Data.resize(100);  // the stream lost the first chunk's bytes
    EXPECT_EQ(ErrorText([&] { side.Cache.LinePtr(0); }), "Chunk Error 1");
  }
  {
    Side side(text);
    side.Lines.LineCount();
    // 65 lines of 1002 bytes make 65130, so their last LF is byte 65129.
    side.Stream.Data[65129] = 'x';  // the LF of the first chunk's last CR LF is gone
    EXPECT_EQ(ErrorText([&] { side.Cache.LinePtr(0); }), "Chunk error 2");
  }
  {
    Side side(text);
    side.Lines.LineCount();
    EXPECT_EQ(ErrorText([&] { side.Cache.LinePtr(static_cast<int32_t>(text.size())); }),
              "Chunk error 3");
  }
}

// Lines found by number start where the split found breaks; read one at a time they are walked
// to their NULs. Both give the same positions, whatever the bytes, terminators and chunk size.
TEST(LineStore, BatchesAndSingleLinesAgree) {
  static const char bytes[] = {'a', 'b', ' ', '\0', '\r', '\n', '\r', '\n'};
  std::mt19937 random(7);
  for (int trial = 0; trial < 400; ++trial) {
    std::string text;
    const int length = static_cast<int>(random() % 300);
    for (int i = 0; i < length; ++i)
      text += random() % 10 == 0 ? std::string(random() % 40, 'x')
                                 : std::string(1, bytes[random() % 8]);
    const bool flexible = random() % 2 == 0;
    const int32_t chunkSize = 16 + static_cast<int32_t>(random() % 3) * 23;
    Side batches(text, flexible), single(text, flexible);
    for (Side* side : {&batches, &single}) {
      side->Cache.ChunkSize = chunkSize;
      side->Cache.Attach(&side->Stream);
    }
    std::vector<int64_t> read, walked;
    for (int64_t p, n = 0; (p = batches.Lines.Position(static_cast<int>(n))) != -1; ++n)
      read.push_back(p);
    for (int64_t p; (p = single.Cache.ReadNextLine()) != -1;) walked.push_back(p);
    ASSERT_EQ(read, walked) << "chunk size " << chunkSize << (flexible ? ", flexible" : "");
  }
}

// Random texts with NULs next to terminators, at chunk edges and in long lines, read at several
// chunk sizes forwards and then backwards (which reads chunks again), split as the terminators
// alone say.
TEST(LineStore, NulsNeverEndALine) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 300; ++trial) {
    const bool crlf = trial % 2 == 1;
    Lines expected{"x"};
    std::string line;
    const int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) {
      const auto pick = random() % 6;
      if (pick < 2) {
        line += '\0';
      } else if (pick == 2) {
        line += std::string(random() % 30, 'a');
      } else if (pick == 3 && crlf) {
        line += '\n';  // a lone LF of a CR LF text is a byte of its line
      } else {
        expected.push_back(line);
        line.clear();
      }
    }
    std::string text;
    for (const std::string& l : expected) text += l + (crlf ? "\r\n" : "\n");
    text += line;
    if (!line.empty()) expected.push_back(line);
    const int32_t chunkSize = 16 + static_cast<int32_t>(random() % 4) * 13;
    Side side(text);
    side.Cache.ChunkSize = chunkSize;
    side.Cache.Attach(&side.Stream);
    ASSERT_EQ(side.All(), expected) << "chunk size " << chunkSize << " trial " << trial;
    for (int n = static_cast<int>(expected.size()) - 1; n >= 0; --n)
      ASSERT_EQ(std::string(side.Cache.Line(side.Lines.Position(n))), expected[size_t(n)])
          << "line " << n << " read again, chunk size " << chunkSize << " trial " << trial;
  }
}

// Line numbers are 32-bit: a side has every line of its text.
TEST(LineStore, LongSideHasEveryLine) {
  std::string text;
  // 40000 is more than a signed 16-bit number can hold, 32767.
  for (int i = 0; i < 40000; ++i) text += std::to_string(i) + "\n";
  Side side(text);
  EXPECT_EQ(side.Lines.LineCount(), 40000);
  EXPECT_FALSE(side.Lines.Truncated());
  EXPECT_EQ(side.Lines.Handle(40000), -1);
  EXPECT_EQ(std::string(side.Cache.LinePtr(side.Lines.Position(39999))), "39999");
}

// A stream of lines of a megabyte each ("x"s and a line feed), made as it is read, of any size.
class TGeneratedLines : public TStream {
 public:
  explicit TGeneratedLines(int64_t size) : Length(size) {}
  int64_t Read(void* buffer, int64_t count) override {
    count = std::max<int64_t>(0, std::min(count, Length - Position));
    char* out = static_cast<char*>(buffer);
    std::memset(out, 'x', static_cast<size_t>(count));
    for (int64_t at = (Position / Line + 1) * Line - 1; at < Position + count; at += Line)
      out[at - Position] = '\n';
    Position += count;
    return count;
  }
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t offset) override {
    return Position = std::clamp<int64_t>(offset, 0, Length);
  }
  int64_t Size() const override { return Length; }
  static constexpr int64_t Line = int64_t{1} << 20;

 private:
  int64_t Length, Position = 0;
};

// Positions are 64-bit: a text past 4 GB has every line, each where it lies in the stream.
TEST(LineStore, TextsPastFourGigabytesHaveEveryLine) {
  TGeneratedLines stream((int64_t{9} << 29) + 5);  // 4.5 GB and an unended last line
  TRulesObject rules;
  TStreamCache cache;
  cache.Rules = &rules;
  cache.Attach(&stream);
  TLineHandles lines(&cache);
  ASSERT_EQ(lines.LineCount(), 4609);
  EXPECT_FALSE(lines.Truncated());
  for (const int n : {0, 2048, 4095, 4096, 4607}) {
    EXPECT_EQ(cache.FileOffset(lines.Position(n)), n * TGeneratedLines::Line) << n;
    EXPECT_EQ(std::strlen(cache.LinePtr(lines.Position(n))), size_t(TGeneratedLines::Line - 1));
  }
  EXPECT_EQ(std::string(cache.LinePtr(lines.Position(4608))), "xxxxx");
}

TEST(LineControl, RowsAcrossBlocksAndBounds) {
  TLineControl rows;
  for (int i = 0; i < 9000; ++i) EXPECT_EQ(rows.Add({i, -1, 3, 0}), i);
  EXPECT_EQ(rows.Get(8500).Left, 8500);
  rows.Put(8191, {1, 2, 0, 1});
  EXPECT_EQ(rows.Get(8191).Mark, 1);
  EXPECT_EQ(ErrorText([&] { rows.Get(rows.Count); }), "Line out of bounds");
  EXPECT_EQ(ErrorText([&] { rows.Put(9000, {}); }), "Line out of bounds");
  // The argument is the last row kept: rows 0 to 4 remain, and the next row added gets index 5.
  rows.Truncate(4);
  EXPECT_EQ(rows.Count, 5);
  EXPECT_EQ(rows.Add({}), 5);
  rows.Clear();
  EXPECT_EQ(ErrorText([&] { rows.Get(0); }), "Line out of bounds");
}

// Rows of consecutive pairs of one kind and mark share a run, whatever their number: a row table
// costs memory by its runs, not its rows. Marking rows one after another and taking the marks back
// leaves as many runs as before.
TEST(LineControl, ConsecutivePairsShareOneRun) {
  TLineControl rows;
  for (int i = 0; i < 1000000; ++i) rows.Add({i, i + 3, 0, 0});
  rows.AddRun({-1, 1000003, 3, 0}, 500000);
  EXPECT_EQ(rows.RunCount(), 2u);
  EXPECT_EQ(rows.Get(1200000), (TSyncRow{-1, 1200003, 3, 0}));
  for (int i = 10; i <= 20; ++i) rows.Put(i, {i, i + 3, 0, 1});
  EXPECT_EQ(rows.RunCount(), 4u);
  for (int i = 20; i >= 10; --i) rows.Put(i, {i, i + 3, 0, 0});
  EXPECT_EQ(rows.RunCount(), 2u);
  EXPECT_EQ(rows.From(999999).Count, 1);
  EXPECT_EQ(rows.From(1000000).Count, 500000);
}

// Runs give the rows a plain table gives, through adds, puts and truncations in any order, read
// in order and out of it.
TEST(LineControl, RunsAgreeWithPlainRows) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 40; ++trial) {
    TLineControl rows;
    std::vector<TSyncRow> plain;
    auto rowAt = [&](int k) {
      // Rows that often continue the one before: pairs, lines of one side, marks.
      const int left = random() % 4 == 0 ? -1 : k, right = random() % 4 == 0 ? -1 : k + 1;
      return TSyncRow{left, right, static_cast<uint8_t>(random() % 2),
                      static_cast<uint8_t>(random() % 5 == 0)};
    };
    for (int step = 0; step < 3000; ++step) {
      const auto pick = random() % 10;
      if (pick < 5 || plain.empty()) {
        const TSyncRow row = rowAt(static_cast<int>(plain.size()));
        const int count = 1 + static_cast<int>(random() % 20);
        rows.AddRun(row, count);
        for (int k = 0; k < count; ++k)
          plain.push_back({row.Left < 0 ? -1 : row.Left + k, row.Right < 0 ? -1 : row.Right + k,
                           row.Kind, row.Mark});
      } else if (pick < 9) {
        const auto index = static_cast<int>(random() % plain.size());
        TSyncRow row = random() % 2 ? plain[size_t(index)] : rowAt(index);
        row.Mark = static_cast<uint8_t>(random() % 3);
        rows.Put(index, row);
        plain[size_t(index)] = row;
      } else {
        const auto last = static_cast<int>(random() % plain.size()) - 1;
        rows.Truncate(last);
        plain.resize(size_t(last + 1));
      }
    }
    ASSERT_EQ(rows.Count, static_cast<int>(plain.size()));
    for (int r = 0; r < rows.Count; ++r) ASSERT_EQ(rows.Get(r), plain[size_t(r)]) << r;
    for (int k = 0; k < 200; ++k) {
      const auto r = static_cast<int>(random() % plain.size());
      ASSERT_EQ(rows.Get(r), plain[size_t(r)]) << r;
      const TLineControl::TRowsFrom from = rows.From(r);
      ASSERT_GE(from.Count, 1);
      ASSERT_LE(r + from.Count, rows.Count);
      for (int j = 0; j < from.Count; ++j) ASSERT_EQ(rows.Get(r + j).Kind, from.Row.Kind);
    }
  }
}

// Two sides of a million lines alike, or alike but for one line, align into a few runs of rows;
// the lines of the rows are found again by reading.
TEST(LineControl, LongAlignedTextsHoldFewRuns) {
  std::string left;
  for (int i = 0; i < 1000000; ++i) left += "line " + std::to_string(i % 1000) + "\n";
  std::string right = left;
  right.replace(right.find("line 500\n", 6000000), 8, "line X");
  for (const std::string* other : {&left, &right}) {
    TMemoryStream a(left), b(*other);
    TTextComparison c;
    c.AttachLeft(&a);
    c.AttachRight(&b);
    ASSERT_EQ(c.Synchronize(), 0);
    ASSERT_EQ(c.RowCount(), 1000000);
    EXPECT_LE(c.Rows.RunCount(), other == &left ? 1u : 3u);
    EXPECT_EQ(c.LeftText(999999), "line 999");
    EXPECT_EQ(c.RightLineNumber(999999), 1000000);
    EXPECT_EQ(c.LeftText(0), "line 0");
  }
}

// Entries read as zero until written, also after the table was cut back over them.
TEST(ZeroedTable, EntriesReadAsZeroUntilWritten) {
  TZeroedTable<uint32_t> table;
  table.Resize(3000);
  EXPECT_EQ(table[2999], 0u);
  for (size_t i = 0; i < 3000; ++i) table[i] = uint32_t(i + 1);
  table.Resize(100000);  // grows past its room: the entries stay
  EXPECT_EQ(table[1234], 1235u);
  EXPECT_EQ(table[99999], 0u);
  table.Resize(7);
  table.Resize(3000);
  EXPECT_EQ(table[6], 7u);
  for (const size_t i : {size_t{7}, size_t{1023}, size_t{1024}, size_t{2999}})
    EXPECT_EQ(table[i], 0u) << i;
  table.Clear();
  table.Resize(1);
  EXPECT_EQ(table[0], 0u);
}

}  // namespace
}  // namespace duovex
