#include "selection/SelectionCompare.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "content/QuickCompare.h"
#include "core/Globals.h"
#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "platform/CancelRequested.h"
#include "platform/DosTime.h"
#include "platform/Platform.h"
#include "report/ReportWindow.h"

namespace duovex {

namespace {

const char* CompareCaption() {
  return CurrentSession.FolderRules.Get(fcTextContents) ? "Text-Based Compare" : "Binary Compare";
}

void EnableMainWindow(bool enabled) {
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(enabled);
}

// Hides the report window and enables the folder window again, however the command ends.
class TRunGuard {
 public:
  explicit TRunGuard(TReportWindow& report) : Report(report) {}
  ~TRunGuard() {
    EnableMainWindow(true);
    Report.Hide();
  }
  TRunGuard(const TRunGuard&) = delete;
  TRunGuard& operator=(const TRunGuard&) = delete;

 private:
  TReportWindow& Report;
};

}  // namespace

bool TSelectionCompare::Cancelled() const {
  return CancelRequested;
}

bool TSelectionCompare::Due() {
  const auto now = std::chrono::steady_clock::now();
  if (now - LastUpdate < UpdateInterval) return false;
  LastUpdate = now;
  return true;
}

namespace {

// A file pair of the walk: both entries files.
bool IsFilePair(const TEntry* left, const TEntry* right) {
  return left && right && !left->IsFolder() && !right->IsFolder();
}

// A row of two files, whose pair the selection's runs compare.
bool IsFileRow(const TEntryCompare& row) {
  return !row.IsFolderRow() && row.Left && row.Right;
}

// The selected rows' file pairs go to the pool a run of this many at a time, the next started
// when the loop reaches the one before: only a few folders are open at once.
constexpr size_t SelectionRunLength = 128;

}  // namespace

bool TSelectionCompare::CompareSelection(const TDisplayList& list) {
  std::vector<TContentsRun::TPair> pairs;
  for (int i = 0; i < list.Count(); ++i) {
    const TEntryCompare& row = *list.Row(i);
    if (list.Selected(i) && IsFileRow(row)) pairs.emplace_back(row.Left, row.Right);
  }
  auto runFrom = [&pairs](size_t first) {
    const size_t end = std::min(pairs.size(), first + SelectionRunLength);
    return std::make_unique<TContentsRun>(
        std::vector<TContentsRun::TPair>(pairs.begin() + static_cast<std::ptrdiff_t>(first),
                                         pairs.begin() + static_cast<std::ptrdiff_t>(end)));
  };
  std::unique_ptr<TContentsRun> run = runFrom(0), next;
  size_t first = 0;  // the index of run's first pair
  size_t pair = 0;   // the index of the next row's pair
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.Selected(i)) continue;
    if (Due()) ProcessMessages();
    if (Cancelled()) return false;
    TEntryCompare& row = *list.Row(i);
    const bool filePair = IsFileRow(row);
    if (filePair && pair == first + run->Size()) {
      first = pair;
      run = next ? std::move(next) : runFrom(first);
    }
    if (filePair && pair == first && first + run->Size() < pairs.size())
      next = runFrom(first + run->Size());
    CompareRow(row, *run, pair - first);
    if (filePair) ++pair;
  }
  return !Cancelled();
}

void TSelectionCompare::CompareRow(TEntryCompare& row, TContentsRun& run, size_t pair) {
  if (!row.Left || !row.Right) {
    AddMissing(row.Left, row.Right);
    return;
  }
  if (row.IsFolderRow()) {
    // An expanded folder's shown rows are rows of their own.
    if (static_cast<TFolderCompare&>(row).Expanded) return;
    if (row.Left->IsFolder() && row.Right->IsFolder())
      CompareFolders(static_cast<TFolder&>(*row.Left), static_cast<TFolder&>(*row.Right));
    else
      Skipped.push_back("  " + RelativePath(*row.Left));  // a folder paired with a file
    return;
  }
  int result = CompareFiles(*row.Left, run, pair);
  if (result == qcFailed) return;
  row.Status = result == qcIdentical ? psMatch : psMismatch;
  row.ContentsFailed = false;
}

