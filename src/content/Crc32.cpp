#include "content/Crc32.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>

#include <cstdint>
#endif

#include <mutex>

namespace duovex {

namespace {

// Slice[k][i]: the register after byte i followed by k zero bytes, for eight bytes per step.
uint32_t Slice[8][256];
std::once_flag TablesBuilt;

void BuildTables() {
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ CrcPolynomial : r << 1;
    Slice[0][i] = r;
  }
  for (int k = 1; k < 8; ++k)
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t prev = Slice[k - 1][i];
      Slice[k][i] = (prev << 8) ^ Slice[0][prev >> 24];
    }
}

void EnsureTables() {
  std::call_once(TablesBuilt, BuildTables);
}

inline uint32_t Load32BigEndian(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t Bytewise(uint32_t crc, const uint8_t* p, size_t n) {
  const uint32_t* t = Slice[0];
  while (n--) crc = (crc << 8) ^ t[(crc >> 24) ^ *p++];
  return crc;
}

uint32_t SliceBy8(uint32_t crc, const uint8_t* p, size_t n) {
  while (n >= 8) {
    uint32_t a = crc ^ Load32BigEndian(p);
    crc = Slice[7][a >> 24] ^ Slice[6][(a >> 16) & 0xFF] ^ Slice[5][(a >> 8) & 0xFF] ^
          Slice[4][a & 0xFF] ^ Slice[3][p[4]] ^ Slice[2][p[5]] ^ Slice[1][p[6]] ^ Slice[0][p[7]];
    p += 8;
    n -= 8;
  }
  return Bytewise(crc, p, n);
}

#if defined(__x86_64__)

// x^n mod P, the folding constants.
uint64_t PowerOfXModP(int n) {
  uint64_t r = 1;
  for (int i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x100000000ull) r ^= 0x100000000ull | CrcPolynomial;
  }
  return r;
}

struct TFoldConstants {
  __m128i By512, By128, By384, By256;
};

// Each pair holds x^(d+64) mod P in the high and x^d mod P in the low half: folding a 128-bit
// lane X = Xh*x^64 + Xl forward by d bits gives Xh*(x^(d+64) mod P) + Xl*(x^d mod P), a 96-bit
// value congruent to X*x^d.
const TFoldConstants& Constants() {
  static const TFoldConstants k = [] {
    auto pair = [](int d) {
      return _mm_set_epi64x(static_cast<long long>(PowerOfXModP(d + 64)),
                            static_cast<long long>(PowerOfXModP(d)));
    };
    return TFoldConstants{pair(512), pair(128), pair(384), pair(256)};
  }();
  return k;
}

__attribute__((target("pclmul,ssse3,sse4.1"))) inline __m128i Fold(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00));
}

// The lane as a 128-bit polynomial: first byte in memory is the most significant.
__attribute__((target("pclmul,ssse3,sse4.1"))) inline __m128i LoadReversed(const uint8_t* p) {
  const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), reverse);
}

// Folds four lanes of 16 bytes over the data, 64 bytes a step, then one lane, and hands the
// congruent 16-byte remainder and the tail to the table. Needs at least 64 bytes.
__attribute__((target("pclmul,ssse3,sse4.1"))) uint32_t Clmul(uint32_t crc, const uint8_t* p,
                                                              size_t n) {
  const TFoldConstants& k = Constants();
  __m128i x0 = LoadReversed(p), x1 = LoadReversed(p + 16);
  __m128i x2 = LoadReversed(p + 32), x3 = LoadReversed(p + 48);
  x0 = _mm_xor_si128(x0, _mm_set_epi32(static_cast<int>(crc), 0, 0, 0));
  p += 64;
  n -= 64;
  while (n >= 64) {
    x0 = _mm_xor_si128(Fold(x0, k.By512), LoadReversed(p));
    x1 = _mm_xor_si128(Fold(x1, k.By512), LoadReversed(p + 16));
    x2 = _mm_xor_si128(Fold(x2, k.By512), LoadReversed(p + 32));
    x3 = _mm_xor_si128(Fold(x3, k.By512), LoadReversed(p + 48));
    p += 64;
    n -= 64;
  }
  __m128i x = _mm_xor_si128(_mm_xor_si128(Fold(x0, k.By384), Fold(x1, k.By256)),
                            _mm_xor_si128(Fold(x2, k.By128), x3));
  while (n >= 16) {
    x = _mm_xor_si128(Fold(x, k.By128), LoadReversed(p));
    p += 16;
    n -= 16;
  }
  uint8_t rest[16];
  _mm_storeu_si128(
      reinterpret_cast<__m128i*>(rest),
      _mm_shuffle_epi8(x, _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)));
  return SliceBy8(SliceBy8(0, rest, 16), p, n);
}

// Asked of the processor on first use: the compiler's own feature check brings a constructor that
// runs at every start, in every mode.
bool HasClmul() {
  static const bool has = [] {
    unsigned a, b, c, d;
    return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_PCLMUL) != 0 && (c & bit_SSE4_1) != 0;
  }();
  return has;
}

#endif

}  // namespace

void BuildCrcTable() {
  EnsureTables();
}

const uint32_t* CrcTable() {
  EnsureTables();
  return Slice[0];
}

uint32_t UpdateCrc(uint32_t crc, const void* data, size_t length) {
  EnsureTables();
  const auto* p = static_cast<const uint8_t*>(data);
#if defined(__x86_64__)
  if (length >= 256 && HasClmul()) return Clmul(crc, p, length);
#endif
  return SliceBy8(crc, p, length);
}

uint32_t UpdateCrcBytewise(uint32_t crc, const void* data, size_t length) {
  EnsureTables();
  return Bytewise(crc, static_cast<const uint8_t*>(data), length);
}

}  // namespace duovex
