/*
 * Loops over partial writes until every byte is taken, and builds hidden names from a path's text
 * without checking whether they are free.
 */
#include "platform/FileWriting.h"

#include <unistd.h>

#include <cerrno>
#include <random>

namespace duovex {

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // Data would not shrink here, so going on could loop forever.
    if (n == 0) return ENOSPC;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

std::string SpareNameBeside(const std::string& path, const char* tag) {
  static std::mt19937 random{std::random_device{}()};
  const size_t slash = path.find_last_of('/');
  const std::string dir =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 100);
  // The root brings its own slash: "/a" starts as "/.a", while a bare "a" starts as "./.a".
  return dir + (dir == "/" ? "." : "/.") + base + tag + std::to_string(random() % 1000000);
}

}  // namespace duovex
