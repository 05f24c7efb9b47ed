/*
 * Tries the whole line as strict UTF-8 and, at the first invalid sequence, falls back to taking
 * each byte as one character.
 */
#include "text/DecodedLine.h"

namespace duovex {

namespace {

// The UTF-8 characters of bytes (the first max of them), or false at the first invalid sequence.
bool DecodeUtf8(const unsigned char* p, size_t n, size_t max, std::u32string& out) {
  size_t i = 0;
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) i = 3;
  while (i < n) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      if (out.size() < max) out.push_back(b);
      ++i;
      continue;
    }
    int more;
    char32_t c, least;
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1, c = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2, c = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3, c = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // i + more is the index of the last byte needed: with n 3, a three-byte lead at 0 gives 2 and
    // passes, at 1 gives 3 and fails.
    if (i + size_t(more) >= n) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const unsigned char t = p[i + size_t(k)];
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    // The lead byte alone lets some overlong forms through: E0 80 80 decodes to 0, below its least
    // of 0x800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (out.size() < max) out.push_back(c);
    i += size_t(more) + 1;
  }
  return true;
}

}  // namespace

TDecodedLine DecodeLine(std::string_view text, size_t maxChars) {
  TDecodedLine line;
  const size_t n = text.size();
  if (n == 0) return line;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  if (DecodeUtf8(bytes, n, maxChars, line.Chars)) return line;
  line.Latin1 = true;
  // Drops the characters stored before the failure; a byte order mark skipped there now counts as
  // three ordinary bytes.
  line.Chars.clear();
  const size_t kept = n < maxChars ? n : maxChars;
  line.Chars.reserve(kept);
  for (size_t i = 0; i < kept; ++i) line.Chars.push_back(bytes[i]);
  return line;
}

}  // namespace duovex
