/*
 * Makes temporary files, and new file contents that take their name only when complete. A user of
 * TNewFileAt calls Create, writes through Fd(), then calls Place or Drop. An empty Spare means the
 * open file has no name, and Place chooses its way by that. When the name cannot be given, Drop
 * clears up the new file and the target keeps its old contents.
 */
#include "platform/TempFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <vector>

#include "platform/FileWriting.h"
#include "platform/Paths.h"

namespace duovex {

std::string TempFolder() {
  const char* dir = getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') return "/tmp";
  return RemoveBackslash(dir);
}

int CreateTempFile(std::string& path) {
  std::string pattern = AddBackslash(TempFolder()) + "CUXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp writes the chosen letters over the six X in place, hence the writable,
  // zero-terminated copy.
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) path = name.data();
  return fd;
}

namespace {

// Whether an unnamed file can be given a name: with the capability to link a descriptor, or
// through its /proc entry.
bool CanLinkUnnamed() {
  static const bool can = ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

int LinkUnnamed(int fd, int dirFd, const std::string& name) {
  if (::linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  // The name is taken, which the second way could not change; other errors, such as a missing
  // capability, go on to it.
  if (errno == EEXIST) return EEXIST;
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  // Following the link is what reaches the open file; without the flag linkat would take the /proc
  // link itself.
  return ::linkat(AT_FDCWD, proc.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

std::string SpareName(const std::string& name) {
  std::string spare = SpareNameBeside(name, ".~cu");
  return spare.rfind("./", 0) == 0 ? spare.substr(2) : spare;
}

}  // namespace

int TNewFileAt::Create(mode_t unnamedMode) {
  Drop();
  if (CanLinkUnnamed()) {
    Descriptor = ::openat(DirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, unnamedMode & 0777);
    if (Descriptor >= 0) return 0;
    // With these errors a named spare is tried instead of an unnamed file; others, such as EACCES,
    // end the call.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return errno;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string spare = SpareName(Name);
    Descriptor =
        ::openat(DirFd, spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (Descriptor >= 0) {
      // Set only once the open has created the file, so that Drop never removes another's file of
      // that name.
      Spare = spare;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int TNewFileAt::Place() {
  if (Descriptor < 0) return EBADF;
  int error = 0;
  if (Unnamed()) {
    // Straight to the name when it is free; else under a spare name renamed over it.
    error = LinkUnnamed(Descriptor, DirFd, Name);
    for (int attempt = 0; error == EEXIST && Replaces && attempt < 100; ++attempt) {
      const std::string spare = SpareName(Name);
      error = LinkUnnamed(Descriptor, DirFd, spare);
      if (error == 0) Spare = spare;
    }
    if (error == 0 && !Spare.empty() && ::renameat(DirFd, Spare.c_str(), DirFd, Name.c_str()) != 0)
      error = errno;
  } else if (!Replaces) {
    // A second name only while the name is free, then the spare one goes.
    if (::linkat(DirFd, Spare.c_str(), DirFd, Name.c_str(), 0) != 0)
      error = errno;
    else
      ::unlinkat(DirFd, Spare.c_str(), 0);
  } else if (::renameat(DirFd, Spare.c_str(), DirFd, Name.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    Drop();
    return error;
  }
  // Spare and Descriptor are reset so that the destructor's Drop finds nothing to remove or close.
  Spare.clear();
  const int fd = Descriptor;
  Descriptor = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

void TNewFileAt::Drop() {
  if (Descriptor >= 0) ::close(Descriptor);
  Descriptor = -1;
  if (!Spare.empty()) ::unlinkat(DirFd, Spare.c_str(), 0);
  Spare.clear();
}

}  // namespace duovex
