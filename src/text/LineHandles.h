#pragma once
// Line number to position for one side, read lazily through the side's cache in blocks of 8192
// positions. Line numbers are 32-bit: a side holds as many lines as memory allows.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/StreamCache.h"

namespace duovex {

class TLineHandles {
 public:
  static constexpr int BlockSize = 8192;

  explicit TLineHandles(TStreamCache* cache) : Cache(cache) {}
  void Clear();
  // Position of line n (0-based), reading through the cache as far as needed; -1 for no line n.
  int32_t Handle(int n) {
    if (n >= 0 && n < Count) return Stored(n);
    return ReadUpTo(n);
  }
  int32_t Position(int n) { return Handle(n); }
  // Position(n) of a line already read, else -1; reads nothing.
  int32_t KnownPosition(int n) const { return n >= 0 && n < Count ? Stored(n) : -1; }
  // The positions of the lines read from n on, as far as n's block holds them: a pointer to
  // Position(n) and how many follow it there, n's included (0, and null, when n is not read).
  const int32_t* KnownRun(int n, int& count) const {
    count = 0;
    if (n < 0 || n >= Count) return nullptr;
    auto i = static_cast<unsigned>(n);
    count = static_cast<int>(std::min<unsigned>(BlockSize - i % BlockSize, Count - i));
    return &Blocks[i / BlockSize][i % BlockSize];
  }
  // Reads every line of the side and returns Count.
  int LineCount();
  // True when the text goes on past the last position the cache can address.
  bool Truncated() const { return Cache->Truncated; }

  TStreamCache* Cache;
  std::vector<std::unique_ptr<int32_t[]>> Blocks;
  int32_t Count = 0;
  bool AtEnd = false;

 private:
  int32_t Stored(int n) const {
    auto i = static_cast<unsigned>(n);
    return Blocks[i / BlockSize][i % BlockSize];
  }
  int32_t ReadUpTo(int n);
};

struct TSyncRow {
  int32_t Left = -1;
  int32_t Right = -1;
  uint8_t Kind = 0;
  uint8_t Mark = 0;
};

// The aligned rows, in blocks of 8192. Get and Put raise "Line out of bounds" for an index
// outside 0..Count-1.
class TLineControl {
 public:
  static constexpr int BlockSize = 8192;

  void Clear();
  // Appends row; returns its index.
  int Add(const TSyncRow& row) {
    auto i = static_cast<unsigned>(Count);
    if (i / BlockSize >= Blocks.size()) return AddInNewBlock(row);
    Blocks[i / BlockSize][i % BlockSize] = row;
    return Count++;
  }
  TSyncRow Get(int index) const {
    if (index < 0 || index > Count - 1) OutOfBounds();
    auto i = static_cast<unsigned>(index);
    return Blocks[i / BlockSize][i % BlockSize];
  }
  void Put(int index, const TSyncRow& row);
  // Rows from index on, as far as index's block holds them: a pointer to row index and how many
  // there are from it (0, and null, for an index outside 0..Count-1).
  const TSyncRow* Run(int index, int& count) const {
    count = 0;
    if (index < 0 || index >= Count) return nullptr;
    auto i = static_cast<unsigned>(index);
    count = static_cast<int>(std::min<unsigned>(BlockSize - i % BlockSize, Count - i));
    return &Blocks[i / BlockSize][i % BlockSize];
  }
  // Keeps rows 0..last; later rows stay allocated and are overwritten by later Adds.
  void Truncate(int last);

  std::vector<std::unique_ptr<TSyncRow[]>> Blocks;
  int32_t Count = 0;

 private:
  [[noreturn]] static void OutOfBounds();
  int AddInNewBlock(const TSyncRow& row);
  TSyncRow& Slot(int index);
};

}  // namespace duovex
