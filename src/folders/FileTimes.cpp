#include "folders/FileTimes.h"

#include "platform/Error.h"

namespace duovex {

int CompareFileTimes(int32_t a, int32_t b) {
  // Unsigned, so the years from 2044 (bit 31 set) follow the earlier ones; one added with
  // wrap-around, so -1, the time a refresh gives a file its search does not find, stays earliest.
  uint32_t x = static_cast<uint32_t>(a) + 1u, y = static_cast<uint32_t>(b) + 1u;
  return x > y ? 1 : (x < y ? -1 : 0);
}

std::string FileTimeText(int32_t time) {
  uint32_t dosTime = static_cast<uint32_t>(time);
  if (!ValidDosTime(dosTime)) return "?";
  return DateTimeText(UnpackDosTime(dosTime));
}

int32_t ParseFileTime(const std::string& text) {
  TDateTimeFields fields;
  if (!ParseDateTimeText(text, fields))
    throw EDuovexError("'" + text + "' is not a valid date and time", "EConvertError");
  return static_cast<int32_t>(PackDosTime(fields));
}

int32_t ShiftFileTime(int32_t time, int hours) {
  return static_cast<int32_t>(ShiftDosTime(static_cast<uint32_t>(time), hours));
}

}  // namespace duovex
