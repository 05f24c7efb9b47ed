/*
 * Converts between Unix times, packed DOS times and date-time text, with TDateTimeFields as the
 * step in between. LocalFields and TimeOfFields are the places where the time zone counts;
 * ShiftDosTime works on plain day numbers instead. Parsing, shifting and ValidDosTime check their
 * fields with ValidFields, while packing only clamps the year. The last functions apply these
 * conversions to a file's modification time.
 */
#include "platform/DosTime.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/TextCase.h"

namespace duovex {

namespace {

// The years a DOS time can hold.
constexpr int FirstYear = 1980, LastYear = 2107;
constexpr uint32_t LastDosTime = 0xFF9FBF7D;  // 31 December 2107 23:59:58

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The month is tested before the day because DaysInMonth uses it as an array index. The year is
// not limited here.
bool ValidFields(const TDateTimeFields& f) {
  return f.Month >= 1 && f.Month <= 12 && f.Day >= 1 && f.Day <= DaysInMonth(f.Year, f.Month) &&
         f.Hour >= 0 && f.Hour <= 23 && f.Minute >= 0 && f.Minute <= 59 && f.Second >= 0 &&
         f.Second <= 59;
}

// Days since 1 March of year 0 (proleptic Gregorian), and back.
long DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the year before, which puts the leap day last. 29
  // February 2000 becomes day 365 of year 1999 and gives 730484; 1 March 2000 gives 730485.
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
  // Takes the leap days out before dividing by 365. On the last day of a 400-year era, 146096 -
  // 100 + 4 - 1 = 145999 gives year 399; without the final term it would be 400.
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// A cursor over the text being parsed.
struct TReader {
  const std::string& Text;
  size_t Pos = 0;

  bool AtEnd() const { return Pos >= Text.size(); }
  void SkipBlanks() {
    while (!AtEnd() && (Text[Pos] == ' ' || Text[Pos] == '\t')) ++Pos;
  }
  // 1 to maxDigits decimal digits; the count is returned in digits.
  bool Number(int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (!AtEnd() && Text[Pos] >= '0' && Text[Pos] <= '9' && digits < maxDigits) {
      value = value * 10 + (Text[Pos++] - '0');
      ++digits;
    }
    // A longer run of digits fails instead of being split: with maxDigits 2, "123" stops before
    // the 3 and is refused.
    return digits > 0 && (AtEnd() || Text[Pos] < '0' || Text[Pos] > '9');
  }
  bool Number(int maxDigits, int& value) {
    int digits;
    return Number(maxDigits, value, digits);
  }
  bool Char(char c) {
    if (AtEnd() || Text[Pos] != c) return false;
    ++Pos;
    return true;
  }
};

}  // namespace

// Only the year is checked. The other fields must be in range, since they are joined by OR: a
// month of 16 would set the lowest bit of the year.
uint32_t PackDosTime(const TDateTimeFields& f) {
  if (f.Year < FirstYear) return DosTime1980 | 1;
  if (f.Year > LastYear) return LastDosTime;
  uint32_t date = static_cast<uint32_t>((f.Year - FirstYear) << 9 | f.Month << 5 | f.Day);
  uint32_t time = static_cast<uint32_t>(f.Hour << 11 | f.Minute << 5 | f.Second / 2);
  return date << 16 | time;
}

// Splits the bits without checking them, so the result can hold month 0 or 15, or second 62.
// ValidDosTime relies on this to find bad values.
TDateTimeFields UnpackDosTime(uint32_t dosTime) {
  TDateTimeFields f;
  uint32_t date = dosTime >> 16, time = dosTime & 0xFFFF;
  f.Year = FirstYear + static_cast<int>(date >> 9);
  f.Month = static_cast<int>((date >> 5) & 15);
  f.Day = static_cast<int>(date & 31);
  f.Hour = static_cast<int>(time >> 11);
  f.Minute = static_cast<int>((time >> 5) & 63);
  f.Second = static_cast<int>(time & 31) * 2;
  return f;
}

TDateTimeFields LocalFields(std::time_t t) {
  struct tm tm {};
  TDateTimeFields f;
  // When the system cannot convert t, the caller gets the default fields, 1 January 1980 00:00:00.
  if (localtime_r(&t, &tm) == nullptr) return f;
  f.Year = tm.tm_year + 1900;
  f.Month = tm.tm_mon + 1;
  f.Day = tm.tm_mday;
  f.Hour = tm.tm_hour;
  f.Minute = tm.tm_min;
  // A leap second is reported as 60, which ValidFields would refuse.
  f.Second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
  return f;
}

std::time_t TimeOfFields(const TDateTimeFields& f) {
  struct tm tm {};
  tm.tm_year = f.Year - 1900;
  tm.tm_mon = f.Month - 1;
  tm.tm_mday = f.Day;
  tm.tm_hour = f.Hour;
  tm.tm_min = f.Minute;
  tm.tm_sec = f.Second;
  // Lets mktime find out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return mktime(&tm);
}

uint32_t DosTimeOf(std::time_t t) {
  return PackDosTime(LocalFields(t));
}

// The bits stay the same; from 2044 on the top bit is set, so the signed value is negative.
int32_t PackedTimeOf(std::time_t t) {
  return static_cast<int32_t>(DosTimeOf(t));
}

bool ValidDosTime(uint32_t dosTime) {
  return ValidFields(UnpackDosTime(dosTime));
}

uint32_t ShiftDosTime(uint32_t dosTime, int hours) {
  TDateTimeFields f = UnpackDosTime(dosTime);
  if (hours == 0 || !ValidFields(f)) return dosTime;
  // Counts in minutes so that a shift carries over days, months and years. 1 March 2000 00:30
  // shifted by -1 gives day 730484 and 1410 minutes, which is 29 February 23:30. The seconds are
  // carried over unchanged.
  long minutes = (DaysFromCivil(f.Year, f.Month, f.Day) * 24 + f.Hour + hours) * 60 + f.Minute;
  long days = minutes / 1440;
  long rest = minutes % 1440;
  // Division rounds toward zero, so a negative remainder borrows one day: -30 minutes is 23:30 of
  // the day before.
  if (rest < 0) {
    rest += 1440;
    --days;
  }
  TDateTimeFields shifted = f;
  CivilFromDays(days, shifted.Year, shifted.Month, shifted.Day);
  shifted.Hour = static_cast<int>(rest / 60);
  shifted.Minute = static_cast<int>(rest % 60);
  // Tested before packing, because PackDosTime would clamp the year and return a different time.
  if (shifted.Year < FirstYear || shifted.Year > LastYear) return dosTime;
  return PackDosTime(shifted);
}

std::string DateTimeText(const TDateTimeFields& f) {
  // Hours 0 and 12 both show as 12; the am or pm tells them apart.
  int hour12 = f.Hour % 12 == 0 ? 12 : f.Hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d %s", f.Month % 100, f.Day % 100,
                ((f.Year % 100) + 100) % 100, hour12 % 100, f.Minute % 100, f.Second % 100,
                f.Hour < 12 ? "am" : "pm");
  return text;
}

