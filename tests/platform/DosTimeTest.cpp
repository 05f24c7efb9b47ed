/*
 * Checks a time packed into 32 bits and its conversions to and from date fields, text and the
 * modification time of a real file. The date is in the upper 16 bits and the time in the lower 16,
 * with seconds stored in steps of two. Most tests compare unpacked fields, so a failure in
 * UnpackDosTime shows up in the shifting and file tests as well. The last test goes through the
 * disk and local time.
 */
#include "platform/DosTime.h"

#include <gtest/gtest.h>

#include "support/TempTree.h"

namespace duovex {
namespace {

// The 2026 case shows the layout: year 2026 - 1980 = 46, month 12, day 21, then hour 23, minute 40
// and 59 / 2 = 29 for the seconds. Years that do not fit are clamped to either end.
TEST(DosTime, PackingAndLimits) {
  struct Case {
    TDateTimeFields Fields;
    uint32_t Expected;
  } cases[] = {
      {{1980, 1, 1, 0, 0, 0}, DosTime1980},
      {{1980, 1, 1, 0, 0, 1}, DosTime1980},           // seconds halved, rounded down
      {{1979, 12, 31, 23, 59, 59}, DosTime1980 | 1},  // before 1980: one step after the cutoff
      {{1601, 1, 1, 0, 0, 0}, DosTime1980 | 1},
      {{2026, 12, 21, 23, 40, 59},
       (46u << 25 | 12u << 21 | 21u << 16) | (23u << 11 | 40u << 5 | 29u)},
      {{2107, 12, 31, 23, 59, 59}, 0xFF9FBF7D},
      {{2108, 1, 1, 0, 0, 0}, 0xFF9FBF7D},  // after 2107: the last representable time
  };
  for (const Case& c : cases) EXPECT_EQ(PackDosTime(c.Fields), c.Expected) << c.Fields.Year;
  EXPECT_EQ(UnpackDosTime(0xFF9FBF7D), (TDateTimeFields{2107, 12, 31, 23, 59, 58}));
  // A clamped early date reads back as two seconds past midnight, which keeps it distinct from a
  // true 1 January 1980.
  EXPECT_EQ(UnpackDosTime(DosTime1980 | 1), (TDateTimeFields{1980, 1, 1, 0, 0, 2}));
}

TEST(DosTime, ValidityAndShiftByHours) {
  auto packed = [](TDateTimeFields f) { return PackDosTime(f); };
  EXPECT_TRUE(ValidDosTime(DosTime1980));
  EXPECT_FALSE(ValidDosTime(0));                                         // month 0
  // The day starts at bit 16, so adding 0x10000 moves on by one day without any calendar check.
  // That makes 29 February, which 2023 does not have.
  EXPECT_FALSE(ValidDosTime(packed({2023, 2, 28, 0, 0, 0}) + 0x10000));  // 29 February 2023
  EXPECT_TRUE(ValidDosTime(packed({2024, 2, 29, 0, 0, 0})));
  EXPECT_FALSE(ValidDosTime(DosTime1980 | 24u << 11));  // hour 24
  EXPECT_FALSE(ValidDosTime(DosTime1980 | 30u));        // second 60

  struct Case {
    TDateTimeFields From;
    int Hours;
    TDateTimeFields To;
  } cases[] = {
      {{2020, 3, 10, 12, 0, 0}, -2, {2020, 3, 10, 10, 0, 0}},
      {{2024, 2, 28, 23, 30, 58}, 1, {2024, 2, 29, 0, 30, 58}},  // leap day
      {{2023, 2, 28, 23, 30, 0}, 1, {2023, 3, 1, 0, 30, 0}},
      {{2020, 1, 1, 5, 0, 0}, -12, {2019, 12, 31, 17, 0, 0}},   // back over the year
      {{1980, 1, 1, 0, 0, 0}, -1, {1980, 1, 1, 0, 0, 0}},       // before 1980: unchanged
      {{2107, 12, 31, 23, 0, 0}, 1, {2107, 12, 31, 23, 0, 0}},  // after 2107: unchanged
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnpackDosTime(ShiftDosTime(packed(c.From), c.Hours)), c.To) << c.From.Day;
  EXPECT_EQ(ShiftDosTime(0, 5), 0u);  // not a date: unchanged
}

// Midnight is written as 12 am and noon as 12 pm. Two-digit years are read as 1999 for 99 and 2026
// for 26, and a time without am or pm is taken as 24-hour.
TEST(DosTime, TextAndParse) {
  EXPECT_EQ(DateTimeText({2026, 12, 21, 23, 40, 0}), "12/21/26 11:40:00 pm");
  EXPECT_EQ(DateTimeText({2001, 2, 3, 0, 5, 9}), "02/03/01 12:05:09 am");
  EXPECT_EQ(DateTimeText({1999, 7, 4, 12, 0, 0}), "07/04/99 12:00:00 pm");
  struct Case {
    const char* Text;
    bool Ok;
    TDateTimeFields Expected;
  } cases[] = {
      {"12/21/26 11:40:00 pm", true, {2026, 12, 21, 23, 40, 0}},
      {"12/21/26 11:40:00 PM", true, {2026, 12, 21, 23, 40, 0}},
      {"02/03/01 12:05:09 Am", true, {2001, 2, 3, 0, 5, 9}},
      {"07/04/99 12:00:00 pm", true, {1999, 7, 4, 12, 0, 0}},
      {"1/1/1980 23:59:58", true, {1980, 1, 1, 23, 59, 58}},  // 24-hour, no am/pm
      {"  3/4/05 7:08  ", true, {2005, 3, 4, 7, 8, 0}},
      {"", false, {}},
      {"0", false, {}},
      {"13/01/26 01:00:00 am", false, {}},
      {"02/30/26 01:00:00 am", false, {}},
      {"12/21/26 13:00:00 pm", false, {}},  // a 12-hour clock has no 13
      {"12/21/26 00:00:00 am", false, {}},
      {"12/21/26 24:00:00", false, {}},
      {"12/21/26 11:40:00 xm", false, {}},
      {"12/21/26 11:40:00 pm x", false, {}},
      {"12/21/126 11:40:00", false, {}},
      {"12-21-26 11:40:00", false, {}},
  };
  for (const Case& c : cases) {
    // Every field starts at 1, a value no failing case would produce by clearing the fields, so a
    // partly filled result is noticed.
    TDateTimeFields f{1, 1, 1, 1, 1, 1};
    EXPECT_EQ(ParseDateTimeText(c.Text, f), c.Ok) << '"' << c.Text << '"';
    TDateTimeFields expected = c.Ok ? c.Expected : TDateTimeFields{1, 1, 1, 1, 1, 1};
    EXPECT_EQ(f, expected) << c.Text;  // unchanged on failure
  }
}

TEST(DosTime, FileTimesRoundTripThroughLocalTime) {
  test::TempTree tree;
  tree.Add({"f", "x", test::LocalTime(2019, 6, 30, 14, 15, 17)});
  // The odd second 17 is stored as 8 steps and comes back as 16. The time written next has an even
  // second and survives unchanged.
  EXPECT_EQ(UnpackDosTime(FileDosTime(tree.Path("f"))), (TDateTimeFields{2019, 6, 30, 14, 15, 16}));
  ASSERT_EQ(SetFileDosTime(tree.Path("f"), PackDosTime({2001, 1, 2, 3, 4, 6})), 0);
  EXPECT_EQ(UnpackDosTime(FileDosTime(tree.Path("f"))), (TDateTimeFields{2001, 1, 2, 3, 4, 6}));
  // A missing file gives 0, which is not a valid packed date and so cannot be confused with a real
  // time.
  EXPECT_EQ(FileDosTime(tree.Path("missing")), 0u);
  EXPECT_NE(SetFileDosTime(tree.Path("missing"), DosTime1980), 0);
}

}  // namespace
}  // namespace duovex
