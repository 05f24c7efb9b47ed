// The viewer's text layout: decoding, the cells of a half row, and the differing spans.
#include <gtest/gtest.h>

#include "text/LineCells.h"

namespace duovex {
namespace {

TEST(DecodeLine, Utf8OrElseLatin1) {
  struct Case {
    const char* Name;
    const char* Text;
    std::u32string Chars;
    bool Latin1;
  } cases[] = {
      {"ascii", "abc", U"abc", false},
      {"utf-8", "\xc3\xa9t\xc3\xa9", U"\u00e9t\u00e9", false},
      {"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600", false},
      {"initial byte order mark dropped", "\xef\xbb\xbfx", U"x", false},
      {"later byte order mark kept", "x\xef\xbb\xbf", U"x\uFEFF", false},
      {"invalid byte", "caf\xe9", {'c', 'a', 'f', 0xe9}, true},
      {"cut sequence", "a\xc3", {'a', 0xc3}, true},
      {"overlong", "\xc0\x80", {0xc0, 0x80}, true},
      {"surrogate", "\xed\xa0\x80", {0xed, 0xa0, 0x80}, true},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {0xf4, 0x90, 0x80, 0x80}, true},
      {"empty", "", U"", false},
  };
  for (const Case& c : cases) {
    const TDecodedLine line = DecodeLine(c.Text);
    EXPECT_EQ(line.Chars, c.Chars) << c.Name;
    EXPECT_EQ(line.Latin1, c.Latin1) << c.Name;
  }
  EXPECT_TRUE(DecodeLine({}).Chars.empty());
}

// A long line is decoded only as far as it is shown, but read as UTF-8 or Latin-1 on all its
// bytes: a bad byte past the part kept still makes the whole line Latin-1.
TEST(DecodedLine, KeepsTheFirstCharactersDecodedAsTheWholeLine) {
  const std::string utf8 = "h\xc3\xa9llo" + std::string(100000, 'x');
  TDecodedLine line = DecodeLine(utf8.c_str(), 3);
  EXPECT_EQ(line.Chars, U"h\u00e9l");
  EXPECT_FALSE(line.Latin1);
  line = DecodeLine((utf8 + "\xff").c_str(), 3);
  EXPECT_EQ(line.Chars, (std::u32string{'h', 0xc3, 0xa9}));
  EXPECT_TRUE(line.Latin1);
  EXPECT_EQ(DecodeLine("ab", 10).Chars, U"ab");
}

TEST(LineCells, GlyphsOfTabsWhitespaceAndControls) {
  struct Case {
    const char* Name;
    std::string_view Text;
    bool Whitespace;
    std::u32string Glyphs;
  } cases[] = {
      {"tab expanded", "a\tb", false, U"a   b"},
      {"tab shown as a box", "a\tb", true, {'a', 1, ' ', ' ', 'b'}},
      {"tab at a stop takes one column", "abc\td", false, U"abc d"},
      {"blank shown", "a b", true, U"a~b"},
      {"control as a box", "a\x02z", false, {'a', 1, 'z'}},
      {"NUL as a box, its line drawn on", std::string_view("a\0z\0", 4), false, {'a', 1, 'z', 1}},
      {"utf-8", "\xc3\xa9t\xc3\xa9", false, U"\u00e9t\u00e9"},
      {"latin-1, its 255 as a box", "caf\xe9\xff", false, {'c', 'a', 'f', 0xe9, 1}},
  };
  TColumnRules rules;
  rules.TabStop = 4;
  for (const Case& c : cases) {
    std::u32string glyphs;
    for (const TCell& cell : LineCells(DecodeLine(c.Text), rules, 0, 0, c.Whitespace))
      glyphs.push_back(cell.Glyph);
    EXPECT_EQ(glyphs, c.Glyphs) << c.Name;
  }
}

// The pieces of each cell, one letter each: s before the start column, b before the span, d
// the span, a after it, e from the end column on.
std::string Pieces(const char* text, const TColumnRules& rules, int first, int last) {
  std::string out;
  // The letters are indexed by the piece's number, so they must stay in the order of its values 0
  // to 4.
  for (const TCell& cell : LineCells(DecodeLine(text), rules, first, last, false))
    out += "sbdae"[cell.Piece];
  return out;
}

// Columns count from 1, the span from 0 with its last index left out. With columns 3 to 8 and span
// 4 to 6, cells 1-2 are s, 3-4 b, 5-6 d, 7 a, and column 8 itself already takes e.
TEST(LineCells, PiecesOfColumnsAndSpan) {
  struct Case {
    const char* Name;
    int Start, End, First, Last;
    const char* Pieces;
  } cases[] = {
      {"no columns, no span", 1, 32767, 0, 0, "bbbbbbbbbbbbb"},
      {"start and end columns", 5, 10, 0, 0, "ssssbbbbbeeee"},
      {"a span", 1, 32767, 3, 6, "bbbdddaaaaaaa"},
      {"a span within columns", 3, 8, 4, 6, "ssbbddaeeeeee"},
  };
  for (const Case& c : cases) {
    TColumnRules rules;
    rules.Start = c.Start;
    rules.End = c.End;
    EXPECT_EQ(Pieces("abcdefghijklm", rules, c.First, c.Last), c.Pieces) << c.Name;
  }
  // A tab's columns all take its piece.
  TColumnRules rules;
  // The tab covers columns 1 to 4 and so reaches start column 3; its first two cells are b too,
  // not s.
  rules.TabStop = 4;
  rules.Start = 3;
  EXPECT_EQ(Pieces("\tx", rules, 0, 0), "bbbbb");
}

// Spans are half-open character indexes, left after common text is taken off the front and then
// off the back. For aXa against a, the front uses up the right side's one letter, so the left span
// is 1 to 3 and the right one is empty at 1.
TEST(DifferingSpans, WhatRemainsBetweenCommonEnds) {
  struct Case {
    const char* Name;
    std::u32string Left, Right;
    int Start, End;
    int LeftFirst, LeftLast, RightFirst, RightLast;
  } cases[] = {
      {"case folded, blanks skipped", U"  Hello world  ", U"hello there", 1, 32767, 8, 13, 6, 11},
      {"one character changed", U"abcXdef", U"abcYdef", 1, 32767, 3, 4, 3, 4},
      {"inserted text", U"abdef", U"abcdef", 1, 32767, 2, 2, 2, 3},
      {"equal but for blanks: empty spans", U"\tx ", U"x", 1, 32767, 2, 2, 1, 1},
      {"only the compared columns", U"XXab", U"YYab", 3, 32767, 4, 4, 4, 4},
      {"end column cuts the tail", U"abcdefXX", U"abcdefYY", 1, 6, 6, 6, 6, 6},
      {"common prefix before suffix", U"aXa", U"a", 1, 32767, 1, 3, 1, 1},
  };
  for (const Case& c : cases) {
    TColumnRules rules;
    rules.Start = c.Start;
    rules.End = c.End;
    int lf, ll, rf, rl;
    DifferingSpans(c.Left, c.Right, rules, lf, ll, rf, rl);
    // Compared as vectors, so a failure prints the four bounds together.
    EXPECT_EQ((std::vector<int>{lf, ll, rf, rl}),
              (std::vector<int>{c.LeftFirst, c.LeftLast, c.RightFirst, c.RightLast}))
        << c.Name;
  }
}

TEST(ComparedRange, CharactersUnderTheColumns) {
  TColumnRules rules;
  rules.TabStop = 8;
  rules.Start = 3;
  rules.End = 9;
  int first, last;
  // End is inclusive here: c in column 9 is counted and d in column 10 is not, which gives 2 to 4.
  ComparedRange(U"ab\tcd", rules, first, last);  // the tab covers columns 3-8
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
  ComparedRange(U"ab", rules, first, last);  // nothing reaches the start column
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 2);
}

}  // namespace
}  // namespace duovex
