#pragma once
// The packed DOS times of folder entries (signed, as the entries hold them), as the folder engine
// compares, shows and reads them. The packing itself is platform/DosTime's.
#include <cstdint>
#include <string>

#include "platform/DosTime.h"

namespace duovex {

// 1 if a is later than b, -1 if earlier, else 0: the packed values compare as unsigned 32-bit
// numbers, except that -1 (no time found) is earlier than every time.
int CompareFileTimes(int32_t a, int32_t b);
// The date-time text of a packed time, lower case ("12/21/26 11:40:00 pm"); "?" when it is not
// a valid date.
std::string FileTimeText(int32_t time);
// Parses a date-time text into a packed time; raises EDuovexError when it does not parse.
int32_t ParseFileTime(const std::string& text);
// The widest date-time text, for measuring the date column.
inline const char* FileTimeTemplate() {
  return "00/00/00 00:00:00 am";
}
// ShiftDosTime of an entry's time.
int32_t ShiftFileTime(int32_t time, int hours);

}  // namespace duovex
