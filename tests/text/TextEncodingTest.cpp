// The encodings of the viewer's files: detection, decoding into the line store and writing a
// side back in its own encoding, with copied lines re-encoded and the others kept byte for byte.
#include <gtest/gtest.h>

#include <random>

#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"
#include "text/TextEncoding.h"
#include "text/ViewerSide.h"

namespace duovex {
namespace {

using namespace std::string_literals;

// UTF-8 text in an encoding, by iconv.
std::string In(const std::string& name, const std::string& text, bool bom = false) {
  std::string bytes;
  int bad = 0;
  EXPECT_TRUE(EncodeText(text, TTextEncoding{name, bom}, bytes, bad)) << name;
  return bytes;
}

TEST(DetectEncoding, MarksNulsUtf8AndTheRest) {
  struct Case {
    const char* Name;
    std::string Bytes;
    std::string Label;
  } cases[] = {
      {"ascii", "plain\n", "UTF-8"},
      {"empty", "", "UTF-8"},
      {"utf-8", "caf\xc3\xa9\n", "UTF-8"},
      {"utf-8 mark", "\xEF\xBB\xBFx\n", "UTF-8 BOM"},
      {"utf-16le mark", "\xFF\xFEx\0"s, "UTF-16LE BOM"},
      {"utf-16be mark", "\xFE\xFF\0x"s, "UTF-16BE BOM"},
      {"utf-32le mark", "\xFF\xFE\0\0x\0\0\0"s, "UTF-32LE BOM"},
      {"utf-32be mark", "\0\0\xFE\xFF\0\0\0x"s, "UTF-32BE BOM"},
      {"utf-16le by its nuls", In("UTF-16LE", "line one\r\nline two\r\n"), "UTF-16LE"},
      {"utf-16be by its nuls", In("UTF-16BE", "line one\nline two\n"), "UTF-16BE"},
      {"nuls of a binary file are not utf-16", "\0\0\0\0abc\0\0\0\0"s, "UTF-8"},
      // Too short to tell: NULs there are bytes of their lines.
      {"a short line holding a nul", "a\0b\n"s, "UTF-8"},
      {"short lines of nuls", "one\n\0\n\0\nz\n"s, "UTF-8"},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectEncoding(c.Bytes).Label(), c.Label) << c.Name;
  // Bytes that are not UTF-8 get a legacy encoding that decodes them.
  const TTextEncoding legacy = DetectEncoding("caf\xe9 cr\xe8me br\xfbl\xe9\x65\n");
  EXPECT_TRUE(legacy.Decoded());
  EXPECT_FALSE(legacy.IsUtf8());
}

// ASCII runs are checked a word at a time: a sequence at any offset from the start of a run,
// whole, bad or cut at the end, is judged as it would be on its own.
TEST(IsValidUtf8, SequencesAtEveryOffsetOfAnAsciiRun) {
  const struct {
    std::string Sequence;
    bool Valid;
  } sequences[] = {{"\xc3\xa9", true},  {"\xe4\xb8\xad", true}, {"\xf0\x9f\x98\x80", true},
                   {"\xe9", false},     {"\xc0\xaf", false},    {"\xed\xa0\x80", false},
                   {"\xe4\xb8", false}, {"\x80", false}};
  for (const auto& s : sequences)
    for (size_t before = 0; before <= 17; ++before)
      for (size_t after : {size_t(0), size_t(1), size_t(9)}) {
        const std::string text = std::string(before, 'a') + s.Sequence + std::string(after, 'b');
        EXPECT_EQ(IsValidUtf8(text), s.Valid) << before << " before, " << after << " after";
      }
}

TEST(ParseEncodingName, NamesAliasesAndMarks) {
  struct Case {
    const char* Given;
    bool Ok;
    std::string Label;
  } cases[] = {
      {"utf-8", true, "UTF-8"},
      {"utf16", true, "UTF-16LE"},
      {"UTF-16BE bom", true, "UTF-16BE BOM"},
      {" latin1 ", true, "ISO-8859-1"},
      {"shift_jis", true, "SHIFT_JIS"},
      {"no-such-encoding", false, ""},
      {"ISO-8859-1 BOM", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    TTextEncoding encoding;
    EXPECT_EQ(ParseEncodingName(c.Given, encoding), c.Ok) << c.Given;
    if (c.Ok) {
      EXPECT_EQ(encoding.Label(), c.Label) << c.Given;
    }
  }
}

TEST(DecodeText, RefusesWhatDoesNotConvertBack) {
  TTextEncoding utf8;
  std::string text, error;
  EXPECT_FALSE(DecodeText("caf\xe9", utf8, text, error));
  EXPECT_FALSE(error.empty());
  TTextEncoding utf16{"UTF-16LE", false};
  EXPECT_FALSE(DecodeText("a\0b"s, utf16, text, error));  // an odd byte at the end
  // A Unicode encoding asked for finds its own mark.
  ASSERT_TRUE(DecodeText("\xFF\xFEx\0"s, utf16, text, error));
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(utf16.Bom);
}

// One side loaded from a file, the other from UTF-8 bytes, aligned.
class EncodedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform().Messages = &Script; }
  void Load(const std::string& fileBytes, const std::string& otherUtf8) {
    Tree.Write("side.txt", fileBytes);
    Side.FileName = Tree.Path("side.txt");
    LoadSide(Side, false);
    ASSERT_TRUE(Side.Stream);
    Other = TMemoryStream(otherUtf8);
    Comparison.AttachLeft(Side.Stream.get());
    Comparison.AttachRight(&Other);
    Comparison.Synchronize();
  }
  TSideWriteResult Save() {
    return WriteViewerSide(Comparison, sdLeft, Side.FileName, false, false, Side.Encoding);
  }
  // Marks the row where the left has line (1-based) to take the right's line.
  void CopyIntoLine(int line) {
    for (int r = 0; r < Comparison.RowCount(); ++r)
      if (Comparison.LeftLineNumber(r) == line) Comparison.SetRowMark(r, rmCopyLeft);
  }
  TScriptedMessages Script;
  test::TempTree Tree;
  TViewerSide Side;
  TMemoryStream Other;
  TTextComparison Comparison;
};

TEST_F(EncodedSaveTest, EachEncodingRoundTripsAndTakesACopiedLine) {
  const std::string text = "first\r\nzweite Zeile \xc3\xa4\r\n\xe4\xb8\xad\xe6\x96\x87\r\nlast\r\n";
  const std::string other = "first\r\nkopiert \xc3\xb6\r\n\xe4\xb8\xad\xe6\x96\x87\r\nlast\r\n";
  const std::string copied = "first\r\nkopiert \xc3\xb6\r\n\xe4\xb8\xad\xe6\x96\x87\r\nlast\r\n";
  struct Case {
    std::string Name;
    bool Bom;
    std::string Label;
  } cases[] = {
      {"UTF-8", true, "UTF-8 BOM"},       {"UTF-16LE", true, "UTF-16LE BOM"},
      {"UTF-16BE", true, "UTF-16BE BOM"}, {"UTF-32LE", true, "UTF-32LE BOM"},
      {"UTF-32BE", true, "UTF-32BE BOM"}, {"UTF-16LE", false, "UTF-16LE"},
      {"UTF-8", false, "UTF-8"},          {"GB18030", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name + (c.Bom ? " BOM" : ""));
    const std::string bytes = In(c.Name, text, c.Bom);
    Load(bytes, other);
    if (!c.Label.empty()) {
      EXPECT_EQ(Side.Encoding.Label(), c.Label);
    }
    EXPECT_EQ(Side.Stream->Data, c.Name == "GB18030" && !Side.Encoding.Decoded() ? bytes : text);
    ASSERT_TRUE(Save().Ok());
    EXPECT_EQ(Tree.Read("side.txt"), bytes);  // untouched: byte for byte
    Load(bytes, other);
    CopyIntoLine(2);
    ASSERT_TRUE(Save().Ok());
    TTextEncoding written = Side.Encoding;
    std::string decoded, error;
    ASSERT_TRUE(DecodeText(Tree.Read("side.txt"), written, decoded, error)) << error;
    EXPECT_EQ(decoded, copied);
    EXPECT_EQ(written, Side.Encoding);
  }
}

TEST_F(EncodedSaveTest, ACharacterTheEncodingLacksStopsTheSave) {
  const std::string bytes = "one\ntwo caf\xe9\nthree\n";  // ISO-8859-1
  Load(bytes, "one\nzwei \xe4\xb8\xad\nthree\n");
  ASSERT_TRUE(Side.Encoding.Decoded());
  CopyIntoLine(2);
  const TSideWriteResult result = Save();
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.UnencodableLine, 2);
  EXPECT_EQ(Tree.Read("side.txt"), bytes);  // nothing written
  EXPECT_EQ(Tree.Exists("side.txt.tmp"), false);
}

