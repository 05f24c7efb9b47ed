#pragma once
// One side's text, read from its stream in chunks of ChunkSize bytes and split into lines in place:
// each line's terminator becomes a NUL. A NUL of the text itself stays as it is (an ordinary byte
// of its line); each buffer keeps where its chunk holds such NULs, so a line's length is found
// without mistaking them for its end. Where lines break depends on the bytes alone, never on where
// a chunk ends: a chunk ends after its last break, and a line longer than a chunk makes its chunk
// as long as it needs (read again with twice the room until the line's end is in it). Only a line
// longer than a chunk can be (2 GB) is handed out in pieces (lines without a terminator) whose
// concatenation is the line. Only two chunks are in memory at once: the current one and the one
// used before it; any other chunk is read again from the stream when a line of it is asked for.
//
// A position (64-bit) addresses one byte of the split text; the chunks' positions form one range
// from 0.
// A line is handed out by the position of its first character.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "text/RulesObject.h"
#include "text/Stream.h"

namespace duovex {

struct TChunkFrame {
  int64_t FileOffset = 0;  // offset in the stream of the chunk's first byte
  int32_t ByteCount = 0;   // stream bytes that belong to the chunk
  int64_t FirstPos = 0;    // position of the chunk's first byte
  int32_t PosCount = 0;    // positions up to and including the NUL of its last line
  int32_t ReadSize = 0;    // bytes asked of the stream: ChunkSize, or more for a long line
};

class TStreamCache {
 public:
  static constexpr int32_t DefaultChunkSize = 65527;
  static constexpr int32_t MinChunkSize = 16;

  TStreamCache();
  TStreamCache(const TStreamCache&) = delete;
  TStreamCache& operator=(const TStreamCache&) = delete;

  // Starts over on stream (not owned; null for a side without a file) and detects its terminator.
  // Set Rules (and ChunkSize, at least MinChunkSize) before reading.
  void Attach(TStream* stream);
  // Offset in the stream of the byte at position (a position of a chunk already read).
  int64_t FileOffset(int64_t position) const;
  // Position of the next line, or -1 when there is none.
  int64_t ReadNextLine();
  // The positions of up to max next lines into out, as that many ReadNextLine calls give them;
  // returns how many were stored (fewer than max only when there is no further line).
  int ReadLines(int64_t* out, int max);
  // The NUL-terminated text of the line at position, or null for -1. Valid until the cache reads
  // another chunk into the buffer that holds it (at the earliest the second chunk switch after).
  // Raises "Chunk error 3" for a position after the text and the other chunk errors on a re-read
  // that does not give what the first read gave.
  const char* LinePtr(int64_t position) {
    if (position >= FirstPos && position <= LastPos && CurrentIndex != -1)
      return Buffer.get() + (position - FirstPos);
    return LinePtrElsewhere(position);
  }
  // The line at position with its length (NULs of the text included); empty with a null data
  // pointer for -1. Valid as long as LinePtr's pointer.
  std::string_view Line(int64_t position);
  // Length of the line at LinePtr(position): up to the NUL that ended it, skipping the text's own.
  int32_t LineLength(const char* text) const;

  int32_t ChunkSize = DefaultChunkSize;
  TStream* Stream = nullptr;
  const TRulesObject* Rules = nullptr;
  bool AtEnd = true;
  int64_t TotalRead = 0;
  std::vector<TChunkFrame> Frames;
  int32_t CurrentIndex = -1;
  int32_t PreviousIndex = -1;
  std::unique_ptr<char[]> Buffer;
  std::unique_ptr<char[]> SpareBuffer;
  // Where Buffer's chunk (and SpareBuffer's) holds a NUL of the text itself: one bit a byte,
  // empty for a chunk without any (the common case, which costs nothing).
  std::vector<uint64_t> TextNuls, SpareTextNuls;
  static bool IsTextNul(const std::vector<uint64_t>& nuls, int32_t offset) {
    const auto at = static_cast<uint32_t>(offset);
    return !nuls.empty() && ((nuls[at >> 6] >> (at & 63)) & 1) != 0;
  }
  // Offsets in the newest chunk after each of its breaks, in order, from its split.
  std::vector<int32_t> NewestStarts;
  int64_t ReadPos = 0;
  int64_t FirstPos = 0;
  int64_t LastPos = -1;
  int32_t BufferCapacity = 0;
  int32_t SpareCapacity = 0;
  bool PieceOpen = false;  // the newest chunk ended in a piece of a longer line
  bool TermFound = false;  // the stream holds a CR or LF
  // The text goes on past the last position a line can have; the cache reads no further. Positions
  // are 64-bit, so no text a stream can hold sets it.
  bool Truncated = false;
  // The side's terminator: the first CR, LF, CR LF or LF CR of the whole stream; LF when it has
  // none.
  char DetectedTerm1 = 10, DetectedTerm2 = 0;
  char Term1 = 10, Term2 = 0;

 private:
  const char* LinePtrElsewhere(int64_t position);
  bool Flexible() const;
  void LoadNextChunk();
  void DetectTerminator();
  // Buffer (when spare is false, else SpareBuffer) made at least size bytes long, its bytes lost.
  void Reserve(bool spare, int64_t size);
  // Splits Buffer as frame says; true when the chunk ends in a piece of a longer line.
  bool SplitLines(TChunkFrame& frame, std::vector<int32_t>* starts);
  void SwitchToChunk(int index);
};

}  // namespace duovex
