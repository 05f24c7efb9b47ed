/*
 * Turns a byte string into a complete compressed file held in memory. SzddCompress puts the output
 * of SzddHeaderBytes first and then writes groups of one control byte and up to eight items, each
 * a literal byte or a two-byte match. SzddHeaderBytes can also be called alone, for a header with
 * a chosen length, method or missing letter.
 */
#pragma once
// Builds compressed ("SZDD") fixtures from bytes: a small greedy LZSS encoder over the same
// 4096-byte blank-filled window the decoder uses.
#include <array>
#include <cstdint>
#include <string>

namespace duovex::test {

inline std::string SzddHeaderBytes(uint32_t length, char missing = 'T', char method = 'A') {
  std::string h = "SZDD\x88\xF0\x27\x33";
  h += method;
  h += missing;
  // The length goes out low byte first: 0x1234 becomes 34 12 00 00.
  for (int i = 0; i < 4; ++i) h += static_cast<char>(length >> (8 * i) & 0xFF);
  return h;
}

inline std::string SzddCompress(const std::string& data) {
  std::array<unsigned char, 4096> window;
  window.fill(' ');
  // Matches name absolute window positions, so encoder and decoder must both start writing at
  // 4080.
  unsigned pos = 4096 - 16;
  std::string out = SzddHeaderBytes(static_cast<uint32_t>(data.size()));
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t controlAt = out.size();
    out += '\0';
    unsigned char control = 0;
    for (int bit = 0; bit < 8 && i < data.size(); ++bit) {
      // Longest match (3..18 bytes), newest window positions first; a match may overlap the
      // bytes it writes itself.
      unsigned bestStart = 0, bestLength = 0;
      for (unsigned back = 1; back <= 4096 && bestLength < 18; ++back) {
        unsigned start = (pos - back) & 4095;
        unsigned length = 0;
        while (length < 18 && i + length < data.size()) {
          unsigned from = (start + length) & 4095;
          // An offset below length points at a byte this match has itself produced, which the
          // window does not hold yet, so it is read from data.
          unsigned offset = (from - pos) & 4095;
          unsigned char c =
              offset < length ? static_cast<unsigned char>(data[i + offset]) : window[from];
          if (c != static_cast<unsigned char>(data[i + length])) break;
          ++length;
        }
        if (length > bestLength) bestStart = start, bestLength = length;
      }
      unsigned take = bestLength >= 3 ? bestLength : 1;
      if (bestLength >= 3) {
        out += static_cast<char>(bestStart & 0xFF);
        // The high nibble holds the start's top four bits, the low one the length less 3: start
        // 0xFF0 with length 5 gives F0 F2.
        out += static_cast<char>((bestStart >> 4 & 0xF0) | (bestLength - 3));
      } else {
        // A set bit marks a literal, lowest bit first.
        control |= 1u << bit;
        out += data[i];
      }
      for (unsigned k = 0; k < take; ++k, ++i) {
        window[pos] = static_cast<unsigned char>(data[i]);
        pos = (pos + 1) & 4095;
      }
    }
    out[controlAt] = static_cast<char>(control);
  }
  return out;
}

}  // namespace duovex::test