TEST_F(EncodedSaveTest, ARequestedEncodingThatDoesNotFitIsToldAndDetectionUsed) {
  Side.RequestedEncoding = TTextEncoding{"UTF-16LE", false};
  Load("odd", "odd");  // three bytes cannot be UTF-16
  EXPECT_EQ(Side.Encoding.Label(), "UTF-8");
  ASSERT_FALSE(Script.Asked.empty());
  EXPECT_NE(Script.LastText().find("is not in UTF-16LE"), std::string::npos);
}

// Random UTF-16 text of ASCII, accented and CJK letters, surrogate pairs and odd line ends (lone
// CR, CR LF, LF, CR CR LF, none at the end), with and without a mark, in either byte order: a
// load and a save without edits give the same bytes back.
TEST_F(EncodedSaveTest, RandomUtf16RoundTripsByteForByte) {
  std::mt19937 random(20270104);
  const std::u16string pieces[] = {u"a",  u"Z",  u" ",    u"\u00e9", u"\u4e2d", u"\U0001F600",
                                   u"\r", u"\n", u"\r\n", u"\r\r\n", u"\t",     u"\u0301"};
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    const int count = static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    const bool bigEndian = random() % 2, bom = random() % 2;
    std::string bytes = bom ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char16_t unit : text) {
      const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    SCOPED_TRACE("round " + std::to_string(round));
    Load(bytes, "x\n");
    if (bom) {
      EXPECT_EQ(Side.Encoding.Label(), bigEndian ? "UTF-16BE BOM" : "UTF-16LE BOM");
    }
    ASSERT_TRUE(Save().Ok());
    ASSERT_EQ(Tree.Read("side.txt"), bytes);
  }
}

