#include "text/StreamCache.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/Error.h"

namespace duovex {

namespace {

constexpr char CR = 13, LF = 10;

// Index of the NUL that ends the line of b that holds b[at]: the first NUL from at on that is not
// one of the text's own (nuls). Whole words of the text's own NULs are stepped over at once.
int32_t LineEnd(const char* b, const std::vector<uint64_t>& nuls, int32_t at) {
  at = static_cast<int32_t>(at + std::strlen(b + at));
  while (TStreamCache::IsTextNul(nuls, at)) {
    ++at;
    while ((at & 63) == 0 && static_cast<size_t>(at >> 6) < nuls.size() &&
           nuls[static_cast<size_t>(at >> 6)] == ~uint64_t{0})
      at += 64;
    at = static_cast<int32_t>(at + std::strlen(b + at));
  }
  return at;
}

}  // namespace

TStreamCache::TStreamCache() = default;

bool TStreamCache::Flexible() const {
  return Rules && Rules->GetFlexibleTermination();
}

void TStreamCache::Attach(TStream* stream) {
  Stream = stream;
  Frames.clear();
  CurrentIndex = PreviousIndex = -1;
  TotalRead = 0;
  ReadPos = 0;
  FirstPos = 0;
  LastPos = -1;
  PieceOpen = false;
  TermFound = false;
  Truncated = false;
  TextNuls.clear();
  SpareTextNuls.clear();
  Starts.clear();
  SpareStarts.clear();
  LinesRead = 0;
  CurrentFirstLine = CurrentLineCount = 0;
  DetectedTerm1 = Term1 = LF;
  DetectedTerm2 = Term2 = 0;
  AtEnd = stream == nullptr;
  ChunkSize = std::max(ChunkSize, MinChunkSize);
  if (BufferCapacity != ChunkSize + 1 || SpareCapacity > ChunkSize + 1) {
    // One byte more than a chunk: room for the NUL of an unended line. A buffer a long line
    // made larger is given back here.
    BufferCapacity = 0;
    Reserve(false, ChunkSize + 1);
    SpareBuffer.reset();
    SpareCapacity = 0;
  }
  if (stream) DetectTerminator();
}

// The first CR or LF of the stream decides the side's terminator: CR, CR LF, LF or LF CR.
void TStreamCache::DetectTerminator() {
  auto decide = [&](char first, int next) {
    TermFound = true;
    DetectedTerm1 = first;
    const char pair = first == CR ? LF : CR;
    DetectedTerm2 = next == static_cast<unsigned char>(pair) ? pair : 0;
  };
  if (auto* memory = dynamic_cast<TMemoryStream*>(Stream)) {
    const std::string& d = memory->Data;
    const size_t at = d.find_first_of("\r\n");
    if (at != std::string::npos)
      decide(d[at], at + 1 < d.size() ? static_cast<unsigned char>(d[at + 1]) : -1);
    return;
  }
  // A first line is mostly short: the blocks start small and grow to 64 KiB.
  std::vector<char> block(4096);
  for (int64_t offset = 0;; offset += static_cast<int64_t>(block.size())) {
    if (offset > 0 && block.size() < 65536) block.resize(block.size() * 2);
    Stream->Seek(offset);
    const int64_t got = Stream->Read(block.data(), static_cast<int64_t>(block.size()));
    if (got <= 0) return;
    for (int64_t i = 0; i < got; ++i) {
      if (block[size_t(i)] != CR && block[size_t(i)] != LF) continue;
      int next = -1;
      if (i + 1 < got) {
        next = static_cast<unsigned char>(block[size_t(i + 1)]);
      } else {
        char after;
        Stream->Seek(offset + got);
        if (Stream->Read(&after, 1) == 1) next = static_cast<unsigned char>(after);
      }
      decide(block[size_t(i)], next);
      return;
    }
    if (got < static_cast<int64_t>(block.size())) return;
  }
}

void TStreamCache::Reserve(bool spare, int64_t size) {
  std::unique_ptr<char[]>& buffer = spare ? SpareBuffer : Buffer;
  int32_t& capacity = spare ? SpareCapacity : BufferCapacity;
  if (buffer && capacity >= size) return;
  buffer.reset();
  // Not zeroed: every byte used is read from the stream first.
  buffer = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size));
  capacity = static_cast<int32_t>(size);
}

int64_t TStreamCache::FileOffset(int64_t position) const {
  auto it = std::upper_bound(Frames.begin(), Frames.end(), position,
                             [](int64_t p, const TChunkFrame& f) { return p < f.FirstPos; });
  if (it == Frames.begin()) return 0;
  --it;
  return it->FileOffset + (position - it->FirstPos);
}

