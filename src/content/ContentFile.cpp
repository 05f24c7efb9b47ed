#include "content/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace duovex {

namespace {
// Three: the two sides of a comparison and a CRC.
constexpr size_t KeptBuffers = 3;
thread_local std::vector<std::unique_ptr<TReadBuffer>> SpareBuffers;
}  // namespace

TReadBuffer::TReadBuffer(size_t size) {
  constexpr size_t page = 4096;
  Block = static_cast<char*>(std::aligned_alloc(page, (size + page - 1) / page * page));
  if (!Block) throw std::bad_alloc();
}

TReadBuffer::~TReadBuffer() {
  std::free(Block);
}

TLoanedBuffer::TLoanedBuffer() {
  if (SpareBuffers.empty()) {
    Buffer = std::make_unique<TReadBuffer>(ContentBlockSize);
  } else {
    Buffer = std::move(SpareBuffers.back());
    SpareBuffers.pop_back();
  }
}

TLoanedBuffer::~TLoanedBuffer() {
  if (SpareBuffers.size() < KeptBuffers) SpareBuffers.push_back(std::move(Buffer));
}

TContentFile::~TContentFile() {
  Close();
}

bool TContentFile::ChangedSinceOpen(int64_t size, bool endSeen) const {
  struct stat st;
  if (Fd < 0 || ::fstat(Fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
  if (st.st_size != size || st.st_mtim.tv_sec != Modified.tv_sec ||
      st.st_mtim.tv_nsec != Modified.tv_nsec)
    return true;
  if (endSeen) return false;
  char more;
  std::string error;
  return Transfer(&more, 1, size, error, 1) != 0;
}

bool TContentFile::Open(const std::string& path) {
  Close();
  // A FIFO, socket or device is never opened (that would release a writer blocked on a FIFO):
  // stat decides first. O_NONBLOCK keeps open() from waiting should one be swapped in meanwhile.
  struct stat st = {};
  if (::stat(path.c_str(), &st) != 0) {
    Error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    Error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
    return false;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Error = std::strerror(errno);
    return false;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
    ::close(fd);
    return false;
  }
  // O_NONBLOCK stays set: reads of a regular file ignore it, and Read clears it should a file
  // system ever answer EAGAIN. That saves two calls per file on trees of many small files.
  Fd = fd;
  FileSize = st.st_size;
  Modified = st.st_mtim;
  return true;
}

// Open relative to a folder, with the same checks; the folder walks of the comparison tree open
// their files so, each name resolved in one step. A file listed as regular is opened without a
// check by name: the listing saw its type and size, and one call less per file counts on trees of
// many small files; what was opened is still looked at (its type, and the modification time
// ChangedSinceOpen compares), and O_NONBLOCK keeps a FIFO put in its place from being waited on.
bool TContentFile::OpenAt(int folderFd, const std::string& name, bool listedRegular,
                          const struct timespec* listedTime) {
  Close();
  struct stat st = {};
  if (!listedRegular) {
    if (::fstatat(folderFd, name.c_str(), &st, 0) != 0) {
      Error = std::strerror(errno);
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      Error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
      return false;
    }
  }
  int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Error = std::strerror(errno);
    return false;
  }
  FileSize = -1;
  if (listedRegular && listedTime) {
    Fd = fd;
    Modified = *listedTime;
    return true;
  }
  // The modification time as opened, for ChangedSinceOpen: a listed file is looked at too.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Error = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
    ::close(fd);
    return false;
  }
  Fd = fd;
  Modified = st.st_mtim;
  if (!listedRegular) FileSize = st.st_size;
  return true;
}

int64_t TContentFile::Transfer(void* buffer, size_t length, int64_t offset, std::string& error,
                               size_t enough) const {
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < length && (done == 0 || done < enough)) {
    ssize_t n = offset < 0 ? ::read(Fd, out + done, length - done)
                           : ::pread(Fd, out + done, length - done,
                                     static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN && ClearNonBlocking()) continue;
      error = std::strerror(errno);
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

bool TContentFile::ClearNonBlocking() const {
  // A FIFO put in the place of a file OpenAt did not check answers so too: it is not waited on.
  struct stat st;
  if (::fstat(Fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  int flags = ::fcntl(Fd, F_GETFL);
  return flags >= 0 && (flags & O_NONBLOCK) && ::fcntl(Fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

void TContentFile::Close() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
}

}  // namespace duovex
