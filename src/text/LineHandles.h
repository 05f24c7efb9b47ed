#pragma once
// Line number to position for one side, and the aligned rows of two sides.
//
// The positions come from the side's cache (see StreamCache.h), which knows where the lines of
// its chunks in memory start and the first line of every chunk: nothing is kept per line, and a
// line of a chunk not in memory is found by reading its chunk again. Line numbers are 32-bit;
// positions 64-bit.
//
// The rows are kept as runs: a run of rows pairs consecutive lines on each side it has, with one
// kind and mark, so the rows of a long stretch of matching lines (or of lines of one side) cost
// one entry. Row numbers map to runs by a search over the runs' first rows.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/StreamCache.h"

namespace duovex {

class TLineHandles {
 public:
  explicit TLineHandles(TStreamCache* cache) : Cache(cache) {}
  // Nothing to forget: the cache starts over when it is attached.
  void Clear() {}
  // Position of line n (0-based), reading through the cache as far as needed; -1 for no line n.
  // Its chunk becomes the current one.
  int64_t Handle(int n) {
    if (Cache->InCurrentChunk(n)) return Cache->CurrentLinePosition(n);
    return HandleElsewhere(n);
  }
  int64_t Position(int n) { return Handle(n); }
  // The starts of the current chunk's lines from n on, then of the chunk's end, as offsets from
  // base: a pointer to Position(n) - base and how many entries follow it there, n's included (0,
  // and null, when n is not in the current chunk). Each line of the run but the last entry has
  // its successor's start after it.
  const int32_t* KnownRun(int n, int& count, int64_t& base) const {
    count = 0;
    if (!Cache->InCurrentChunk(n)) return nullptr;
    const auto k = static_cast<size_t>(n - Cache->CurrentFirstLine);
    count = static_cast<int>(Cache->Starts.size() - k);
    base = Cache->FirstPos;
    return &Cache->Starts[k];
  }
  // Reads every line of the side and returns the count.
  int LineCount() { return Cache->ReadAll(); }
  // Lines read so far.
  int Count() const { return Cache->LinesRead; }
  // Reads on until line n is read or the side ends; the chunks read need not hold n.
  void ReadUpTo(int n) { Cache->ReadUpTo(n); }
  // True when the text goes on past the last line the cache can count.
  bool Truncated() const { return Cache->Truncated; }

  TStreamCache* Cache;

 private:
  int64_t HandleElsewhere(int n);
};

struct TSyncRow {
  int32_t Left = -1;
  int32_t Right = -1;
  uint8_t Kind = 0;
  uint8_t Mark = 0;
  bool operator==(const TSyncRow&) const = default;
};

// The aligned rows. Get and Put raise "Line out of bounds" for an index outside 0..Count-1.
class TLineControl {
 public:
  // Runs a block holds before it is split in two.
  static constexpr size_t BlockRuns = 4096;

  // Rows from First on: row First + k has Row's lines, each advanced by k where it is present,
  // and Row's kind and mark.
  struct TRun {
    int32_t First = 0;
    TSyncRow Row;
    TSyncRow At(int index) const {
      const int k = index - First;
      return {Row.Left < 0 ? -1 : Row.Left + k, Row.Right < 0 ? -1 : Row.Right + k, Row.Kind,
              Row.Mark};
    }
  };
  // Rows of one run from a row on.
  struct TRowsFrom {
    TSyncRow Row;   // the first of them
    int Count = 0;  // how many there are (0 for a row outside 0..Count-1)
  };

  void Clear();
  // Appends row; returns its index.
  int Add(const TSyncRow& row) {
    AddRun(row, 1);
    return Count - 1;
  }
  // Appends count rows from row on, as TRun::At makes them.
  void AddRun(const TSyncRow& row, int count);
  TSyncRow Get(int index) const {
    if (index < 0 || index > Count - 1) OutOfBounds();
    return Find(index).At(index);
  }
  void Put(int index, const TSyncRow& row);
  // The rows of index's run from index on.
  TRowsFrom From(int index) const {
    if (index < 0 || index >= Count) return {};
    const TRun& run = Find(index);
    return {run.At(index), EndOf(Cursor) - index};
  }
  // Keeps rows 0..last.
  void Truncate(int last);
  // How many runs hold the rows.
  size_t RunCount() const;

  int32_t Count = 0;

 private:
  // The runs in blocks of at most BlockRuns; a block's runs follow each other in row order.
  struct TPlace {
    size_t Block = 0, Run = 0;
  };
  [[noreturn]] static void OutOfBounds();
  // The run holding row index (0 <= index < Count); Cursor is left at it.
  const TRun& Find(int index) const {
    if (Cursor.Block < Blocks.size()) {
      const std::vector<TRun>& runs = Blocks[Cursor.Block];
      if (Cursor.Run < runs.size() && runs[Cursor.Run].First <= index) {
        if (index < EndOf(Cursor)) return runs[Cursor.Run];
        // Reading on in row order: the next run.
        TPlace next = Cursor;
        if (++next.Run == runs.size()) next = {next.Block + 1, 0};
        if (next.Block < Blocks.size() && index < EndOf(next)) {
          Cursor = next;
          return Blocks[next.Block][next.Run];
        }
      }
    }
    return Search(index);
  }
  const TRun& Search(int index) const;
  // The row after the last of the run at place.
  int EndOf(TPlace place) const {
    const std::vector<TRun>& runs = Blocks[place.Block];
    if (place.Run + 1 < runs.size()) return runs[place.Run + 1].First;
    if (place.Block + 1 < Blocks.size()) return Blocks[place.Block + 1].front().First;
    return Count;
  }

  std::vector<std::vector<TRun>> Blocks;
  // The run found last: rows are mostly read in order.
  mutable TPlace Cursor;
};

}  // namespace duovex
