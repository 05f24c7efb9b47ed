// Any bytes through detection and decoding: what decodes encodes back to the same bytes, and the
// change spans of two decoded lines lie inside them, in order and apart.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/ChangeSpans.h"
#include "text/DecodedLine.h"
#include "text/TextEncoding.h"

namespace {

void CheckSpans(const std::vector<duovex::TChangeSpan>& spans, size_t length) {
  int last = 0;
  for (const duovex::TChangeSpan& span : spans) {
    if (span.First < last || span.First >= span.Last || static_cast<size_t>(span.Last) > length)
      std::abort();
    last = span.Last;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  duovex::TTextEncoding encoding = duovex::DetectEncoding(bytes);
  std::string text, error;
  if (duovex::DecodeText(bytes, encoding, text, error)) {
    std::string back;
    int badLine = 0;
    if (!duovex::EncodeText(text, encoding, back, badLine) || back != bytes) std::abort();
  }
  // The first two lines of the text (or of the bytes) against each other.
  const std::string& lines = text.empty() ? bytes : text;
  const size_t split = lines.find('\n');
  const std::string left = lines.substr(0, split);
  const std::string right = split == std::string::npos ? "" : lines.substr(split + 1, 200);
  const std::u32string l = duovex::DecodeLine(left).Chars;
  const std::u32string r = duovex::DecodeLine(right).Chars;
  duovex::TColumnRules rules;
  rules.TabStop = 4;
  const duovex::TLineChanges changes = duovex::ChangeSpans(l, r, rules, size % 2 == 0);
  CheckSpans(changes.Left, l.size());
  CheckSpans(changes.Right, r.size());
  return 0;
}
