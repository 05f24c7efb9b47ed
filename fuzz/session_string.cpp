// Fuzzes reading a stored session: any value loads without a crash into filters that are never
// empty and offsets within -12..12, and writing the loaded session reads back the same session.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Globals.h"
#include "core/Session.h"

using duovex::TSession;

namespace {

TSession Load(const std::string& value) {
  duovex::SessionList.Clear();
  duovex::SessionList.Add("fuzz=" + value);
  TSession s;
  s.LoadFromList(0);
  return s;
}

bool Same(const TSession& a, const TSession& b) {
  return a.LeftBaseFolder == b.LeftBaseFolder && a.RightBaseFolder == b.RightBaseFolder &&
         a.Filters.Lines == b.Filters.Lines && a.TextRules.Name == b.TextRules.Name &&
         a.LeftTimeZone == b.LeftTimeZone && a.RightTimeZone == b.RightTimeZone &&
         a.Flags == b.Flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string value(reinterpret_cast<const char*>(data), size);
  if (value.find('\n') != std::string::npos) return 0;  // one settings line
  TSession first = Load(value);
  if (first.Filters.Empty()) std::abort();
  for (int zone : {first.LeftTimeZone, first.RightTimeZone})
    if (zone < -12 || zone > 12) std::abort();
  TSession again = Load(first.SessionString());
  if (!Same(first, again)) std::abort();
  return 0;
}
