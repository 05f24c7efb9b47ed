#pragma once
// A line's bytes as the characters the viewer shows.
#include <cstddef>
#include <string>
#include <string_view>

namespace duovex {

// A line decoded for display: UTF-8, or Latin-1 when the bytes are not valid UTF-8.
struct TDecodedLine {
  std::u32string Chars;
  bool Latin1 = false;
};

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF, no cut sequence) decodes as
// such, an initial byte order mark dropped; any other text decodes byte for byte as Latin-1. Only
// the first maxChars characters are kept (the part of a long line a window can show); whether the
// line is UTF-8 is still decided on all its bytes.
TDecodedLine DecodeLine(std::string_view text, size_t maxChars = std::u32string::npos);

}  // namespace duovex
