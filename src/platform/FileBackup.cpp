#include "platform/FileBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/FileCloner.h"
#include "platform/FileWriting.h"
#include "platform/FolderWalk.h"
#include "platform/KeptAttributes.h"

namespace duovex {

namespace {

// Both folders, opened once: every step after that names entries relative to them, so a link
// put in place of the file is never followed.
struct TBackupPlaces {
  TUniqueFd From, To;
  std::string Name, BackupName;
};

std::string SpareFor(const std::string& name) {
  std::string spare = SpareNameBeside(name, ".~bk");
  return spare.rfind("./", 0) == 0 ? spare.substr(2) : spare;
}

// Makes the backup under spare names until one is free (make answers 0, errno or EEXIST for a
// taken name), then renames it over the backup.
template <class Make>
int MakeAndRename(const TBackupPlaces& at, Make make) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string spare = SpareFor(at.BackupName);
    const int error = make(spare);
    if (error == EEXIST) continue;
    if (error != 0) return error;
    if (::renameat(at.To.Get(), spare.c_str(), at.To.Get(), at.BackupName.c_str()) == 0) return 0;
    const int renameError = errno;
    ::unlinkat(at.To.Get(), spare.c_str(), 0);
    return renameError;
  }
  return EEXIST;
}

bool HardLinksUnavailable(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EMLINK || error == ENOSYS;
}

int LinkTo(const TBackupPlaces& at, const struct stat& st, const std::string& spare) {
  std::vector<char> buffer(PATH_MAX + 1);
  const ssize_t n = ::readlinkat(at.From.Get(), at.Name.c_str(), buffer.data(), buffer.size());
  if (n < 0) return errno;
  if (static_cast<size_t>(n) >= buffer.size()) return ENAMETOOLONG;
  const std::string to(buffer.data(), static_cast<size_t>(n));
  if (::symlinkat(to.c_str(), at.To.Get(), spare.c_str()) != 0) return errno;
  KeepLinkAttributes(at.To.Get(), spare.c_str(), st, 0);  // best effort, as a copy's
  return 0;
}

// Copies the regular file open as in (described by st) to a new file spare: owner-only while it
// is written, then the original's owner, extended attributes, permission bits and times.
int CopyTo(int in, const struct stat& st, int dirFd, const std::string& spare) {
  const int out =
      ::openat(dirFd, spare.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (out < 0) return errno;
  int error = CloneData(in, out, st, {});
  if (error == 0) error = KeepAttributes(in, out, st, 0).Error;
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlinkat(dirFd, spare.c_str(), 0);
  return error;
}

int CopyBackup(const TBackupPlaces& at, int linkError) {
  TUniqueFd in(
      ::openat(at.From.Get(), at.Name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!in.Valid()) return errno;
  struct stat st;
  if (::fstat(in.Get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return linkError;  // a special file is not read
  return MakeAndRename(
      at, [&](const std::string& spare) { return CopyTo(in.Get(), st, at.To.Get(), spare); });
}

int KeepBackupIn(const TBackupPlaces& at) {
  struct stat st;
  if (::fstatat(at.From.Get(), at.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (S_ISLNK(st.st_mode))
    return MakeAndRename(at, [&](const std::string& spare) { return LinkTo(at, st, spare); });
  // A second name of the same file keeps everything it has; the file's own name stays.
  const int error = MakeAndRename(at, [&](const std::string& spare) {
    return ::linkat(at.From.Get(), at.Name.c_str(), at.To.Get(), spare.c_str(), 0) == 0 ? 0 : errno;
  });
  if (error == 0 || !HardLinksUnavailable(error)) return error;
  return CopyBackup(at, error);
}

}  // namespace

int KeepBackup(const std::string& path, const std::string& backup) {
  const auto [folder, name] = SplitLast(path);
  const auto [backupFolder, backupName] = SplitLast(backup);
  constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  TBackupPlaces at{TUniqueFd(::open(folder.c_str(), flags)), TUniqueFd(), name, backupName};
  if (!at.From.Valid()) return errno;
  at.To = TUniqueFd(::open(backupFolder.c_str(), flags));
  if (!at.To.Valid()) return errno;
  return KeepBackupIn(at);
}

int KeepBackupAt(int dirFd, const std::string& name, const std::string& backupName) {
  TBackupPlaces at{TUniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)),
                   TUniqueFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0)), name, backupName};
  if (!at.From.Valid() || !at.To.Valid()) return errno;
  return KeepBackupIn(at);
}

}  // namespace duovex
