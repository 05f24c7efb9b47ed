#pragma once
// Value types of the binary form format.
#include <cstdint>

namespace duovex::form {

enum TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
};

// Prefix flags of an object.
constexpr uint8_t ffInherited = 1, ffChildPos = 2, ffInline = 4;
// Nesting deeper than this is taken as a damaged image.
constexpr int MaxDepth = 256;

}  // namespace duovex::form
