#include "text/StreamCache.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/Error.h"

namespace duovex {

namespace {

constexpr char CR = 13, LF = 10, CtrlZ = 26;

// Index of the first NUL in b[i..end], or end + 1.
int32_t FindNul(const char* b, int32_t i, int32_t end) {
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  for (; i + 15 <= end; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(x, zero));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; i <= end; ++i)
    if (b[i] == 0) return i;
  return end + 1;
}

}  // namespace

TStreamCache::TStreamCache() : Buffer(new char[BufferSize]()) {}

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
  DetectedTerm1 = Term1 = CR;
  DetectedTerm2 = Term2 = LF;
  AtEnd = stream == nullptr;
}

// The first CR or LF of the first chunk decides the side's terminator: CR, CR LF, LF or LF CR.
void TStreamCache::DetectTerminator(int32_t count) {
  const char* b = Buffer.get();
  for (int32_t i = 0; i < count; ++i) {
    if (b[i] != CR && b[i] != LF) continue;
    DetectedTerm1 = b[i];
    char pair = b[i] == CR ? LF : CR;
    DetectedTerm2 = (i + 1 < count && b[i + 1] == pair) ? pair : 0;
    return;
  }
}

void TStreamCache::LoadNextChunk() {
  if (CurrentIndex != -1) {
    if (!SpareBuffer) SpareBuffer = std::make_unique<char[]>(BufferSize);
    PreviousIndex = CurrentIndex;
    std::swap(Buffer, SpareBuffer);
  }
  TChunkFrame frame;
  frame.FileOffset = TotalRead;
  Stream->Seek(TotalRead);
  int64_t got = Stream->Read(Buffer.get(), ChunkSize);
  frame.ByteCount = static_cast<int32_t>(std::clamp<int64_t>(got, 0, ChunkSize));
  AtEnd = frame.ByteCount < ChunkSize;
  if (Frames.empty()) DetectTerminator(frame.ByteCount);
  if (Flexible()) {
    Term1 = CR;
    Term2 = LF;
  } else {
    Term1 = DetectedTerm1;
    Term2 = DetectedTerm2;
  }
  SplitLines(frame);
  TotalRead += frame.ByteCount;
  if (!Frames.empty()) frame.FirstPos = Frames.back().FirstPos + Frames.back().PosCount;
  Frames.push_back(frame);
  CurrentIndex = static_cast<int32_t>(Frames.size()) - 1;
  FirstPos = frame.FirstPos;
  LastPos = frame.FirstPos + frame.PosCount - 1;
}

// Splits Buffer[0..ByteCount) into lines in place. A Term1 that is the last byte of a full chunk
// is kept for the next chunk when the terminator has two characters, so that a pair split across
// chunks is still one terminator; at the end of the text it ends its line like any other. The
// decision depends on ByteCount alone, so a re-read chunk splits exactly as it did the first time.
void TStreamCache::SplitLines(TChunkFrame& frame) {
  char* b = Buffer.get();
  const char term1 = Term1, term2 = Term2;
  const bool breakOnTerm2 = term2 != 0 && Flexible();
  const int32_t count = frame.ByteCount;
  const bool deferLast = term2 != 0 && count == ChunkSize;
  int32_t lastBreak = -1;
  int32_t last = count - 1;
  bool atEnd = AtEnd;
  int32_t next = 0;  // the byte after a pair's second character: earlier bytes are done
  // Only Term1, Term2 where it breaks lines, NUL and Ctrl-Z need a look; false: the text ends.
  auto visit = [&](int32_t i) {
    if (i < next) return true;
    const char c = b[i];
    if (c == term1 && !(deferLast && i == count - 1)) {
      b[i] = 0;
      lastBreak = i;
      if (term2 != 0 && i + 1 < count && b[i + 1] == term2) {
        lastBreak = i + 1;
        next = i + 2;
      }
    } else if (breakOnTerm2 && c == term2) {
      b[i] = 0;
      lastBreak = i;
    } else if (c == 0) {
      b[i] = term1;
    } else if (c == CtrlZ) {
      last = i - 1;
      atEnd = true;
      return false;
    }
    return true;
  };
  bool stopped = false;
  int32_t i = 0;
#ifdef __SSE2__
  // 64 bytes at a time: with lines of a few dozen characters most blocks hold a break, so the
  // branches stay predictable.
  const __m128i t1 = _mm_set1_epi8(term1), t2 = _mm_set1_epi8(breakOnTerm2 ? term2 : 0);
  const __m128i nul = _mm_setzero_si128(), ctrlZ = _mm_set1_epi8(CtrlZ);
  auto hits = [&](int32_t at) -> uint64_t {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, t1), _mm_cmpeq_epi8(x, t2)),
                               _mm_or_si128(_mm_cmpeq_epi8(x, nul), _mm_cmpeq_epi8(x, ctrlZ)));
    return static_cast<uint32_t>(_mm_movemask_epi8(hit));
  };
  for (; i + 64 <= count && !stopped; i += 64) {
    uint64_t mask = hits(i) | hits(i + 16) << 16 | hits(i + 32) << 32 | hits(i + 48) << 48;
    for (; mask; mask &= mask - 1) {
      if (!visit(i + __builtin_ctzll(mask))) {
        stopped = true;
        break;
      }
    }
  }