TEST(PlainTextCheck, PiecesAsTheWholeWouldBe) {
  const std::string texts[] = {"plain\n", "caf\xc3\xa9 \xe4\xb8\xad\n", "caf\xe9\n",
                               "\xEF\xBB\xBFmarked\n", In("UTF-16LE", "line one\nline two\n"),
                               "cut \xe4\xb8",
                               // past the bytes that decide, sequences cut between pieces
                               std::string(4095, 'a') + "\xe4\xb8\xad\xe4\xb8\xad",
                               std::string(4095, 'a') + "\xe4\xb8\xad caf\xe9",
                               // sequences of four bytes and bad ones across every kind of edge
                               std::string(4094, 'a') + "\xf0\x9f\x98\x80x\xf0\x9f\x98\x80\xc3\xa9",
                               std::string(4094, 'a') + "\xf0\x9f\x98\x80\xe4\xb8\xc3\xa9",
                               std::string(4096, 'a') + "\xc3\xa9\xf0\x9f\x98"};
  for (const std::string& text : texts)
    for (size_t piece :
         {size_t(1), size_t(2), size_t(3), size_t(4), size_t(5), size_t(7), text.size()}) {
      TPlainTextCheck check;
      for (size_t at = 0; at < text.size(); at += piece) check.Feed(text.substr(at, piece));
      const bool whole = !DetectEncoding(text).Decoded() && IsValidUtf8(text);
      EXPECT_EQ(check.Plain(), whole) << text << " in pieces of " << piece;
    }
}

}  // namespace
}  // namespace duovex
