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

// Index of the first byte below 27 in b[i..count), or count. Every byte that splitting must look
// at (CR, LF, NUL, Ctrl-Z) is one.
int32_t NextBelow27(const char* b, int32_t i, int32_t count) {
#ifdef __SSE2__
  const __m128i limit = _mm_set1_epi8(26);
  for (; i + 16 <= count; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, limit), x));
    if (mask) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; i < count; ++i)
    if (static_cast<unsigned char>(b[i]) < 27) return i;
  return count;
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
    if (!SpareBuffer) SpareBuffer.reset(new char[BufferSize]());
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
  const bool flexible = Flexible();
  const char term1 = Term1, term2 = Term2;
  const int32_t count = frame.ByteCount;
  const bool deferLast = term2 != 0 && count == ChunkSize;
  // Bytes that need a look; all others are skipped at once.
  bool special[256] = {};
  // term1 and term2 are CR or LF, so every special byte is below 27.
  special[static_cast<unsigned char>(term1)] = true;
  if (term2 != 0 && flexible) special[static_cast<unsigned char>(term2)] = true;
  special[0] = true;
  special[static_cast<unsigned char>(CtrlZ)] = true;
  int32_t lastBreak = -1;
  int32_t last = count - 1;
  bool atEnd = AtEnd;
  for (int32_t i = 0; i < count; ++i) {
    i = NextBelow27(b, i, count);
    if (i >= count) break;
    const char c = b[i];
    if (!special[static_cast<unsigned char>(c)]) continue;
    if (c == term1 && !(deferLast && i == count - 1)) {
      b[i] = 0;
      lastBreak = i;
      if (term2 != 0 && i + 1 < count && b[i + 1] == term2) {
        ++i;
        lastBreak = i;
      }
    } else if (c == term2 && term2 != 0 && flexible) {
      b[i] = 0;
      lastBreak = i;
    } else if (c == 0) {
      b[i] = term1;
    } else if (c == CtrlZ) {
      last = i - 1;
      atEnd = true;
      break;
    }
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

const char* TStreamCache::LinePtr(int32_t position) {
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

}  // namespace duovex
