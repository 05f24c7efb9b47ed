/*
 * Turns line numbers into positions through the stream cache, and keeps the aligned rows as runs
 * in blocks. A run stores only its first row, so it ends where the next run begins, or at Count
 * for the last one. Lookups leave Cursor at the run they found, and edits reset it because they
 * move runs.
 */
#include "text/LineHandles.h"

#include <climits>
#include <new>

#include "platform/Error.h"

namespace duovex {

// ToLine has to succeed first, as CurrentLinePosition answers from the current chunk.
int64_t TLineHandles::HandleElsewhere(int n) {
  if (n < 0) return -1;
  if (n >= Cache->LinesRead) Cache->ReadUpTo(n);
  if (!Cache->ToLine(n)) return -1;
  return Cache->CurrentLinePosition(n);
}

void TLineControl::Clear() {
  Blocks.clear();
  Count = 0;
  Cursor = {};
}

void TLineControl::OutOfBounds() {
  throw EDuovexError("Line out of bounds");
}

void TLineControl::AddRun(const TSyncRow& row, int count) {
  if (count <= 0) return;
  // Row numbers are 32-bit, as line numbers are.
  if (count > INT32_MAX - Count) throw std::bad_alloc();
  if (!Blocks.empty() && Blocks.back().back().At(Count) == row) {
    Count += count;
    return;
  }
  if (Blocks.empty() || Blocks.back().size() >= BlockRuns) Blocks.emplace_back();
  Blocks.back().push_back({Count, row});
  Count += count;
}

// Needs 0 <= index < Count: the first run starts at row 0, so both steps back land on a run.
const TLineControl::TRun& TLineControl::Search(int index) const {
  auto block =
      std::upper_bound(Blocks.begin(), Blocks.end(), index,
                       [](int i, const std::vector<TRun>& runs) { return i < runs.front().First; });
  --block;
  auto run = std::upper_bound(block->begin(), block->end(), index,
                              [](int i, const TRun& r) { return i < r.First; });
  --run;
  Cursor = {static_cast<size_t>(block - Blocks.begin()), static_cast<size_t>(run - block->begin())};
  return *run;
}

// The row's run is cut around it; a row at either end of its run may instead join the run beside
// it, and runs that come to continue each other are joined, so marking rows one after another
// costs no run a row.
void TLineControl::Put(int index, const TSyncRow& row) {
  if (index < 0 || index > Count - 1) OutOfBounds();
  // A copy, since the edits below overwrite or move the stored run; Cursor, as Find left it, gives
  // its place.
  const TRun run = Find(index);
  const TPlace at = Cursor;
  Cursor = {};
  if (run.At(index) == row) return;
  std::vector<TRun>& runs = Blocks[at.Block];
  const int end = EndOf(at);
  // Putting row 14 into a run of rows 10..19 gives pieces starting at 10, 14 and 15.
  TRun pieces[3];
  size_t count = 0;
  if (index > run.First) pieces[count++] = run;
  bool alone = true;
  // No piece is needed here: the run before stretches over the row once the next run starts at
  // index + 1.
  if (index == run.First && at.Run > 0 && runs[at.Run - 1].At(index) == row) alone = false;
  if (alone && index + 1 == end && at.Run + 1 < runs.size() && runs[at.Run + 1].At(index) == row) {
    runs[at.Run + 1] = {index, row};
    alone = false;
  }
  if (alone) pieces[count++] = {index, row};
  if (index + 1 < end) pieces[count++] = {index + 1, run.At(index + 1)};
  runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(at.Run));
  runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at.Run), pieces, pieces + count);
  // Runs beside the new ones that continue each other become one.
  const size_t from = at.Run > 0 ? at.Run - 1 : 0;
  // Goes downwards so that an erase shifts only runs already looked at.
  for (size_t i = std::min(at.Run + count, runs.size() - 1); i > from && !runs.empty(); --i)
    if (i < runs.size() && runs[i - 1].At(runs[i].First) == runs[i].Row)
      runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
  if (runs.empty()) {
    Blocks.erase(Blocks.begin() + static_cast<std::ptrdiff_t>(at.Block));
  } else if (runs.size() > BlockRuns) {
    // 4097 runs split into 2048 that stay and 2049 that move to a new block right after.
    const auto half = static_cast<std::ptrdiff_t>(runs.size() / 2);
    std::vector<TRun> tail(runs.begin() + half, runs.end());
    runs.resize(static_cast<size_t>(half));
    Blocks.insert(Blocks.begin() + static_cast<std::ptrdiff_t>(at.Block) + 1, std::move(tail));
  }
}

void TLineControl::Truncate(int last) {
  if (last + 1 >= Count) return;
  Count = last < -1 ? 0 : last + 1;
  Cursor = {};
  // A run that straddles the new end needs no change, as Count now ends it.
  while (!Blocks.empty() && Blocks.back().back().First >= Count) {
    Blocks.back().pop_back();
    if (Blocks.back().empty()) Blocks.pop_back();
  }
}

size_t TLineControl::RunCount() const {
  size_t runs = 0;
  for (const std::vector<TRun>& block : Blocks) runs += block.size();
  return runs;
}

}  // namespace duovex
