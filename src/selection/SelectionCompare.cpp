#include "selection/SelectionCompare.h"

#include <chrono>
#include <ctime>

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

bool TSelectionCompare::CompareSelection(const TDisplayList& list) {
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.Selected(i)) continue;
    if (Due()) ProcessMessages();
    if (Cancelled()) return false;
    CompareRow(*list.Row(i));
  }
  return !Cancelled();
}

void TSelectionCompare::CompareRow(TEntryCompare& row) {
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
  int result = CompareFiles(*row.Left, *row.Right);
  if (result == qcIdentical) row.Status = psMatch;
  if (result == qcDifferent) row.Status = psMismatch;
}

bool TSelectionCompare::CompareFolders(TFolder& left, TFolder& right) {
  LoadChildren(left, false);
  LoadChildren(right, false);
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
      CompareFiles(*l, *r);
    }
    return false;
  });
  return !stopped;
}

int TSelectionCompare::CompareFiles(TEntry& left, TEntry& right) {
  const std::string relative = RelativePath(left);
  // The status names the file being compared at most every UpdateInterval: a repaint per pair
  // costs more than comparing most pairs.
  if (Due()) {
    Report.SetStatus(relative);
    ProcessMessages();
  }
  ++Compared;
  int result = QuickCompareFiles(FullPath(left), FullPath(right));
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
