#include "platform/KeptAttributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace duovex {

namespace {

// The owner where this process may set it; else the group, which a user may give to a file of
// their own when they are a member. Neither is a failure when refused.
void KeepOwner(int out, const struct stat& st) {
  if (::fchown(out, st.st_uid, st.st_gid) == 0) return;
  (void)!::fchown(out, static_cast<uid_t>(-1), st.st_gid);
}

// Reads a list or value whose size is asked first; it may grow between the two calls.
template <class Read>
bool ReadSized(std::vector<char>& buffer, Read read) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    buffer.resize(static_cast<size_t>(size));
    if (size == 0) return true;
    const ssize_t got = read(buffer.data(), buffer.size());
    if (got >= 0) {
      buffer.resize(static_cast<size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

// The extended attributes of source given to out; set tells whether it has any to give.
int CopyExtendedAttributes(int source, int out, bool& set) {
  std::vector<char> names;
  set = false;
  if (!ReadSized(names, [&](char* b, size_t n) { return ::flistxattr(source, b, n); }))
    return 0;  // a source without them, or a file system that has none
  set = !names.empty();
  int refused = 0;
  std::vector<char> value;
  for (size_t at = 0; at < names.size();) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    if (name.empty()) continue;
    if (!ReadSized(value,
                   [&](char* b, size_t n) { return ::fgetxattr(source, name.c_str(), b, n); }))
      continue;  // gone, or not readable by this user
    if (::fsetxattr(out, name.c_str(), value.data(), value.size(), 0) != 0 && refused == 0)
      refused = errno;
  }
  return refused;
}

}  // namespace

int KeepExtendedAttributes(int source, int out) {
  bool set = false;
  return CopyExtendedAttributes(source, out, set);
}

bool ExtendedAttributeRefused(int error) {
  return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == EACCES ||
         error == ENOSPC || error == E2BIG;
}

TKeptAttributes KeepAttributes(int source, int out, const struct stat& st, int64_t shiftSeconds,
                               const struct stat* current) {
  TKeptAttributes kept;
  const bool sameOwner = current && current->st_uid == st.st_uid && current->st_gid == st.st_gid;
  if (!sameOwner) KeepOwner(out, st);
  bool extended = false;
  kept.ExtendedError = CopyExtendedAttributes(source, out, extended);
  // After the ACL, whose mask the group bits then repeat; a new owner may have cleared set-id
  // bits.
  const bool sameMode =
      current && sameOwner && !extended && (current->st_mode & 07777) == (st.st_mode & 07777);
  if (!sameMode && ::fchmod(out, st.st_mode & 07777) != 0) {
    // A set-id bit this user may not give; the permission bits are kept all the same.
    if (::fchmod(out, st.st_mode & 0777) != 0) kept.Error = errno;
  }
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  times[1].tv_sec += static_cast<time_t>(shiftSeconds);
  if (kept.Error == 0 && ::futimens(out, times) != 0) kept.Error = errno;
  return kept;
}

int KeepLinkAttributes(int dirFd, const char* name, const struct stat& st, int64_t shiftSeconds) {
  if (::fchownat(dirFd, name, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW) != 0)
    (void)!::fchownat(dirFd, name, static_cast<uid_t>(-1), st.st_gid, AT_SYMLINK_NOFOLLOW);
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  times[1].tv_sec += static_cast<time_t>(shiftSeconds);
  return ::utimensat(dirFd, name, times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

}  // namespace duovex