bool TSelectionCompare::CompareFolders(TFolder& left, TFolder& right) {
  LoadChildren(left, false);
  LoadChildren(right, false);
  // The folder's file pairs are compared on the pool while the walk goes through its folders.
  std::vector<TContentsRun::TPair> pairs;
  PairChildren(&left, &right, [&pairs](TEntry* l, TEntry* r) {
    if (IsFilePair(l, r)) pairs.emplace_back(l, r);
    return false;
  });
  TContentsRun run(std::move(pairs));
  size_t pair = 0;
  bool stopped = false;
  PairChildren(&left, &right, [&](TEntry* l, TEntry* r) {
    if (Due()) ProcessMessages();
    if (Cancelled()) return stopped = true;
    if (!l || !r) {
      AddMissing(l, r);
    } else if (l->IsFolder() && r->IsFolder()) {
      // A folder reached through a link is not entered: it may lead back up the tree.
      if (!l->Link && !r->Link &&
          !CompareFolders(static_cast<TFolder&>(*l), static_cast<TFolder&>(*r)))
        return stopped = true;
    } else if (l->IsFolder() || r->IsFolder()) {
      Skipped.push_back("  " + RelativePath(*l));
    } else {
      CompareFiles(*l, run, pair++);
    }
    return false;
  });
  return !stopped;
}

int TSelectionCompare::CompareFiles(const TEntry& left, TContentsRun& run, size_t index) {
  const std::string relative = RelativePath(left);
  // The status names the file being compared at most every UpdateInterval: a repaint per pair
  // costs more than comparing most pairs.
  if (Due()) {
    Report.SetStatus(relative);
    ProcessMessages();
  }
  int result = qcFailed;
  if (!run.Take(index, result, true)) return qcFailed;
  ++Compared;
  if (result == qcIdentical)
    ++Identical;
  else if (result == qcDifferent)
    Mismatched.push_back("   " + relative);
  else
    Skipped.push_back("  " + relative);
  return result;
}

void TSelectionCompare::AddMissing(const TEntry* left, const TEntry* right) {
  Missing.push_back("   " + CounterpartPath(left ? *left : *right));
}

std::string TSelectionCompare::StatusText() const {
  if (Mismatched.empty() && Skipped.empty() && Missing.empty())
    return "All " + std::to_string(Identical) + " file(s) match";
  return "File mismatch(es)";
}

std::vector<std::string> TSelectionCompare::ReportLines() const {
  std::vector<std::string> lines;
  lines.push_back(Report.Caption() + " on " + DateTimeText(LocalFields(std::time(nullptr))));
  lines.push_back("   " + CurrentSession.LeftBaseFolder);
  lines.push_back("   " + CurrentSession.RightBaseFolder);
  std::string filters = "   Filters:";
  for (const std::string& filter : CurrentSession.Filters.Lines) filters += "  " + filter;
  lines.push_back(filters);
  lines.push_back("");
  lines.push_back("Total of " + std::to_string(Compared) + " files compared");
  lines.push_back("");
  lines.push_back(Compared == Identical ? "All " + std::to_string(Identical) + " files match"
                                        : std::to_string(Identical) + " matching files found");
  lines.push_back("");
  const std::pair<const char*, const std::vector<std::string>*> sections[] = {
      {"Mismatched Files:", &Mismatched},
      {"Skipped Files:", &Skipped},
      {"Missing Files/Folders:", &Missing}};
  for (const auto& [header, list] : sections) {
    if (list->empty()) continue;
    lines.push_back("");
    lines.push_back(header);
    lines.insert(lines.end(), list->begin(), list->end());
  }
  return lines;
}

void QuickCompareSelection(const TDisplayList& list, TReportWindow& report,
                           std::chrono::milliseconds updateInterval) {
  CancelRequested = false;
  report.Reset();
  report.SetCaption(CompareCaption());
  report.EnableDetails(false);
  TSelectionCompare run(report, updateInterval);
  TRunGuard guard(report);
  EnableMainWindow(false);
  report.SetStatus("");
  report.Show();
  bool completed = run.CompareSelection(list);
  if (!completed || !report.Visible()) return;
  report.SetIcon(run.Mismatched.empty() && run.Skipped.empty() && run.Missing.empty()
                     ? riInformation
                     : riWarning);
  report.SetStatus(run.StatusText());
  for (const std::string& line : run.ReportLines()) report.AddLine(line);
  report.EnableDetails(true);
  report.SetCancelCaption("Close");
  CancelRequested = false;
  while (report.Visible() && !CancelRequested) report.WaitForUser();
}

}  // namespace duovex