void TStreamCache::SwapBuffers() {
  std::swap(Buffer, SpareBuffer);
  std::swap(BufferCapacity, SpareCapacity);
  std::swap(TextNuls, SpareTextNuls);
  std::swap(Starts, SpareStarts);
}

void TStreamCache::NoteCurrentLines() {
  if (CurrentIndex == -1) {
    CurrentFirstLine = CurrentLineCount = 0;
    return;
  }
  const TChunkFrame& frame = Frames[static_cast<size_t>(CurrentIndex)];
  CurrentFirstLine = frame.FirstLine;
  CurrentLineCount = frame.LineCount;
}

// Lines start at the chunk's entry and after each break inside it; the chunk's end closes the
// last. starts holds a slot for the entry, then the offset after each break.
void TStreamCache::MakeStarts(const TChunkFrame& frame, std::vector<int32_t>& starts) {
  if (frame.Entry >= frame.PosCount) {
    starts.clear();
    return;
  }
  starts[0] = frame.Entry;
  starts.erase(starts.begin() + 1, std::upper_bound(starts.begin() + 1, starts.end(), frame.Entry));
  starts.erase(std::lower_bound(starts.begin() + 1, starts.end(), frame.PosCount), starts.end());
  starts.push_back(frame.PosCount);
}

void TStreamCache::LoadNextChunk() {
  if (CurrentIndex != -1) {
    if (!SpareBuffer) Reserve(true, ChunkSize + 1);
    PreviousIndex = CurrentIndex;
    SwapBuffers();
    // The buffer holds no chunk until the read below succeeds.
    CurrentIndex = -1;
    NoteCurrentLines();
  }
  TChunkFrame frame;
  frame.FileOffset = TotalRead;
  if (!Frames.empty()) frame.FirstPos = Frames.back().FirstPos + Frames.back().PosCount;
  if (Flexible() || !TermFound) {
    // Without a terminator nothing breaks.
    Term1 = CR;
    Term2 = LF;
  } else {
    Term1 = DetectedTerm1;
    Term2 = DetectedTerm2;
  }
  const bool afterPiece = PieceOpen;
  // A chunk without a break holds part of a longer line: it is read again with twice the room,
  // up to the room the positions leave.
  const int64_t room = std::numeric_limits<int32_t>::max() - 1;
  for (int64_t want = ChunkSize;; want = std::min(2 * want, room)) {
    Reserve(false, want + 1);
    Stream->Seek(TotalRead);
    const int64_t got = Stream->Read(Buffer.get(), want);
    frame.ReadSize = static_cast<int32_t>(want);
    frame.ByteCount = static_cast<int32_t>(std::clamp<int64_t>(got, 0, want));
    AtEnd = frame.ByteCount < want;
    Starts.assign(1, 0);
    PieceOpen = SplitLines(frame, &Starts);
    if (!PieceOpen || want >= room) break;
  }
  TotalRead += frame.ByteCount;
  // A terminator at the start of the chunk ends the piece the chunk before ended with; it is
  // no line of its own.
  if (afterPiece && frame.PosCount > 0 && Buffer[0] == 0 && !IsTextNul(TextNuls, 0)) {
    frame.Entry = 1;
    if (frame.PosCount > 1 && Term2 != 0 && Buffer[1] == Term2) ++frame.Entry;
  }
  MakeStarts(frame, Starts);
  frame.FirstLine = LinesRead;
  frame.LineCount = Starts.empty() ? 0 : static_cast<int32_t>(Starts.size()) - 1;
  // Line numbers are 32-bit: the lines past the last one a number can count are not read.
  constexpr int32_t maxLines = std::numeric_limits<int32_t>::max() - 1;
  if (frame.LineCount > maxLines - LinesRead) {
    frame.LineCount = maxLines - LinesRead;
    Starts.resize(static_cast<size_t>(frame.LineCount) + 1);
    Truncated = true;
    AtEnd = true;
  }
  LinesRead += frame.LineCount;
  Frames.push_back(frame);
  CurrentIndex = static_cast<int32_t>(Frames.size()) - 1;
  NoteCurrentLines();
  FirstPos = frame.FirstPos;
  LastPos = frame.FirstPos + frame.PosCount - 1;
  if (frame.Entry > 0) ReadPos = FirstPos + frame.Entry;
}

