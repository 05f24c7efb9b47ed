/*
 * Checks and reads the header, then expands the data in a decoder that keeps its whole state
 * between Feed calls. Literals and copied bytes alike go through Emit, which appends to the
 * output, records the byte in the window and enforces the length limit.
 */
#include "platform/SzddDecoder.h"

#include <cstring>

namespace duovex {

namespace {
constexpr unsigned char Signature[SzddSignatureSize] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr unsigned WindowMask = 4095;
}  // namespace

bool HasSzddSignature(std::string_view bytes) {
  return bytes.size() >= SzddSignatureSize &&
         std::memcmp(bytes.data(), Signature, SzddSignatureSize) == 0;
}

bool ParseSzddHeader(std::string_view bytes, TSzddHeader& header) {
  if (bytes.size() < SzddHeaderSize || !HasSzddSignature(bytes) || bytes[8] != 'A') return false;
  auto byte = [&](std::size_t i) {
    // Through unsigned char first, or a byte from 0x80 up could be sign-extended and spoil the
    // length.
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i]));
  };
  header.MissingChar = bytes[9];
  header.ExpandedLength = byte(10) | byte(11) << 8 | byte(12) << 16 | byte(13) << 24;
  return true;
}

TSzddDecoder::TSzddDecoder(uint32_t expandedLength) : ExpandedLength(expandedLength) {
  Window.fill(' ');
}

bool TSzddDecoder::Emit(unsigned char c, std::string& out) {
  if (Written == ExpandedLength) return false;
  out.push_back(static_cast<char>(c));
  Window[Pos] = c;
  Pos = (Pos + 1) & WindowMask;
  ++Written;
  return true;
}

bool TSzddDecoder::Feed(std::string_view input, std::string& out) {
  for (char ch : input) {
    auto b = static_cast<unsigned char>(ch);
    if (ControlBits == 0) {
      Control = b;
      ControlBits = 8;
      continue;
    }
    if (Control & 1) {
      if (!Emit(b, out)) return false;
    } else if (!HaveLow) {
      Low = b;
      HaveLow = true;
      // The control bit is not used up yet; the second byte, perhaps from the next Feed, completes
      // the token.
      continue;
    } else {
      // Bytes 0xF0 and 0xF3 give position 0xFF0 (4080) and length 6.
      unsigned from = Low | (b & 0xF0u) << 4;
      unsigned length = (b & 0x0Fu) + 3;
      for (unsigned i = 0; i < length; ++i) {
        // One byte at a time, since a copy may read bytes it has just written.
        if (!Emit(Window[(from + i) & WindowMask], out)) return false;
      }
      HaveLow = false;
    }
    Control >>= 1;
    --ControlBits;
  }
  return true;
}

bool TSzddDecoder::Complete() const {
  return !HaveLow && Written == ExpandedLength;
}

}  // namespace duovex
