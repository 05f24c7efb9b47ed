// Two texts from one input, aligned under rules taken from its first bytes; every alignment must
// place each line once and in order, and linking and saving must stay within the rows.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Error.h"
#include "platform/Platform.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"

namespace {

class TSilent : public duovex::TMessageService {
 public:
  int Ask(duovex::TMessage&) override { return duovex::mrOk; }
};

void CheckRows(duovex::TTextComparison& c, bool complete) {
  int left = 0, right = 0;
  for (int r = 0; r < c.RowCount(); ++r) {
    int l = c.LeftLineNumber(r), rr = c.RightLineNumber(r);
    if (!l && !rr) std::abort();
    if (l && l != ++left) std::abort();
    if (rr && rr != ++right) std::abort();
  }
  if (complete && (left != c.LeftCount || right != c.RightCount)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TSilent silent;
  duovex::Platform().Messages = &silent;
  if (size < 12) return 0;
  duovex::TTextComparison c;
  uint32_t words[3];
  std::memcpy(words, data, 12);
  c.Rules.SyncSettings = words[0] & 0x00FF0F01;  // skew up to 255 keeps each run short
  c.Rules.MinorFlags = words[1];
  c.Rules.Options = words[2] & 1;
  c.Rules.TabStop = static_cast<int16_t>(words[2] >> 16);
  c.Rules.CommentToken = std::string(1, static_cast<char>(words[2] >> 8));
  if (words[2] & 2) c.Rules.Weights.push_back({"a", static_cast<int32_t>(words[2] >> 24) - 128});
  std::string rest(reinterpret_cast<const char*>(data) + 12, size - 12);
  size_t split = rest.find("\xFF\xFE");
  std::string leftText = rest.substr(0, split);
  std::string rightText = split == std::string::npos ? "" : rest.substr(split + 2);
  duovex::TMemoryStream left(leftText), right(rightText);
  c.AttachLeft(&left);
  c.AttachRight((words[2] & 4) ? nullptr : &right);
  try {
    int result = c.Synchronize();
    CheckRows(c, result == 0);
    for (const duovex::TSide side : duovex::BothSides) {
      duovex::TMemoryStream out;
      duovex::WriteEditedSide(c, side, out);
    }
    if (result == 0 && c.RowCount() > 2) {
      int a = static_cast<int>(words[0] >> 24) % c.RowCount(),
          b = static_cast<int>(words[1] >> 24) % c.RowCount();
      if (c.LeftLineNumber(a) && c.RightLineNumber(b) && c.LinkLines(a, b) == 0) CheckRows(c, true);
    }
  } catch (const duovex::EDuovexError&) {
    std::abort();  // the store never fails on an unchanged stream
  }
  return 0;
}