// Splits Buffer[0..ByteCount) into lines in place, noting the text's own NULs in TextNuls. A Term1
// that is the last byte of a full chunk is kept for the next chunk when the terminator has two
// characters, so that a pair split across chunks is still one terminator; at the end of the text it
// ends its line like any other. A chunk that is not the last ends after its last break; one without
// a break is a piece of a longer line and ends before a Term1 kept for the next chunk. The decision
// depends on the bytes alone, so a re-read chunk splits exactly as it did the first time. starts,
// when given, receives the offset after each break: where the next line starts when that is inside
// the chunk.
bool TStreamCache::SplitLines(TChunkFrame& frame, std::vector<int32_t>* starts) {
  char* b = Buffer.get();
  const char term1 = Term1, term2 = Term2;
  const bool breakOnTerm2 = term2 != 0 && Flexible();
  const int32_t count = frame.ByteCount;
  const bool deferLast = term2 != 0 && count == frame.ReadSize;
  bool deferred = false;
  int32_t lastBreak = -1;
  int32_t last = count - 1;
  int32_t next = 0;  // the byte after a pair's second character: earlier bytes are done
  TextNuls.clear();
  auto markNul = [&](int32_t at) {
    if (TextNuls.empty()) TextNuls.assign((static_cast<size_t>(count) >> 6) + 1, 0);
    TextNuls[static_cast<uint32_t>(at) >> 6] |= uint64_t{1} << (static_cast<uint32_t>(at) & 63);
  };
  // Only Term1, Term2 where it breaks lines and NUL need a look.
  auto visit = [&](int32_t i) {
    if (i < next) return;
    const char c = b[i];
    if (c == term1 && deferLast && i == count - 1) {
      deferred = true;
    } else if (c == term1) {
      b[i] = 0;
      lastBreak = i;
      if (term2 != 0 && i + 1 < count && b[i + 1] == term2) {
        lastBreak = i + 1;
        next = i + 2;
      }
      if (starts) starts->push_back(lastBreak + 1);
    } else if (breakOnTerm2 && c == term2) {
      b[i] = 0;
      lastBreak = i;
      if (starts) starts->push_back(lastBreak + 1);
    } else if (c == 0) {
      markNul(i);
    }
  };
  int32_t i = 0;
#ifdef __SSE2__
  // 64 bytes at a time: with lines of a few dozen characters most blocks hold a break, so the
  // branches stay predictable. A block starts at a multiple of 64, so its NULs are one word of
  // TextNuls, marked at once.
  const __m128i t1 = _mm_set1_epi8(term1), t2 = _mm_set1_epi8(breakOnTerm2 ? term2 : term1);
  const __m128i nul = _mm_setzero_si128();
  auto bits = [&](int32_t at, const auto& test) -> uint64_t {
    uint64_t out = 0;
    for (int32_t k = 0; k < 64; k += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at + k));
      out |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(test(x)))} << k;
    }
    return out;
  };
  auto breaks = [&](__m128i x) {
    return _mm_or_si128(_mm_cmpeq_epi8(x, t1), _mm_cmpeq_epi8(x, t2));
  };
  auto nuls = [&](__m128i x) { return _mm_cmpeq_epi8(x, nul); };
  auto markBlock = [&](int32_t at) {
    const uint64_t zeros = bits(at, nuls);
    if (zeros == 0) return;
    if (TextNuls.empty()) TextNuls.assign((static_cast<size_t>(count) >> 6) + 1, 0);
    TextNuls[static_cast<uint32_t>(at) >> 6] |= zeros;
  };
  if (term2 == 0) {
    // One-character terminators: every Term1 breaks and nothing is deferred.
    for (; i + 64 <= count; i += 64) {
      markBlock(i);
      for (uint64_t mask = bits(i, breaks); mask; mask &= mask - 1) {
        const int32_t at = i + __builtin_ctzll(mask);
        b[at] = 0;
        lastBreak = at;
        if (starts) starts->push_back(at + 1);
      }
    }
  }
  for (; i + 64 <= count; i += 64) {
    markBlock(i);
    for (uint64_t mask = bits(i, breaks); mask; mask &= mask - 1) visit(i + __builtin_ctzll(mask));
  }
#endif
  for (; i < count; ++i) {
    const char c = b[i];
    if (c == term1 || c == 0 || (breakOnTerm2 && c == term2)) visit(i);
  }
  bool piece = false;
  if (last >= 0 && last > lastBreak) {
    if (AtEnd) {
      b[last + 1] = 0;
      ++last;
    } else if (lastBreak >= 0) {
      last = lastBreak;
      frame.ByteCount = lastBreak + 1;
    } else {
      if (deferred && last > 0) {
        --last;
        frame.ByteCount = last + 1;
      }
      b[last + 1] = 0;
      ++last;
      piece = true;
    }
  }
  frame.PosCount = last + 1;
  return piece;
}

