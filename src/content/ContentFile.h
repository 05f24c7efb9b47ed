#pragma once
// A file opened for reading its contents. Only regular files are opened: a folder, FIFO, device
// or socket fails as a file that cannot be opened, and a FIFO is never waited on.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace duovex {

// A read buffer that starts on a page boundary: the system copies file data into it about three
// times faster than into a heap block that starts part-way into a page.
class TReadBuffer {
 public:
  explicit TReadBuffer(size_t size);
  ~TReadBuffer();
  TReadBuffer(const TReadBuffer&) = delete;
  TReadBuffer& operator=(const TReadBuffer&) = delete;
  char* Data() const { return Block; }
  char& operator[](size_t i) const { return Block[i]; }

 private:
  char* Block;
};

// Reads of file contents go in blocks this large.
constexpr size_t ContentBlockSize = size_t{256} * 1024;

// A ContentBlockSize read buffer lent from a small per-thread store and given back when the
// loan ends. Over a tree of many files, a fresh block per file costs more than the reading:
// the system maps, faults in and unmaps its pages every time. A loan taken while every stored
// buffer is out gets a new one.
class TLoanedBuffer {
 public:
  TLoanedBuffer();
  ~TLoanedBuffer();
  TLoanedBuffer(const TLoanedBuffer&) = delete;
  TLoanedBuffer& operator=(const TLoanedBuffer&) = delete;
  char* Data() const { return Buffer->Data(); }
  char& operator[](size_t i) const { return (*Buffer)[i]; }

 private:
  std::unique_ptr<TReadBuffer> Buffer;
};

class TContentFile {
 public:
  TContentFile() = default;
  ~TContentFile();
  TContentFile(const TContentFile&) = delete;
  TContentFile& operator=(const TContentFile&) = delete;

  // Opens path; false when it cannot be opened or is not a regular file.
  bool Open(const std::string& path);
  // Opens the entry name of the folder open as folderFd, as Open opens a path; the folder's
  // path may be longer than the system takes. With listedRegular (the folder's listing saw a
  // regular file) it is opened unchecked and Size() is -1: the caller has the listed size. With
  // listedTime too, the file is not looked at when opened: ChangedSinceOpen compares it with the
  // listing's time (and finds any other type than a regular file changed).
  bool OpenAt(int folderFd, const std::string& name, bool listedRegular,
              const struct timespec* listedTime = nullptr);
  bool IsOpen() const { return Fd >= 0; }
  int64_t Size() const { return FileSize; }
  // Reads up to length bytes, looping over short reads; the count read (less only at the end of
  // the file), or -1 with ErrorText set.
  int64_t Read(void* buffer, size_t length) { return Transfer(buffer, length, -1, Error, length); }
  // Reads as Read, but stops once at least enough bytes are in: a read that brings fewer than it
  // was asked for past that point is not followed by another (the end of a file, as a rule).
  int64_t ReadAtLeast(void* buffer, size_t length, size_t enough) {
    return Transfer(buffer, length, -1, Error, enough);
  }
  // Reads up to length bytes at offset, leaving the file position alone, so that two threads can
  // read one file at once; as Read, but a failure's text goes to error.
  int64_t ReadAt(void* buffer, size_t length, int64_t offset, std::string& error) const {
    return Transfer(buffer, length, offset, error, length);
  }
  // The system's text for the last failure.
  const std::string& ErrorText() const { return Error; }
  // Whether the file is no longer as it was when opened, now that it has been read to size: its
  // size is another, a byte lies past size, or its modification time is another. A changed
  // file must not pass as identical to another. endSeen: a read has already met the file's end
  // at size (it asked for a byte more and got none), so no byte past size is looked for.
  bool ChangedSinceOpen(int64_t size, bool endSeen = false) const;
  void Close();

 private:
  // Reads up to length bytes at offset, or at the file position when offset is negative; looping
  // over short reads until enough are in.
  int64_t Transfer(void* buffer, size_t length, int64_t offset, std::string& error,
                   size_t enough) const;
  // Makes reads blocking; false when they already were or it failed.
  bool ClearNonBlocking() const;

  int Fd = -1;
  int64_t FileSize = 0;
  struct timespec Modified = {};  // the modification time as opened
  std::string Error;
};

}  // namespace duovex
