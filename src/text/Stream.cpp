/*
 * Reads and writes share one position over a string that grows on demand.
 */
#include "text/Stream.h"

#include <algorithm>
#include <cstring>

namespace duovex {

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  if (count <= 0 || Position >= Size()) return 0;
  int64_t n = std::min(count, Size() - Position);
  std::memcpy(buffer, Data.data() + Position, static_cast<size_t>(n));
  Position += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  size_t end = static_cast<size_t>(Position + count);
  // Bytes inside the text are overwritten in place: writing 4 at position 3 of 5 bytes leaves 7.
  if (end > Data.size()) Data.resize(end);
  std::memcpy(Data.data() + Position, buffer, static_cast<size_t>(count));
  Position += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset) {
  // Clamping keeps a later Write from starting beyond the end and leaving a gap.
  Position = std::clamp<int64_t>(offset, 0, Size());
  return Position;
}

}  // namespace duovex