void TStreamCache::SwitchToChunk(int index) {
  if (!SpareBuffer) throw EDuovexError("Chunk error 4");
  SwapBuffers();
  std::swap(CurrentIndex, PreviousIndex);
  TChunkFrame& frame = Frames[static_cast<size_t>(index)];
  if (index != CurrentIndex) {
    CurrentIndex = -1;  // the buffer holds no chunk until the read below succeeds
    NoteCurrentLines();
    Reserve(false, int64_t{frame.ByteCount} + 1);
    Stream->Seek(frame.FileOffset);
    int64_t got = Stream->Read(Buffer.get(), frame.ByteCount);
    if (got != frame.ByteCount) throw EDuovexError("Chunk Error 1");
    TChunkFrame again = frame;
    const bool atEnd = AtEnd;
    AtEnd = index == static_cast<int>(Frames.size()) - 1 && frame.ByteCount < frame.ReadSize;
    Starts.assign(1, 0);
    SplitLines(again, &Starts);
    AtEnd = atEnd;
    MakeStarts(frame, Starts);
    // The last chunk of a side cut short at the line count may hold more lines than it counts.
    const int64_t lines = Starts.empty() ? 0 : static_cast<int64_t>(Starts.size()) - 1;
    if (again.PosCount != frame.PosCount || again.ByteCount != frame.ByteCount ||
        lines < frame.LineCount || (lines > frame.LineCount && !Truncated))
      throw EDuovexError("Chunk error 2");
    if (lines > frame.LineCount) Starts.resize(static_cast<size_t>(frame.LineCount) + 1);
    CurrentIndex = index;
  }
  NoteCurrentLines();
  FirstPos = frame.FirstPos;
  LastPos = frame.FirstPos + frame.PosCount - 1;
}

bool TStreamCache::ToLineElsewhere(int32_t n) {
  if (n < 0 || n >= LinesRead) return false;
  auto holds = [n](const TChunkFrame& f) {
    return n >= f.FirstLine && n - f.FirstLine < f.LineCount;
  };
  if (PreviousIndex != -1 && holds(Frames[static_cast<size_t>(PreviousIndex)])) {
    SwitchToChunk(PreviousIndex);
    return true;
  }
  // The last chunk whose first line is not after n: a chunk without lines shares its first line
  // number with the one after it.
  auto it = std::upper_bound(Frames.begin(), Frames.end(), n,
                             [](int32_t line, const TChunkFrame& f) { return line < f.FirstLine; });
  SwitchToChunk(static_cast<int>(it - Frames.begin()) - 1);
  return true;
}

void TStreamCache::ReadUpTo(int32_t n) {
  while (n >= LinesRead && !AtEnd) LoadNextChunk();
}

int32_t TStreamCache::ReadAll() {
  ReadUpTo(std::numeric_limits<int32_t>::max() - 1);
  return LinesRead;
}

const char* TStreamCache::LinePtrElsewhere(int64_t position) {
  if (position == -1) return nullptr;
  if (position < FirstPos || position > LastPos || CurrentIndex == -1) {
    auto it = std::lower_bound(
        Frames.begin(), Frames.end(), position,
        [](const TChunkFrame& f, int64_t p) { return f.FirstPos + f.PosCount - 1 < p; });
    if (it == Frames.end() || position < 0) throw EDuovexError("Chunk error 3");
    SwitchToChunk(static_cast<int>(it - Frames.begin()));
  }
  return Buffer.get() + (position - FirstPos);
}

int64_t TStreamCache::ReadNextLine() {
  if (!Stream) return -1;
  while (Frames.empty() || ReadPos > Frames.back().FirstPos + Frames.back().PosCount - 1) {
    if (AtEnd) return -1;
    LoadNextChunk();
  }
  int64_t result = ReadPos;
  const int64_t length = LineLength(LinePtr(result));
  ReadPos = result + length + 1;
  if (ReadPos <= LastPos && Term2 != 0 && Buffer[static_cast<size_t>(ReadPos - FirstPos)] == Term2)
    ++ReadPos;
  return result;
}

std::string_view TStreamCache::Line(int64_t position) {
  const char* text = LinePtr(position);
  if (!text) return {};
  return {text, static_cast<size_t>(LineLength(text))};
}

int32_t TStreamCache::LineLength(const char* text) const {
  // The buffer that holds text: a line handed out before the last chunk switch may be in the
  // spare one.
  const bool spare = SpareBuffer && std::less_equal<>()(SpareBuffer.get(), text) &&
                     std::less<>()(text, SpareBuffer.get() + SpareCapacity);
  const char* base = spare ? SpareBuffer.get() : Buffer.get();
  const std::vector<uint64_t>& own = spare ? SpareTextNuls : TextNuls;
  const auto start = static_cast<int32_t>(text - base);
  return LineEnd(base, own, start) - start;
}

}  // namespace duovex
