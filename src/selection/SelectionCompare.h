#pragma once
// The quick compare of the rows selected in the folder comparison window: every selected pair of
// files is compared by contents, collapsed folder rows are walked on disk, compared rows are
// marked matching or mismatched, and the result is written into the report window.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace duovex {

class TReportWindow;
class TDisplayList;
class TContentsRun;
class TEntry;
class TEntryCompare;
class TFolder;

class TSelectionCompare {
 public:
  static constexpr std::chrono::milliseconds DefaultUpdateInterval{50};

  explicit TSelectionCompare(TReportWindow& report,
                             std::chrono::milliseconds updateInterval = DefaultUpdateInterval)
      : Report(report), UpdateInterval(updateInterval) {}

  // Compares the selected rows of list in list order; false when cancelled.
  bool CompareSelection(const TDisplayList& list);
  // The report text of the counts and lists gathered so far.
  std::vector<std::string> ReportLines() const;
  // "All n file(s) match", or "File mismatch(es)" when any list holds a line.
  std::string StatusText() const;

  uint32_t Compared = 0;
  uint32_t Identical = 0;
  std::vector<std::string> Mismatched;  // "   " + relative path
  std::vector<std::string> Skipped;     // "  " + relative path: the comparison failed
  std::vector<std::string> Missing;     // "   " + the path where the entry is missing

 private:
  // The file pairs of the selected rows (pair, the index of the row's pair, when it is one).
  void CompareRow(TEntryCompare& row, TContentsRun& run, size_t pair);
  bool CompareFolders(TFolder& left, TFolder& right);
  // 1, 0 or -1 as the contents comparison of pair index of run answers (left its left entry;
  // started on the work pool with the others of run); -1 uncounted when cancelled meanwhile.
  int CompareFiles(const TEntry& left, TContentsRun& run, size_t index);
  void AddMissing(const TEntry* left, const TEntry* right);
  bool Cancelled() const;
  // Whether UpdateInterval has passed since the last true answer: time to repaint the status and
  // let window messages (Cancel among them) run.
  bool Due();

  TReportWindow& Report;
  std::chrono::milliseconds UpdateInterval;
  std::chrono::steady_clock::time_point LastUpdate{};
};

// The whole command: prepares and shows the report window, disables the folder window, compares
// the selection, writes the report and waits until the window is closed; the window is hidden
// and the folder window enabled again whatever happens. The caller refreshes the tree after.
// The status line and window messages are seen to at most every updateInterval (0: every pair).
void QuickCompareSelection(
    const TDisplayList& list, TReportWindow& report,
    std::chrono::milliseconds updateInterval = TSelectionCompare::DefaultUpdateInterval);

}  // namespace duovex
