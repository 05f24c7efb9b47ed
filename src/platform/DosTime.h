#pragma once
// DOS file times: a local date and time packed into 32 bits, the date in the high word
// (year-1980 << 9 | month << 5 | day) and the time in the low word (hour << 11 | minute << 5 |
// second / 2). Also the date-time text "MM/DD/YY hh:mm:ss am" of file times, report headers and
// the cutoff.
#include <cstdint>
#include <ctime>
#include <string>

namespace duovex {

// A calendar date and clock time, local; fields as written (month 1-12, hour 0-23).
struct TDateTimeFields {
  int Year = 1980, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
  bool operator==(const TDateTimeFields&) const = default;
};

// 1 January 1980 00:00:00: the earliest time, and the default cutoff.
constexpr uint32_t DosTime1980 = 0x00210000;

// Packs local fields: seconds halved and rounded down; before 1980 gives 1 January 1980 00:00:02,
// after 2107 the last representable time (31 December 2107 23:59:58).
uint32_t PackDosTime(const TDateTimeFields& fields);
TDateTimeFields UnpackDosTime(uint32_t dosTime);
// The local time of t; and back (-1 when the fields name no time).
TDateTimeFields LocalFields(std::time_t t);
std::time_t TimeOfFields(const TDateTimeFields& fields);
// PackDosTime of the local time of t.
uint32_t DosTimeOf(std::time_t t);
// The same as the signed value the folder entries hold.
int32_t PackedTimeOf(std::time_t t);
// Whether the packed value names a real date and time (month 0 or 13, day 30 of February, hour
// 24, second 60 and the like do not).
bool ValidDosTime(uint32_t dosTime);
// The packed time shifted by whole hours on the calendar; unchanged when it is not valid or the
// result falls outside 1980-2107.
uint32_t ShiftDosTime(uint32_t dosTime, int hours);

// "12/21/26 11:40:00 pm": two-digit fields, 12-hour clock, lower case.
std::string DateTimeText(const TDateTimeFields& fields);
// The same text of a calendar time (to the second), local.
std::string DateTimeText(std::time_t time);
// Reads DateTimeText's form, with am/pm in any case, or a 24-hour time without them. Months and
// days take one or two digits, the year two or four (two-digit years 80-99 are 19xx, the others
// 20xx); the seconds may be left out. False on anything else, fields then unchanged.
bool ParseDateTimeText(const std::string& text, TDateTimeFields& fields);

// The modification time of path (following links) packed; 0 when it cannot be read.
uint32_t FileDosTime(const std::string& path);
// Sets the modification time of path to a DOS time, or to an exact time. Returns 0 or errno.
int SetFileDosTime(const std::string& path, uint32_t dosTime);
int SetFileModificationTime(const std::string& path, const struct timespec& mtime);

}  // namespace duovex
