#pragma once
// Packed DOS file times as the folder engine compares and shows them.
#include <cstdint>
#include <ctime>
#include <string>

namespace duovex {

// 1 if a is later than b, -1 if earlier, else 0: the packed values compare as unsigned 32-bit
// numbers, except that -1 (no time found) is earlier than every time.
int CompareFileTimes(int32_t a, int32_t b);
// The date-time text of a packed time, lower case ("12/21/26 11:40:00 pm"); "?" when it is not
// a valid date.
std::string FileTimeText(int32_t time);
// Parses a date-time text into a packed time; raises EDuovexError when it does not parse.
int32_t ParseFileTime(const std::string& text);
// The date-time text of a calendar time (to the second), as FileTimeText writes it.
std::string DateTimeText(std::time_t time);
// The widest date-time text, for measuring the date column.
inline const char* FileTimeTemplate() {
  return "00/00/00 00:00:00 am";
}
// The packed time shifted by whole hours on the calendar; unchanged when it is not a valid date.
int32_t ShiftFileTime(int32_t time, int hours);

}  // namespace duovex
