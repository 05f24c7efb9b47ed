#include "text/LineHandles.h"

#include <algorithm>
#include <climits>

#include "platform/Error.h"

namespace duovex {

void TLineHandles::Clear() {
  Blocks.clear();
  Read.reset();
  Count = 0;
  AtEnd = false;
}

void TLineHandles::Store(TBlock& block, int slot, const int64_t* positions, int count) {
  if (count <= 0) return;
  if (block.Base < 0) block.Base = positions[0];
  if (block.Offsets && positions[count - 1] - block.Base > int64_t{UINT32_MAX}) {
    // The block spans 4 GB or more: its positions are kept whole from here on.
    block.Whole.reset(new int64_t[BlockSize]);
    for (int k = 0; k < slot; ++k) block.Whole[k] = block.Base + block.Offsets[k];
    block.Offsets.reset();
  }
  if (block.Offsets) {
    for (int k = 0; k < count; ++k)
      block.Offsets[slot + k] = static_cast<uint32_t>(positions[k] - block.Base);
  } else {
    std::copy(positions, positions + count, &block.Whole[slot]);
  }
}

int64_t TLineHandles::ReadUpTo(int n) {
  if (!Read) Read.reset(new int64_t[BlockSize]);
  while (n >= Count && !AtEnd) {
    size_t block = static_cast<size_t>(Count / BlockSize);
    if (block >= Blocks.size()) Blocks.emplace_back().Offsets.reset(new uint32_t[BlockSize]);
    const int slot = Count % BlockSize;
    // No further than line n: lines are read only as far as asked for.
    const int want =
        static_cast<int>(std::min<int64_t>(static_cast<int64_t>(n) - Count + 1, BlockSize - slot));
    const int got = Cache->ReadLines(Read.get(), want);
    Store(Blocks[block], slot, Read.get(), got);
    Count += got;
    if (got < want) {
      AtEnd = true;
      break;
    }
  }
  if (n < 0 || n >= Count) return -1;
  return Stored(n);
}

int TLineHandles::LineCount() {
  Handle(INT_MAX - 1);
  return Count;
}

void TLineControl::Clear() {
  Blocks.clear();
  Count = 0;
}

TSyncRow& TLineControl::Slot(int index) {
  size_t block = static_cast<size_t>(index / BlockSize);
  while (Blocks.size() <= block) Blocks.emplace_back(new TSyncRow[BlockSize]);
  return Blocks[block][index % BlockSize];
}

int TLineControl::AddInNewBlock(const TSyncRow& row) {
  Slot(Count) = row;
  return Count++;
}

void TLineControl::OutOfBounds() {
  throw EDuovexError("Line out of bounds");
}

void TLineControl::Put(int index, const TSyncRow& row) {
  if (index < 0 || index > Count - 1) OutOfBounds();
  Slot(index) = row;
}

void TLineControl::Truncate(int last) {
  if (last + 1 < Count) Count = last < -1 ? 0 : last + 1;
}

}  // namespace duovex
