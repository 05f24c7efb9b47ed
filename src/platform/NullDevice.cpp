/*
 * Matches by device number rather than by name, so a link to the null device counts too.
 */
#include "platform/NullDevice.h"

#include <sys/stat.h>

namespace duovex {

bool IsNullDevice(const std::string& path) {
  struct stat st;
  struct stat null;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) &&
         ::stat("/dev/null", &null) == 0 && st.st_rdev == null.st_rdev;
}

}  // namespace duovex
