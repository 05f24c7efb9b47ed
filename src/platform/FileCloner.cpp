#include "platform/FileCloner.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/FileWriting.h"

namespace duovex {

namespace {

constexpr off_t StepSize = off_t{1024} * 1024;  // between two asks of keepGoing

// Copies [from, to) of in to the same offsets of out; copy_file_range until the system refuses it
// for this pair of files (useCopyRange then turns false), reads and writes after that.
int CopyRange(int in, int out, off_t from, off_t to, bool& useCopyRange,
              const std::function<bool()>& keepGoing) {
  std::vector<char> buffer;
  while (from < to) {
    const size_t step = static_cast<size_t>(std::min<off_t>(StepSize, to - from));
    if (useCopyRange) {
      loff_t inAt = from, outAt = from;
      const ssize_t n = ::copy_file_range(in, &inAt, out, &outAt, step, 0);
      if (n > 0) {
        from += n;
      } else if (n == 0) {
        return 0;  // the file shrank: what is left is its end
      } else if (errno == EINTR) {
        continue;
      } else if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                 errno == EBADF) {
        useCopyRange = false;
        continue;
      } else {
        return errno;
      }
    } else {
      buffer.resize(std::min<size_t>(step, size_t{1024} * 1024));
      const ssize_t n = ::pread(in, buffer.data(), buffer.size(), from);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      if (::lseek(out, from, SEEK_SET) < 0) return errno;
      if (int error = WriteAll(out, std::string_view(buffer.data(), static_cast<size_t>(n))))
        return error;
      from += n;
    }
    if (from < to && keepGoing && !keepGoing()) return ECANCELED;
  }
  return 0;
}

}  // namespace

int CloneData(int in, int out, const struct stat& st, const std::function<bool()>& keepGoing) {
  const off_t size = st.st_size;
  if (size == 0) return 0;
  if (::ioctl(out, FICLONE, in) == 0) return 0;
  bool useCopyRange = true;
  // A file whose blocks cover its size has no hole: it is one range, and asking for its data
  // ranges would only cost two calls.
  if (off_t{st.st_blocks} * 512 >= size)
    return CopyRange(in, out, 0, size, useCopyRange, keepGoing);
  // The data ranges one by one; a file system that cannot tell holes has one range, all data.
  off_t at = 0;
  while (at < size) {
    off_t data = ::lseek(in, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // only a hole is left
    if (data < 0) data = at;                // no hole information: all of it is data
    off_t hole = ::lseek(in, data, SEEK_HOLE);
    if (hole < 0 || hole > size) hole = size;
    if (data >= size) break;
    if (int error = CopyRange(in, out, data, hole, useCopyRange, keepGoing)) return error;
    at = hole;
    if (at < size && keepGoing && !keepGoing()) return ECANCELED;
  }
  // A hole at the end is the file's length, not data.
  return ::ftruncate(out, size) == 0 ? 0 : errno;
}

}  // namespace duovex
