#pragma once
// The compressed-file format of the old MS-DOS COMPRESS tool ("SZDD"): a 14-byte header, then
// LZSS data. Each control byte gives eight tokens, lowest bit first: a 1 bit is one literal byte,
// a 0 bit a back-reference of two bytes (12-bit window position, 4-bit length less 3) into a
// 4096-byte window that starts filled with blanks and is written from position 4096 - 16.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace duovex {

inline constexpr std::size_t SzddSignatureSize = 8;
inline constexpr std::size_t SzddHeaderSize = 14;

// Whether bytes begin with the eight signature bytes "SZDD" 0x88 0xF0 0x27 0x33.
bool HasSzddSignature(std::string_view bytes);

struct TSzddHeader {
  char MissingChar = 0;         // the last character of the original name, which the name lost
  uint32_t ExpandedLength = 0;  // length of the original file
};

// Reads the header at the start of bytes; false unless it holds the signature and method 'A'.
bool ParseSzddHeader(std::string_view bytes, TSzddHeader& header);

// Decodes the data that follows the header, block by block; a token may straddle two blocks.
// Never writes more than the header's expanded length: data that would is damaged.
class TSzddDecoder {
 public:
  explicit TSzddDecoder(uint32_t expandedLength);
  // Appends the output of input to out. False when the data is damaged.
  bool Feed(std::string_view input, std::string& out);
  // Whether the data ended at a token boundary with exactly the expanded length written.
  bool Complete() const;

 private:
  bool Emit(unsigned char c, std::string& out);

  std::array<unsigned char, 4096> Window;
  unsigned Pos = 4096 - 16;
  unsigned Control = 0;
  int ControlBits = 0;   // tokens left under the current control byte
  bool HaveLow = false;  // first byte of a back-reference read, second pending
  unsigned char Low = 0;
  uint64_t Written = 0;
  uint32_t ExpandedLength;
};

}  // namespace duovex
