/*
 * Descends a tree one descriptor at a time, lists an open folder and splits paths. The openers
 * return a negated errno on failure, while the listing returns false and leaves the cause in
 * errno.
 */
#include "platform/FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace duovex {

void TUniqueFd::Reset() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
}

int OpenFolderAt(int dirFd, const std::string& name) {
  const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  return fd >= 0 ? fd : -errno;
}

int OpenFolderBelow(const std::string& base, const std::vector<std::string>& parts) {
  TUniqueFd current(::open(base.empty() ? "." : base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!current.Valid()) return -errno;
  for (const std::string& part : parts) {
    if (part.empty() || part == ".") continue;
    if (part == "..") return -EINVAL;  // a walk never climbs out of its base
    const int next = OpenFolderAt(current.Get(), part);
    if (next < 0) return next;
    // The move closes the parent folder, which had to stay open until openat had used it.
    current = TUniqueFd(next);
  }
  return current.Release();
}

std::pair<std::string, std::string> SplitLast(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  // "/a" gives "/" and "a"; "a/b/" gives "a/b" and an empty name.
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool ListFolderAt(int dirFd, std::vector<TNamedStatus>& items) {
  // A second descriptor, since closedir closes the one it is given; dirFd stays open for fstatat
  // and the caller.
  const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  // readdir returns null both at the end and on failure, so errno is cleared before each call to
  // tell them apart.
  errno = 0;
  while (struct dirent* d = ::readdir(dir)) {
    const char* name = d->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    TNamedStatus item;
    item.Name = name;
    if (::fstatat(dirFd, name, &item.Status, AT_SYMLINK_NOFOLLOW) == 0)
      items.push_back(std::move(item));  // one gone since the folder was read is left out
    errno = 0;
  }
  const int error = errno;
  ::closedir(dir);
  errno = error;
  return error == 0;
}

}  // namespace duovex
