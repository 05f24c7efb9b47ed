/*
 * Finds the temporary folder and creates uniquely named files in it.
 */
#include "platform/TempFile.h"

#include <fcntl.h>
#include <cstdlib>

#include <vector>

#include "platform/Paths.h"

namespace duovex {

std::string TempFolder() {
  const char* dir = getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') return "/tmp";
  return RemoveBackslash(dir);
}

int CreateTempFile(std::string& path) {
  std::string pattern = AddBackslash(TempFolder()) + "CUXXXXXX";
  // mkostemp writes the final name over the X characters, so it needs a writable, zero-terminated
  // copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) path = name.data();
  return fd;
}

}  // namespace duovex
