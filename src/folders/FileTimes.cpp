#include "folders/FileTimes.h"

#include <cstdio>

#include "platform/DosTime.h"
#include "platform/Error.h"

namespace duovex {

namespace {

struct Fields {
  int Year, Month, Day, Hour, Minute, Second;
};

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool Valid(const Fields& f) {
  return f.Month >= 1 && f.Month <= 12 && f.Day >= 1 && f.Day <= DaysInMonth(f.Year, f.Month) &&
         f.Hour < 24 && f.Minute < 60 && f.Second < 60;
}

Fields Unpack(int32_t time) {
  uint32_t t = static_cast<uint32_t>(time);
  return {1980 + static_cast<int>(t >> 25), static_cast<int>((t >> 21) & 15),
          static_cast<int>((t >> 16) & 31), static_cast<int>((t >> 11) & 31),
          static_cast<int>((t >> 5) & 63),  static_cast<int>(t & 31) * 2};
}

int32_t Pack(const Fields& f) {
  uint32_t date = (static_cast<uint32_t>(f.Year - 1980) << 9) |
                  (static_cast<uint32_t>(f.Month) << 5) | static_cast<uint32_t>(f.Day);
  uint32_t clock = (static_cast<uint32_t>(f.Hour) << 11) | (static_cast<uint32_t>(f.Minute) << 5) |
                   static_cast<uint32_t>(f.Second / 2);
  return static_cast<int32_t>((date << 16) | clock);
}

// Days since 1 March of year 0 (proleptic Gregorian), and back.
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

int CompareFileTimes(int32_t a, int32_t b) {
  // Unsigned, so the years from 2044 (bit 31 set) follow the earlier ones; one added with
  // wrap-around, so -1, the time a refresh gives a file its search does not find, stays earliest.
  uint32_t x = static_cast<uint32_t>(a) + 1u, y = static_cast<uint32_t>(b) + 1u;
  return x > y ? 1 : (x < y ? -1 : 0);
}

std::string FileTimeText(int32_t time) {
  if (!Valid(Unpack(time))) return "?";
  return DateTimeText(UnpackDosTime(static_cast<uint32_t>(time)));
}

std::string DateTimeText(std::time_t time) {
  return DateTimeText(LocalFields(time));
}

int32_t ParseFileTime(const std::string& text) {
  TDateTimeFields fields;
  if (!ParseDateTimeText(text, fields))
    throw EDuovexError("'" + text + "' is not a valid date and time", "EConvertError");
  return static_cast<int32_t>(PackDosTime(fields));
}

int32_t ShiftFileTime(int32_t time, int hours) {
  Fields f = Unpack(time);
  if (hours == 0 || !Valid(f)) return time;
  long minutes = (DaysFromCivil(f.Year, f.Month, f.Day) * 24 + f.Hour + hours) * 60 + f.Minute;
  long days = minutes / 1440;
  long rest = minutes % 1440;
  if (rest < 0) {
    rest += 1440;
    --days;
  }
  Fields shifted = f;
  CivilFromDays(days, shifted.Year, shifted.Month, shifted.Day);
  shifted.Hour = static_cast<int>(rest / 60);
  shifted.Minute = static_cast<int>(rest % 60);
  if (shifted.Year < 1980 || shifted.Year > 2107) return time;
  return Pack(shifted);
}

}  // namespace duovex
