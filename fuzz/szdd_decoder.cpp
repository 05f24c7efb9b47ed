// Feeds arbitrary bytes to the compressed-file decoder, whole and in small pieces: it must never
// read or write out of bounds, and both ways must decode alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SzddDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  duovex::TSzddHeader header;
  uint32_t length = 100000;
  if (duovex::ParseSzddHeader(bytes, header)) {
    length = header.ExpandedLength % 1000000;
    bytes.remove_prefix(duovex::SzddHeaderSize);
  }
  duovex::TSzddDecoder whole(length), pieces(length);
  std::string a, b;
  bool okWhole = whole.Feed(bytes, a);
  bool okPieces = true;
  for (size_t i = 0; i < bytes.size() && okPieces; i += 3)
    okPieces = pieces.Feed(bytes.substr(i, 3), b);
  if (okWhole != okPieces || a != b || whole.Complete() != pieces.Complete()) __builtin_trap();
  return 0;
}
