#pragma once
// Byte streams as the text engine reads and writes them: a side's text is an in-memory copy of
// its file; saving writes through the same interface into a file or into memory.
#include <cstdint>
#include <string>

namespace duovex {

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to count bytes at the current position; returns the number read.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes count bytes at the current position; returns the number accepted.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves to offset from the start (clamped to 0..Size) and returns the new position.
  virtual int64_t Seek(int64_t offset) = 0;
  virtual int64_t Size() const = 0;
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : Data(std::move(bytes)) {}
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset) override;
  int64_t Size() const override { return static_cast<int64_t>(Data.size()); }

  std::string Data;
  int64_t Position = 0;
};

}  // namespace duovex
