#pragma once
// TMainCommands: the commands of the folder window's menus, buttons and keys. Each calls the
// comparison tree or another subsystem's operation, then brings the window's commands up to date.
#include <QString>

#include "fileops/BatchState.h"
#include "folders/TreeCompare.h"
#include "platform/Side.h"
#include "ui/main/StatusPrompter.h"

namespace duovex {

class TMainForm;

class TMainCommands {
 public:
  explicit TMainCommands(TMainForm& form) : Form(form), Prompter(form) {}

  // File commands.
  void SynchronizeClick(TSide from);
  void OpenClick();
  // A choice of the "Open &With" entries: caption names a Send To entry or a plugin.
  void OpenWithClick(const QString& caption);
  void LinkClick();
  void LinkOpenClick();
  void CancelLinkClick();
  void QuickCompareClick();
  void CopyClick(TSide from);
  void DeleteClick();
  void RenameClick();
  void BackupClick();
  void ReportClick();
  void SnapshotClick();
  void ComparisonInfoClick();
  void AboutClick();
  // Selection and search.
  void SelectAllClick();
  void SelectNewerClick();
  void FindFilenameClick();
  // The next file named as the Find Filename text, over the whole tree; the window when no text
  // was given yet.
  void FindAgainClick();
  // Time zones.
  void TimeZoneClick(TSide side);
  void TimeZoneChosen(int hours);
  void ModifyClick();
  // Display filter, cutoff, expansion and sorting.
  void ApplyShowFilter(TShowFilter filter);
  // The display filter and the backup check from the session's flags, then the filter applied.
  void SetFilterButtons();
  void CutoffClick();
  void AcquireCutoffClick();
  void ExpandAllClick();
  void CollapseAllClick();
  void RefreshClick();
  void ExpandSubfoldersClick();
  void SetBaseFolderClick();
  void SortClick(int order);
  void ViewToggleClick();

  void ClearLink();
  // Re-reads the row handed to an external application once the program is active again.
  void ReevaluatePending();

 private:
  void CutoffChanged();
  // Scrolls to and focuses the row at index found (none when negative) and updates the window.
  void ShowFoundRow(int found);
  TCopyOptions CopyOptions();

  TMainForm& Form;
  // Asks the copy and delete questions with the status bar counted afresh.
  TStatusPrompter Prompter;
};

}  // namespace duovex
