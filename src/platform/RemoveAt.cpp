#include "platform/RemoveAt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FolderWalk.h"

namespace duovex {

namespace {

TRemoveResult Outcome(TRemoveResult::TOutcome outcome, int error) {
  TRemoveResult result;
  result.Outcome = outcome;
  result.Error = error != 0 ? error : EIO;
  return result;
}

TRemoveResult Unlinked(int dirFd, const std::string& name) {
  if (::unlinkat(dirFd, name.c_str(), 0) == 0) return {};
  return Outcome(TRemoveResult::roFailed, errno);
}

// The name that reaches the object open as fd itself, with no path looked up again.
std::string OwnPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Opens the regular file open as pinned (an O_PATH descriptor) for writing and closes it again:
// a running program refuses that. A read-only file is made owner-writable for it; *changedMode
// tells the caller to give the mode back. Answers 0 or errno.
int ProbeWritable(int pinned, const struct stat& st, bool& changedMode) {
  const std::string own = OwnPath(pinned);
  if (!(st.st_mode & S_IWUSR)) {
    if (::chmod(own.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0)
      return errno == ENOENT ? 0 : errno;  // no /proc: nothing to probe a read-only file with
    changedMode = true;
  }
  const int fd = ::open(own.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 0 : errno;  // no /proc: the same
  ::close(fd);
  return 0;
}

}  // namespace

TRemoveResult RemoveFileAt(int dirFd, const std::string& name, bool listedLink,
                           const struct stat* listed) {
  // Held open without following a link, so that what is checked is what gets probed.
  TUniqueFd pinned(::openat(dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!pinned.Valid()) return Outcome(TRemoveResult::roFailed, errno);
  struct stat st;
  if (::fstat(pinned.Get(), &st) != 0) return Outcome(TRemoveResult::roFailed, errno);
  if (S_ISDIR(st.st_mode)) return Outcome(TRemoveResult::roChanged, EISDIR);
  if (static_cast<bool>(S_ISLNK(st.st_mode)) != listedLink)
    return Outcome(TRemoveResult::roChanged, listedLink ? ESTALE : ELOOP);
  if (listed && (listed->st_dev != st.st_dev || listed->st_ino != st.st_ino))
    return Outcome(TRemoveResult::roChanged, ESTALE);
  if (!S_ISREG(st.st_mode)) return Unlinked(dirFd, name);  // a link, FIFO, socket or device
  bool changedMode = false;
  int error = ProbeWritable(pinned.Get(), st, changedMode);
  TRemoveResult result =
      error == 0 ? Unlinked(dirFd, name) : Outcome(TRemoveResult::roFailed, error);
  if (!result.Ok() && changedMode) ::chmod(OwnPath(pinned.Get()).c_str(), st.st_mode & 07777);
  return result;
}

TRemoveResult RemoveFolderAt(int dirFd, const std::string& name) {
  if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) == 0) return {};
  const int error = errno;
  return Outcome(error == ENOTDIR ? TRemoveResult::roChanged : TRemoveResult::roFailed, error);
}

int SetWritableAt(int dirFd, const std::string& name, bool writable) {
  struct stat st;
  if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (S_ISLNK(st.st_mode)) return ELOOP;
  const mode_t mode = st.st_mode & 07777;
  const mode_t wanted = writable ? mode | S_IWUSR : mode & ~(S_IWUSR | S_IWGRP | S_IWOTH);
  if (wanted == mode) return 0;
  if (::fchmodat(dirFd, name.c_str(), wanted, AT_SYMLINK_NOFOLLOW) == 0) return 0;
  // The C library answers "not supported" for a link that took the name since.
  return errno == EOPNOTSUPP ? ELOOP : errno;
}

}  // namespace duovex
