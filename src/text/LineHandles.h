#pragma once
// Line number to position for one side, read lazily through the side's cache in blocks of 8192
// positions. Line numbers are 32-bit: a side holds as many lines as memory allows. Positions are
// 64-bit, kept in 32 bits each as offsets from their block's first position while the block spans
// less than 4 GB (a block of lines of half a megabyte and more on average keeps them whole).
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
  int64_t Handle(int n) {
    if (n >= 0 && n < Count) return Stored(n);
    return ReadUpTo(n);
  }
  int64_t Position(int n) { return Handle(n); }
  // Position(n) of a line already read, else -1; reads nothing.
  int64_t KnownPosition(int n) const { return n >= 0 && n < Count ? Stored(n) : -1; }
  // The positions of the lines read from n on, as far as n's block holds them, as offsets from
  // base: a pointer to Position(n) - base and how many follow it there, n's included (0, and
  // null, when n is not read or its block keeps its positions whole).
  const uint32_t* KnownRun(int n, int& count, int64_t& base) const {
    count = 0;
    if (n < 0 || n >= Count) return nullptr;
    auto i = static_cast<unsigned>(n);
    const TBlock& block = Blocks[i / BlockSize];
    if (!block.Offsets) return nullptr;
    count = static_cast<int>(std::min<unsigned>(BlockSize - i % BlockSize, Count - i));
    base = block.Base;
    return &block.Offsets[i % BlockSize];
  }
  // Reads every line of the side and returns Count.
  int LineCount();
  // True when the text goes on past the last position the cache can address.
  bool Truncated() const { return Cache->Truncated; }

  // A block's positions: Base + Offsets[k] while they fit, else Whole[k].
  struct TBlock {
    int64_t Base = -1;  // the block's first position; -1 before its first line is read
    std::unique_ptr<uint32_t[]> Offsets;
    std::unique_ptr<int64_t[]> Whole;
  };

  TStreamCache* Cache;
  std::vector<TBlock> Blocks;
  int32_t Count = 0;
  bool AtEnd = false;

 private:
  int64_t Stored(int n) const {
    auto i = static_cast<unsigned>(n);
    const TBlock& block = Blocks[i / BlockSize];
    return block.Offsets ? block.Base + block.Offsets[i % BlockSize] : block.Whole[i % BlockSize];
  }
  int64_t ReadUpTo(int n);
  // Stores count positions from the block's slot on.
  void Store(TBlock& block, int slot, const int64_t* positions, int count);
  std::unique_ptr<int64_t[]> Read;  // the positions of one read, before they are stored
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
