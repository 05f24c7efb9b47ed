// Binary form images to text and back: a damaged image fails cleanly, and a converted image's
// text converts back to an image with the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/FormConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text, image, again;
  if (duovex::FormBinaryToText(bytes, text)) {
    if (!duovex::FormTextToBinary(text, image, data[0] & 1)) std::abort();
    if (!duovex::FormBinaryToText(image, again) || again != text) std::abort();
  }
  duovex::FormTextToBinary(bytes, image, false);
  return 0;
}
