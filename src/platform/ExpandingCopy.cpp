#include "platform/ExpandingCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/FileWriting.h"
#include "platform/SzddDecoder.h"

namespace duovex {

namespace {

constexpr std::size_t BlockSize = std::size_t{64} * 1024;

class TFileHandle {
 public:
  explicit TFileHandle(int fd = -1) : Fd(fd) {}
  ~TFileHandle() {
    if (Fd >= 0) ::close(Fd);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  // Closes and answers 0 or the errno of the close (a deferred write error shows up here).
  int Close() {
    int result = ::close(Fd) == 0 ? 0 : errno;
    Fd = -1;
    return result;
  }
  int Fd;
};

// Opens a regular file for reading. Devices, FIFOs and sockets are never opened, decided by stat
// first: opening a FIFO would release a writer blocked on it and throw its data away.
int OpenSource(const std::string& path, struct stat& info) {
  if (::stat(path.c_str(), &info) != 0) return -errno;
  if (S_ISDIR(info.st_mode)) return -EISDIR;
  if (!S_ISREG(info.st_mode)) return -ENXIO;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -errno;
  int error = 0;
  if (::fstat(fd, &info) != 0)
    error = errno;
  else if (S_ISDIR(info.st_mode))
    error = EISDIR;
  else if (!S_ISREG(info.st_mode))
    error = ENXIO;
  if (error != 0) {
    ::close(fd);
    return -error;
  }
  return fd;
}

// Creates a new hidden temporary file beside target; answers the descriptor or -errno.
int CreateTemporary(const std::string& target, mode_t mode, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = SpareNameBeside(target, ".~cu");
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd >= 0 ? fd : -errno;
  }
  return -EEXIST;
}

// Reads the source to its end, writing it (expanded when compressed) to out. Answers 0 or errno.
int Transfer(int in, int out, const std::function<bool()>& keepGoing) {
  std::string block(BlockSize, '\0');
  std::string expanded;
  std::unique_ptr<TSzddDecoder> decoder;
  std::string header;  // the first bytes, until it is known whether they hold the signature
  for (;;) {
    ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    std::string_view data(block.data(), static_cast<std::size_t>(n));
    if (!decoder && header.size() < SzddHeaderSize && (n > 0 || !header.empty())) {
      std::size_t take = std::min(SzddHeaderSize - header.size(), data.size());
      header.append(data.substr(0, take));
      data.remove_prefix(take);
      if (header.size() < SzddHeaderSize && n > 0) continue;
      TSzddHeader parsed;
      if (HasSzddSignature(header)) {
        if (!ParseSzddHeader(header, parsed)) return EIO;  // truncated or unknown method
        decoder = std::make_unique<TSzddDecoder>(parsed.ExpandedLength);
      } else if (int error = WriteAll(out, header)) {
        return error;
      }
    }
    if (n == 0) break;
    if (!decoder) {
      if (int error = WriteAll(out, data)) return error;
    } else {
      expanded.clear();
      if (!decoder->Feed(data, expanded)) return EIO;
      if (int error = WriteAll(out, expanded)) return error;
    }
    // Between full blocks, where more data may follow.
    if (static_cast<std::size_t>(n) == block.size() && keepGoing && !keepGoing()) return ECANCELED;
  }
  return decoder && !decoder->Complete() ? EIO : 0;
}

// A replaced file's owner carries over where the system allows it; the times are the source's,
// the modification time moved by shiftSeconds.
int FinishTemporary(int fd, const struct stat& source, const struct stat* replaced,
                    int64_t shiftSeconds) {
  if (replaced && ::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 && errno != EPERM)
    return errno;
  struct timespec times[2] = {source.st_atim, source.st_mtim};
  times[1].tv_sec += static_cast<time_t>(shiftSeconds);
  if (::futimens(fd, times) != 0) return errno;
  if (::fsync(fd) != 0) return errno;
  return 0;
}

}  // namespace

TCopyResult ExpandingCopy(const std::string& source, const std::string& target,
                          const std::function<bool()>& keepGoing, int64_t shiftSeconds) {
  struct stat sourceInfo;
  int in = OpenSource(source, sourceInfo);
  if (in < 0) return {TCopyResult::csSource, -in};
  TFileHandle input(in);

  // A link at the target is a name: the new file takes its place and what it pointed to stays.
  const std::string& replacedPath = target;
  struct stat replacedInfo;
  bool replacing = ::lstat(replacedPath.c_str(), &replacedInfo) == 0;
  if (replacing && S_ISLNK(replacedInfo.st_mode)) replacing = false;
  if (replacing && S_ISDIR(replacedInfo.st_mode)) return {TCopyResult::csTarget, EISDIR};
  if (replacing && !S_ISREG(replacedInfo.st_mode)) return {TCopyResult::csTarget, ENXIO};

  std::string tempPath;
  // The new file is writable: whether it is read-only is the caller's to set afterwards.
  mode_t mode = ((replacing ? replacedInfo.st_mode : sourceInfo.st_mode) & 0777) | S_IWUSR;
  int out = CreateTemporary(replacedPath, mode, tempPath);
  if (out < 0) return {TCopyResult::csTarget, -out};
  TFileHandle output(out);
  // Exact bits for a replaced file; a new one's were filtered by the umask.
  if (replacing && ::fchmod(out, mode) != 0) {
    int error = errno;
    ::unlink(tempPath.c_str());
    return {TCopyResult::csTarget, error};
  }

  int error = Transfer(input.Fd, output.Fd, keepGoing);
  if (error == 0)
    error =
        FinishTemporary(output.Fd, sourceInfo, replacing ? &replacedInfo : nullptr, shiftSeconds);
  int closeError = output.Close();
  if (error == 0) error = closeError;
  if (error == 0 && ::rename(tempPath.c_str(), replacedPath.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tempPath.c_str());
    return {TCopyResult::csCopy, error};
  }
  return {};
}

}  // namespace duovex
