// The integer reading of the stored texts (ParseIntegerText). The session string's fields were
// once read by a reader of their own, which also took leading blanks, decimal values up to
// 4294967295 and "$" values as unsigned; none of those forms is ever written, and they now read as
// the settings do. The table holds those cases and the forms that are written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "platform/SettingsFile.h"

namespace duovex {
namespace {

TEST(IntegerText, WhereTheSessionFieldsWereReadOtherwise) {
  const int unread = 77;  // value is left as it was
  struct {
    const char* Text;
    int Expected;
  } cases[] = {
      // Read otherwise before:
      {" 5", unread},  // blanks are no part of a number
      {"5 ", unread},
      {"2147483648", unread},  // decimal within a signed 32 bits only
      {"4294967295", unread},
      {"$FFFFFFFF", -1},  // "$": the 32 bits of a signed value
      {"$80000000", INT32_MIN},
      {"$FFFFFFF4", -12},
      {"-$FFFFFFFF", 1},  // the sign applies to that value
      // Read alike: the written forms (time zones in decimal, flags as "$" and hex) and the limits.
      {"-12", -12},
      {"12", 12},
      {"+3", 3},
      {"$100", 256},
      {"$7fffffff", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-$80000000", INT32_MIN},
      {"$100000000", unread},
      {"-4294967296", unread},
      {"0x10", unread},  // "0x" is the settings file's alone (ParseSettingsInteger)
      {"", unread},
      {"-", unread},
      {"$", unread},
      {"-$", unread},
      {"1/2", unread},
  };
  for (const auto& c : cases) {
    int value = unread;
    EXPECT_EQ(ParseIntegerText(c.Text, value), c.Expected != unread) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Expected) << '"' << c.Text << '"';
  }
}

// A session's flags are written as "$" and upper-case hex digits: every 32-bit word reads back.
TEST(IntegerText, WrittenFlagWordsReadBackAsTheSameBits) {
  for (uint32_t flags : {0x1u, 0x302u, 0x7FFFFFFFu, 0x80000000u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
    char text[16];
    std::snprintf(text, sizeof text, "$%X", flags);
    int value = 0;
    ASSERT_TRUE(ParseIntegerText(text, value)) << text;
    EXPECT_EQ(static_cast<uint32_t>(value), flags) << text;
  }
}

}  // namespace
}  // namespace duovex
