#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/FileWriting.h"
#include "platform/KeptAttributes.h"

namespace duovex {

namespace {

// Where a link points, so that replacing never turns a link into a plain file: the chain of links
// is followed to its end, also when that end does not exist yet (a dangling link is written
// through, creating its target). A loop or an unreadable link leaves the path as it is.
std::string ResolveTarget(const std::string& path) {
  std::string current = path;
  // The limit ends a loop of links.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    ssize_t n = readlink(current.c_str(), buffer.data(), buffer.size());
    // A completely filled buffer may hold a cut-off name, so it counts as unreadable.
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return path;
    std::string to(buffer.data(), static_cast<size_t>(n));
    // A relative link starts from its own folder: /a/link pointing to b.txt gives /a/b.txt.
    if (to[0] != '/') {
      size_t slash = current.rfind('/');
      to = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + to;
    }
    current = to;
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The mask can only be read by setting it, so the second call puts it back.
mode_t CurrentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Flushes the folder entry, so that the rename itself survives a power loss.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // best effort: the rename is already done
  close(fd);
}

}  // namespace

int WriteFileReplacing(const std::string& path, std::string_view bytes) {
  TReplacingFile out(path);
  if (!out.Open() || !out.Write(bytes) || !out.Commit()) return out.Error();
  return 0;
}

TReplacingFile::TReplacingFile(std::string path) : TargetPath(ResolveTarget(path)) {}

TReplacingFile::~TReplacingFile() {
  Abandon();
}

// EIO stands in for 0, so Error() is never 0 after a failure.
bool TReplacingFile::Fail(int error) {
  ErrorCode = error != 0 ? error : EIO;
  Abandon();
  return false;
}

bool TReplacingFile::Open() {
  if (Fd >= 0) return true;
  if (ErrorCode != 0) return false;
  std::string folder = FolderOf(TargetPath);
  size_t slash = TargetPath.rfind('/');
  std::string base = slash == std::string::npos ? TargetPath : TargetPath.substr(slash + 1);
  std::string pattern = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return Fail(errno);
  Fd = fd;
  TempName = name.data();
  struct stat st;
  if (stat(TargetPath.c_str(), &st) == 0) {
    if (st.st_uid != geteuid() || st.st_gid != getegid())
      if (fchown(Fd, st.st_uid, st.st_gid) != 0) { /* keep our own ownership */
      }
    // The replaced file's extended attributes (its ACL among them) stay with its name.
    const int old = open(TargetPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (old >= 0) {
      KeepExtendedAttributes(old, Fd);  // best effort: a save does not fail for them
      close(old);
    }
    fchmod(Fd, st.st_mode & 07777);
  } else {
    fchmod(Fd, 0666 & ~CurrentUmask());
  }
  return true;
}

bool TReplacingFile::Write(std::string_view data) {
  if (Fd < 0) return Fail(ErrorCode != 0 ? ErrorCode : EBADF);
  if (int error = WriteAll(Fd, data); error != 0) return Fail(error);
  return true;
}

bool TReplacingFile::Commit() {
  if (Fd < 0) return Fail(ErrorCode != 0 ? ErrorCode : EBADF);
  if (fsync(Fd) != 0) return Fail(errno);
  int fd = Fd;
  // Cleared before close, so that Abandon does not close the same descriptor again if close fails.
  Fd = -1;
  if (close(fd) != 0) return Fail(errno);
  if (rename(TempName.c_str(), TargetPath.c_str()) != 0) return Fail(errno);
  // The temporary name no longer exists; clearing it leaves the destructor nothing to delete.
  TempName.clear();
  SyncFolder(FolderOf(TargetPath));
  return true;
}

void TReplacingFile::Abandon() {
  if (Fd >= 0) {
    close(Fd);
    Fd = -1;
  }
  if (!TempName.empty()) {
    unlink(TempName.c_str());
    TempName.clear();
  }
}

}  // namespace duovex
