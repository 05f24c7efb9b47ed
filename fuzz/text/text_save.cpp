// Two texts from one input, loaded with a small chunk size and under either termination mode: a
// save without edits gives back the bytes loaded, the lines are those of a whole-file split, and
// copying one line across gives the other side's text with the terminator of the line it
// replaces.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../../tests/support/SaveSplice.h"
#include "text/SideWriter.h"
#include "text/TextComparison.h"

namespace {

using TLines = std::vector<std::pair<std::string, std::string>>;

struct TLoaded {
  TLoaded(const std::string& left, const std::string& right, bool flexible, int32_t chunkSize)
      : Left(left), Right(right) {
    Comparison.Rules.SetFlexibleTermination(flexible);
    Comparison.LeftCache.ChunkSize = Comparison.RightCache.ChunkSize = chunkSize;
    Comparison.AttachLeft(&Left);
    Comparison.AttachRight(&Right);
    if (Comparison.Synchronize() != 0) std::abort();
  }
  std::string Save(duovex::TSide side) {
    duovex::TMemoryStream out;
    if (duovex::WriteEditedSide(Comparison, side, out) != 0) std::abort();
    return out.Data;
  }
  // (text, terminator) of each line, the pieces of a line longer than a chunk joined.
  TLines Lines(duovex::TSide side) {
    const std::string& data = side == duovex::sdLeft ? Left.Data : Right.Data;
    TLines out;
    bool joining = false;
    for (int n = 0; n < (side == duovex::sdLeft ? Comparison.LeftCount : Comparison.RightCount);
         ++n) {
      const auto b = Comparison.LineBytes(side, n);
      std::string text = data.substr(size_t(b.Start), size_t(b.ContentEnd - b.Start));
      std::string term = data.substr(size_t(b.ContentEnd), size_t(b.End - b.ContentEnd));
      const bool piece = term.empty() && !b.Last;
      if (joining)
        out.back() = {out.back().first + text, term};
      else
        out.emplace_back(std::move(text), std::move(term));
      joining = piece;
    }
    return out;
  }
  duovex::TMemoryStream Left, Right;
  duovex::TTextComparison Comparison;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool flexible = data[0] & 1;
  const int32_t chunkSize = 16 + (data[0] >> 1);
  const int pick = data[1];
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t split = rest.find("\xFF\xFE");
  const std::string left = rest.substr(0, split);
  const std::string right = split == std::string::npos ? "" : rest.substr(split + 2);

  TLoaded small(left, right, flexible, chunkSize);
  TLoaded whole(left, right, flexible, static_cast<int32_t>(rest.size() + 16));
  if (small.Save(duovex::sdLeft) != left || small.Save(duovex::sdRight) != right) std::abort();
  if (small.Lines(duovex::sdLeft) != whole.Lines(duovex::sdLeft) ||
      small.Lines(duovex::sdRight) != whole.Lines(duovex::sdRight))
    std::abort();

  std::vector<int> paired;
  for (int r = 0; r < small.Comparison.RowCount(); ++r)
    if (small.Comparison.LeftLineNumber(r) && small.Comparison.RightLineNumber(r))
      paired.push_back(r);
  if (paired.empty()) return 0;
  const int row = paired[size_t(pick) % paired.size()];
  const auto to =
      small.Comparison.LineBytes(duovex::sdLeft, small.Comparison.LeftLineNumber(row) - 1);
  const auto from =
      small.Comparison.LineBytes(duovex::sdRight, small.Comparison.RightLineNumber(row) - 1);
  const std::string expected = duovex::test::ExpectedSplice(left, right, to, from);
  small.Comparison.SetRowMark(row, duovex::rmCopyLeft);
  if (small.Save(duovex::sdLeft) != expected) std::abort();
  return 0;
}
