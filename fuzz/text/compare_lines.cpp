// CompareLines under random rules on two lines from one input; the kinds and weights must be
// consistent, and the line keys must never reject a pair the rules accept.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/LineCompare.h"
#include "text/LineKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16) return 0;
  duovex::TRulesObject rules;
  uint32_t words[4];
  std::memcpy(words, data, 16);
  rules.MinorFlags = words[0];
  rules.Columns = words[1];
  rules.TabStop = static_cast<int16_t>(words[2]);
  size_t tokenLength = (words[2] >> 16) % 5;
  std::string rest(reinterpret_cast<const char*>(data) + 16, size - 16);
  rules.CommentToken = rest.substr(0, tokenLength);
  rest.erase(0, std::min(tokenLength, rest.size()));
  // A line feed ends a line of an LF text, so the lines hold none; NULs are bytes like any other.
  size_t split = rest.find('\n');
  std::string left = rest.substr(0, split);
  std::string right = split == std::string::npos ? "" : rest.substr(split + 1);
  right = right.substr(0, right.find('\n'));
  int weight = -1;
  duovex::TSyncKind kind = duovex::CompareLineTexts(rules, left, right, weight);
  if (kind > duovex::skDifferent) std::abort();
  if ((kind == duovex::skDifferent) != (weight == 0)) std::abort();
  if (left == right && kind != duovex::skMatch) std::abort();
  // The keys never reject a pair the comparison accepts.
  if (kind != duovex::skDifferent) {
    const duovex::TKeyStyle style = duovex::KeyStyleOf(rules);
    const duovex::TKeyMode mode = duovex::KeyModeOf(rules);
    const duovex::TLineKey l = duovex::ComputeLineKey(left, style);
    const duovex::TLineKey r = duovex::ComputeLineKey(right, style);
    if (!duovex::KeysMayMatch(l, r, mode)) std::abort();
    // Nor do the buckets: a line that may match another is wild or in its bucket.
    if (mode != duovex::kmNone && !duovex::KeyIsWild(l, mode) && !duovex::KeyIsWild(r, mode) &&
        duovex::KeyBucket(l, mode) != duovex::KeyBucket(r, mode))
      std::abort();
  }
  return 0;
}
