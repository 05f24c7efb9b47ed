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
// A line is handed out by the position of its first character. Lines are numbered from 0 in the
// order of the text: each chunk knows the number of its first line, and the chunks in memory know
// where each of their lines starts, found by the split. No table of positions is kept for the
// lines of other chunks: a line of one is found by reading its chunk again.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "text/RulesObject.h"
#include "text/Stream.h"

namespace duovex {

struct TChunkFrame {
  int64_t FileOffset = 0;  // offset in the stream of the chunk's first byte
  int64_t FirstPos = 0;    // position of the chunk's first byte
  int32_t ByteCount = 0;   // stream bytes that belong to the chunk
  int32_t PosCount = 0;    // positions up to and including the NUL of its last line
  int32_t ReadSize = 0;    // bytes asked of the stream: ChunkSize, or more for a long line
  int32_t FirstLine = 0;   // number of the first line that starts in the chunk
  int32_t LineCount = 0;   // lines that start in the chunk
  // Offset of the chunk's first line: 0, or past the terminator that ends the piece of a longer
  // line the chunk before ended with.
  int32_t Entry = 0;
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
  // Position of the next line, walked from the last one this gave (each line to its NUL), or -1
  // when there is none. A reading of its own: not to be mixed with reading by line number.
  int64_t ReadNextLine();

  // Reads chunks until line n is read or the text ends; the chunk read last is the current one.
  void ReadUpTo(int32_t n);
  // Reads every chunk; returns LinesRead.
  int32_t ReadAll();
  // Makes the chunk that holds line n (one read already) the current one, reading it again when it
  // is in neither buffer; false, and nothing read, when no line n has been read.
  bool ToLine(int32_t n) { return InCurrentChunk(n) || ToLineElsewhere(n); }
  // Line n of the current chunk (0 <= n - CurrentFirstLine < CurrentLineCount): its position,
  // and the offset from its start to the next line's (or to the chunk's end).
  int64_t CurrentLinePosition(int32_t n) const {
    return FirstPos + Starts[static_cast<size_t>(n - CurrentFirstLine)];
  }
  int32_t CurrentLineSpan(int32_t n) const {
    const auto k = static_cast<size_t>(n - CurrentFirstLine);
    return Starts[k + 1] - Starts[k];
  }
  // Whether line n is in the current chunk.
  bool InCurrentChunk(int32_t n) const {
    return static_cast<uint32_t>(n - CurrentFirstLine) < static_cast<uint32_t>(CurrentLineCount);
  }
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
  // Offsets from FirstPos of the lines that start in Buffer's chunk (and SpareBuffer's), in order,
  // then of the chunk's end; empty for a buffer that holds no chunk.
  std::vector<int32_t> Starts, SpareStarts;
  // The lines of the chunks read so far; the first line and the lines of Buffer's chunk (0 lines
  // while it holds none).
  int32_t LinesRead = 0;
  int32_t CurrentFirstLine = 0, CurrentLineCount = 0;
  int64_t ReadPos = 0;
  int64_t FirstPos = 0;
  int64_t LastPos = -1;
  int32_t BufferCapacity = 0;
  int32_t SpareCapacity = 0;
  bool PieceOpen = false;  // the newest chunk ended in a piece of a longer line
  bool TermFound = false;  // the stream holds a CR or LF
  // The text goes on past the last line a line number can count; the cache reads no further.
  // Positions are 64-bit, so only the line count can set it.
  bool Truncated = false;
  // The side's terminator: the first CR, LF, CR LF or LF CR of the whole stream; LF when it has
  // none.
  char DetectedTerm1 = 10, DetectedTerm2 = 0;
  char Term1 = 10, Term2 = 0;

 private:
  const char* LinePtrElsewhere(int64_t position);
  bool ToLineElsewhere(int32_t n);
  // Starts of Buffer's chunk from its split's breaks (starts holds them, offsets after each).
  void MakeStarts(const TChunkFrame& frame, std::vector<int32_t>& starts);
  // The current chunk's line range, from its frame.
  void NoteCurrentLines();
  void SwapBuffers();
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
