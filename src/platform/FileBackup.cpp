#include "platform/FileBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/FileWriting.h"

namespace duovex {

namespace {

// Makes the backup under spare names until one is free (make answers 0, errno or EEXIST for a
// taken name), then renames it over backup.
template <class Make>
int MakeAndRename(const std::string& backup, Make make) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string spare = SpareNameBeside(backup, ".~bk");
    const int error = make(spare);
    if (error == EEXIST) continue;
    if (error != 0) return error;
    if (::rename(spare.c_str(), backup.c_str()) == 0) return 0;
    const int renameError = errno;
    ::unlink(spare.c_str());
    return renameError;
  }
  return EEXIST;
}

bool HardLinksUnavailable(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EMLINK || error == ENOSYS;
}

int LinkTo(const std::string& path, const std::string& spare) {
  std::vector<char> buffer(PATH_MAX + 1);
  const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
  if (n < 0) return errno;
  if (static_cast<size_t>(n) >= buffer.size()) return ENAMETOOLONG;
  const std::string to(buffer.data(), static_cast<size_t>(n));
  return ::symlink(to.c_str(), spare.c_str()) == 0 ? 0 : errno;
}

// Copies the regular file open as in (described by st) to a new file spare: owner-only while it
// is written, then the original's permission bits and times.
int CopyTo(int in, const struct stat& st, const std::string& spare) {
  const int out = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) return errno;
  int error = 0;
  std::vector<char> buffer(65536);
  while (error == 0) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    error = WriteAll(out, std::string_view(buffer.data(), static_cast<size_t>(n)));
  }
  if (error == 0 && ::fchmod(out, st.st_mode & 0777) != 0) error = errno;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (error == 0) ::futimens(out, times);  // best effort, as a copy's times are
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(spare.c_str());
  return error;
}

int CopyBackup(const std::string& path, const std::string& backup, int linkError) {
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (in < 0) return errno;
  struct stat st;
  int error = ::fstat(in, &st) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(st.st_mode)) error = linkError;  // a special file is not read
  if (error == 0)
    error = MakeAndRename(backup, [&](const std::string& spare) { return CopyTo(in, st, spare); });
  ::close(in);
  return error;
}

}  // namespace

int KeepBackup(const std::string& path, const std::string& backup) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno;
  if (S_ISLNK(st.st_mode))
    return MakeAndRename(backup, [&](const std::string& spare) { return LinkTo(path, spare); });
  const int error = MakeAndRename(backup, [&](const std::string& spare) {
    return ::link(path.c_str(), spare.c_str()) == 0 ? 0 : errno;
  });
  if (error == 0 || !HardLinksUnavailable(error)) return error;
  return CopyBackup(path, backup, error);
}

}  // namespace duovex
