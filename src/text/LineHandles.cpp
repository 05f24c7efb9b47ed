#include "text/LineHandles.h"

#include "platform/Error.h"

namespace duovex {

void TLineHandles::Clear() {
  Blocks.clear();
  Count = 0;
  AtEnd = false;
  Overflow = false;
}

int32_t TLineHandles::Handle(int n) {
  while (n >= Count && !AtEnd) {
    if (Count >= MaxLines) {
      // Stop at the last number that fits; note whether the text had more.
      AtEnd = true;
      Overflow = Cache->ReadNextLine() != -1;
      break;
    }
    int32_t position = Cache->ReadNextLine();
    if (position == -1) {
      AtEnd = true;
      break;
    }
    size_t block = static_cast<size_t>(Count / BlockSize);
    if (block >= Blocks.size()) Blocks.emplace_back(new int32_t[BlockSize]);
    Blocks[block][Count % BlockSize] = position;
    ++Count;
  }
  if (n < 0 || n >= Count) return -1;
  return Blocks[static_cast<size_t>(n / BlockSize)][n % BlockSize];
}

int32_t TLineHandles::Position(int n) {
  int32_t h = Handle(n);
  return h == -1 ? -1 : (h & 0x3FFFFFFF);
}

int TLineHandles::LineCount() {
  Handle(MaxLines);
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

int TLineControl::Add(const TSyncRow& row) {
  if (Count >= MaxRows) throw EDuovexError("Line out of bounds");
  Slot(Count) = row;
  return Count++;
}

TSyncRow TLineControl::Get(int index) const {
  if (index < 0 || index > Count - 1) throw EDuovexError("Line out of bounds");
  return Blocks[static_cast<size_t>(index / BlockSize)][index % BlockSize];
}

void TLineControl::Put(int index, const TSyncRow& row) {
  if (index < 0 || index > Count - 1) throw EDuovexError("Line out of bounds");
  Slot(index) = row;
}

void TLineControl::Truncate(int last) {
  if (last + 1 < Count) Count = static_cast<int16_t>(last < -1 ? 0 : last + 1);
}

}  // namespace duovex