std::string DateTimeText(std::time_t time) {
  return DateTimeText(LocalFields(time));
}

bool ParseDateTimeText(const std::string& text, TDateTimeFields& fields) {
  TReader r{text};
  // Filled in place of the caller's fields, which are assigned only after the whole text has
  // passed.
  TDateTimeFields f;
  int yearDigits;
  r.SkipBlanks();
  if (!r.Number(2, f.Month) || !r.Char('/') || !r.Number(2, f.Day) || !r.Char('/') ||
      !r.Number(4, f.Year, yearDigits) || yearDigits == 1 || yearDigits == 3)
    return false;
  if (yearDigits == 2) f.Year += f.Year >= 80 ? 1900 : 2000;
  r.SkipBlanks();
  if (!r.Number(2, f.Hour) || !r.Char(':') || !r.Number(2, f.Minute)) return false;
  // Char consumes nothing when there is no colon, so a time without seconds goes on with Second at
  // 0.
  if (r.Char(':') && !r.Number(2, f.Second)) return false;
  r.SkipBlanks();
  if (!r.AtEnd()) {
    if (r.Text.size() - r.Pos < 2) return false;
    char a = AsciiLowerChar(r.Text[r.Pos]), m = AsciiLowerChar(r.Text[r.Pos + 1]);
    if ((a != 'a' && a != 'p') || m != 'm') return false;
    r.Pos += 2;
    if (f.Hour < 1 || f.Hour > 12) return false;
    // 12 am becomes 0, 12 pm stays 12 and 11 pm becomes 23.
    f.Hour = f.Hour % 12 + (a == 'p' ? 12 : 0);
    r.SkipBlanks();
    if (!r.AtEnd()) return false;
  }
  // Refuses dates such as 02/30, but accepts four-digit years outside the DOS range, such as 1950.
  if (!ValidFields(f)) return false;
  fields = f;
  return true;
}

uint32_t FileDosTime(const std::string& path) {
  struct stat st;
  // 0 cannot be mistaken for a real time, as month and day are at least 1 in those.
  if (stat(path.c_str(), &st) != 0) return 0;
  return DosTimeOf(st.st_mtim.tv_sec);
}

int SetFileDosTime(const std::string& path, uint32_t dosTime) {
  std::time_t t = TimeOfFields(UnpackDosTime(dosTime));
  if (t == -1) return EINVAL;
  struct timespec mtime {};
  mtime.tv_sec = t;
  return SetFileModificationTime(path, mtime);
}

int SetFileModificationTime(const std::string& path, const struct timespec& mtime) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  // Leaves the access time as it is.
  times[0].tv_nsec = UTIME_OMIT;
  times[1] = mtime;
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? 0 : errno;
}

}  // namespace duovex
