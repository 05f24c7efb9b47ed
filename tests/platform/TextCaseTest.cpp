/*
 * Pins the ASCII-only case folding and comparison and the hex digit lookup at the bytes just
 * outside each accepted range, where an off-by-one in a bound would show.
 */
#include "platform/TextCase.h"

#include <gtest/gtest.h>

#include "platform/HexDigit.h"

namespace duovex {
namespace {

TEST(TextCase, FoldsOnlyAsciiLetters) {
  // '@' and '[' enclose A to Z and '`' and '{' enclose a to z, so none may change; neither may the
  // two bytes of a UTF-8 letter.
  EXPECT_EQ(AsciiLower("ABC xyz-\xC3\x84Z@[`{"), "abc xyz-\xC3\x84z@[`{");
  EXPECT_EQ(AsciiLowerChar(U'Q'), U'q');
  EXPECT_EQ(AsciiUpperChar('q'), 'Q');
  EXPECT_EQ(AsciiUpperChar('{'), '{');  // the byte after z
  EXPECT_EQ(AsciiUpperChar('\xE4'), '\xE4');
  EXPECT_EQ(AsciiLowerChar(U'\u00C4'), U'\u00C4');  // beyond ASCII: unchanged
  EXPECT_TRUE(SameTextIgnoringCase("Inherited", "inHERited"));
  EXPECT_FALSE(SameTextIgnoringCase("end", "ends"));
  EXPECT_FALSE(SameTextIgnoringCase("\x01", "!"));  // a byte 0x20 apart is no case pair
}

TEST(TextCase, CompareOrdersFoldedBytesAsUnsigned) {
  struct Case {
    const char *A, *B;
    int Order;
  } cases[] = {
      {"A.TXT", "a.txt", 0}, {"a", "B", -1},   {"Z", "_", 1},  // 'z' folds above '_'
      {"ab", "abc", -1},     {"\xC3", "z", 1}, {"", "", 0},   {"Readme", "READ", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareTextIgnoringCase(c.A, c.B), c.Order) << c.A << " " << c.B;
    // Swapping the operands must negate the result, which is exactly -1, 0 or 1, not just some
    // signed difference.
    EXPECT_EQ(CompareTextIgnoringCase(c.B, c.A), -c.Order) << c.B << " " << c.A;
  }
}

TEST(HexDigit, DigitsAndTheBytesAroundThem) {
  // '\xC1' is 'A' with the top bit set, so masking to seven bits would wrongly give 10.
  const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15},   {'A', 10},
                                        {'F', 15}, {'/', -1}, {':', -1}, {'@', -1},   {'G', -1},
                                        {'`', -1}, {'g', -1}, {' ', -1}, {'\xC1', -1}};
  for (auto [c, value] : cases) EXPECT_EQ(HexDigitValue(c), value) << c;
}

}  // namespace
}  // namespace duovex