#endif
  for (; i < count && !stopped; ++i) {
    const char c = b[i];
    if (c == term1 || c == 0 || c == CtrlZ || (breakOnTerm2 && c == term2)) stopped = !visit(i);
  }
  if (last >= 0 && last > lastBreak) {
    if (atEnd || lastBreak < 0) {
      b[last + 1] = 0;
      ++last;
    } else {
      last = lastBreak;
      frame.ByteCount = lastBreak + 1;
      atEnd = false;
    }
  }
  AtEnd = atEnd;
  frame.PosCount = last + 1;
}

void TStreamCache::SwitchToChunk(int index) {
  if (!SpareBuffer) throw EDuovexError("Chunk error 4");
  std::swap(Buffer, SpareBuffer);
  std::swap(CurrentIndex, PreviousIndex);
  TChunkFrame& frame = Frames[static_cast<size_t>(index)];
  if (index != CurrentIndex) {
    CurrentIndex = index;
    Stream->Seek(frame.FileOffset);
    int64_t got = Stream->Read(Buffer.get(), frame.ByteCount);
    if (got != frame.ByteCount) throw EDuovexError("Chunk Error 1");
    TChunkFrame again = frame;
    bool atEnd = AtEnd;
    SplitLines(again);
    AtEnd = atEnd;
    if (again.PosCount != frame.PosCount || again.ByteCount != frame.ByteCount)
      throw EDuovexError("Chunk error 2");
  }
  FirstPos = frame.FirstPos;
  LastPos = frame.FirstPos + frame.PosCount - 1;
}

const char* TStreamCache::LinePtrElsewhere(int32_t position) {
  if (position == -1) return nullptr;
  if (position < FirstPos || position > LastPos || CurrentIndex == -1) {
    auto it = std::lower_bound(
        Frames.begin(), Frames.end(), position,
        [](const TChunkFrame& f, int32_t p) { return f.FirstPos + f.PosCount - 1 < p; });
    if (it == Frames.end() || position < 0) throw EDuovexError("Chunk error 3");
    SwitchToChunk(static_cast<int>(it - Frames.begin()));
  }
  return Buffer.get() + (position - FirstPos);
}

int32_t TStreamCache::ReadNextLine() {
  if (!Stream) return -1;
  if (Frames.empty() || ReadPos > Frames.back().FirstPos + Frames.back().PosCount - 1) {
    if (AtEnd) return -1;
    LoadNextChunk();
    if (ReadPos > LastPos) return -1;
  }
  int32_t result = ReadPos;
  const char* text = LinePtr(result);
  // Every line ends with a NUL inside its chunk; the bound only guards the buffer.
  const char* nul =
      static_cast<const char*>(std::memchr(text, 0, static_cast<size_t>(LastPos - result + 1)));
  int32_t length = nul ? static_cast<int32_t>(nul - text) : LastPos - result;
  ReadPos = result + length + 1;
  if (ReadPos <= LastPos && Term2 != 0 && Buffer[static_cast<size_t>(ReadPos - FirstPos)] == Term2)
    ++ReadPos;
  return result;
}

int TStreamCache::ReadLines(int32_t* out, int max) {
  int n = 0;
  while (n < max) {
    // The lines of the newest chunk, when it is in Buffer, are found in one sweep.
    if (CurrentIndex >= 0 && CurrentIndex == static_cast<int32_t>(Frames.size()) - 1 &&
        ReadPos >= FirstPos && ReadPos <= LastPos) {
      const char* b = Buffer.get();
      const int32_t last = LastPos - FirstPos;
      int32_t at = ReadPos - FirstPos;
      while (n < max && at <= last) {
        out[n++] = at + FirstPos;
        // Every line ends with a NUL inside its chunk; the bound only guards the buffer.
        at = std::min(FindNul(b, at, last), last) + 1;
        if (at <= last && Term2 != 0 && b[at] == Term2) ++at;
      }
      ReadPos = at + FirstPos;
      continue;
    }
    int32_t position = ReadNextLine();
    if (position == -1) break;
    out[n++] = position;
  }
  return n;
}

}  // namespace duovex
