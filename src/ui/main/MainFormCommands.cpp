// The commands of the folder window: each calls the comparison tree or another subsystem's
// operation, then brings the window's commands up to date.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "core/Globals.h"
#include "core/ui/PickDirs.h"
#include "fileops/CopyFiles.h"
#include "fileops/DeleteFiles.h"
#include "fileops/RenameEntry.h"
#include "folders/ComparisonCounts.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FolderCommands.h"
#include "folders/FolderSelection.h"
#include "folders/FolderTexts.h"
#include "folders/SelectedRows.h"
#include "folders/SessionFolders.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/qt/QtText.h"
#include "report/ui/ReportForm.h"
#include "selection/SelectionCompare.h"
#include "tools/ui/OpenWithMenu.h"
#include "ui/main/AboutBox.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainForm.h"
#include "ui/main/PaintBox.h"

namespace duovex {

// Returns early when the side is unchanged, so clicks within one half don't redo the headers. It
// leaves the commands alone: a caller whose commands depend on the side calls UpdateCommands
// itself.
void TMainForm::SetActiveSide(TSide side) {
  if (side == ActiveSide) return;
  ActiveSide = side;
  UpdateHeaders();
}

// The filter value doubles as the index into FilterItems, so the array must keep the order of
// TShowFilter. The tree gets the new filter before Refresh, and UpdateCommands comes last so that
// it sees the refreshed list.
void TMainForm::ApplyShowFilter(TShowFilter filter) {
  FilterItems[filter]->setChecked(true);
  ComparisonTree.SetShowFilter(filter);
  ComparisonTree.Refresh();
  LayoutHeaders();
  UpdateCommands();
}

void TMainForm::SetFilterButtons() {
  QAction* checked = FilterGroup->checkedAction();
  // Stays 0 when no filter item is checked, so the first filter is then the current one handed to
  // SessionShowFilter.
  int current = 0;
  for (int i = 0; i < ShowFilterCount; ++i)
    if (FilterItems[static_cast<size_t>(i)] == checked) current = i;
  BackupItem->setChecked(CurrentSession.BackupsOnLoad());
  ApplyShowFilter(
      static_cast<TShowFilter>(SessionShowFilter(CurrentSession.DisplayFilter(), current)));
}

// A command that throws never reaches its own closing UpdateCommands, so the handler makes that
// call after the message. Only exceptions derived from std::exception are caught here.
void TMainForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mkError, mbOK);
    UpdateCommands();
  }
}

void TMainForm::SessionSettingsClick() {
  // The session list may have changed even when the dialog was cancelled (Save, Delete, ...).
  struct TMenuRebuild {
    TMainForm* Form;
    ~TMenuRebuild() { Form->RebuildSessionMenu(); }
  } rebuild{this};
  if (ShowSessionSettings(this)) {
    SetCaption();
    AfterSessionLoad();
  }
  ListBox->setFocus();
  UpdateCommands();
}

TCopyOptions TMainForm::CopyOptions() const {
  TCopyOptions options;
  options.ConfirmCopy = Options.ConfirmCopy;
  options.ConfirmCreate = Options.ConfirmCreate;
  options.ConfirmReadonly = Options.ConfirmReadonly;
  // The checked state of BackupItem is what decides on backups, while the three confirmations come
  // from Options. All are read anew for each copy, so a toggle counts from the next one.
  options.MakeBackups = BackupItem->isChecked();
  return options;
}

void TMainForm::SynchronizeClick(TSide from) {
  if (SynchronizeSides(Items, from, CopyOptions())) ReadFreeSpace();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::ClearLink() {
  // Read before Clear, since afterwards there is no telling whether a link mark has to be painted
  // away.
  bool had = Link.Active();
  Link.Clear();
  if (had) ListBox->viewport()->update();
}

// A folder row is toggled and keeps a pending link; only opening a file pair drops it.
void TMainForm::OpenClick() {
  TEntryCompare* row = FocusedRow();
  if (!row) return;
  if (!ToggleFolderRow(ComparisonTree, *row)) {
    TRowPaths paths = RowPaths(*row);
    if (PairOpener(paths.Left, paths.Right) == 1 && RowAt(row->DisplayIndex) == row)
      ComparisonTree.ReevaluateRow(*row);
    ClearLink();
  }
  UpdateCommands();
}

// Linking takes two steps: the first click stores the pressed row's entry on the active side, and
// a click while a link is active opens the pair. When Set refuses the row, nothing changes.
void TMainForm::LinkClick() {
  if (Link.Active()) {
    LinkOpenClick();
    return;
  }
  if (!Link.Set(Items, PressedRow, ActiveSide)) return;
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::LinkOpenClick() {
  TEntryCompare* row = PressedRowObject();
  TEntry* entry = FileEntryOn(row, ActiveSide);
  if (!Link.Active() || !entry) return;
  // Choosing the linked entry a second time cancels the link instead of comparing a file with
  // itself.
  if (Link.IsLinked(*entry)) {
    ClearLink();
    UpdateCommands();
    return;
  }
  // The linked row may have been freed since (a folder collapsed): it is re-read only while the
  // list still holds it with the linked entry.
  TEntryCompare* linked = Link.ShownRow(Items);
  if (PairOpener(Link.Path, FullPath(*entry)) == 1) {
    ComparisonTree.ReevaluateRow(*row);
    // Both files may sit in one row, for example the left and right entry of row 5; linked equals
    // row then and is not read twice. Link.Row is needed here, so the link is cleared only
    // afterwards.
    if (linked && linked != row && RowAt(Link.Row) == linked) ComparisonTree.ReevaluateRow(*linked);
  }
  ClearLink();
  UpdateCommands();
}

void TMainForm::CancelLinkClick() {
  ClearLink();
  UpdateCommands();
}

void TMainForm::OpenWithClick(const QString& caption) {
  TEntryCompare* row = FocusedRow();
  if (!FileEntryOn(row, ActiveSide)) return;
  // Taken before the tool runs, so the later check can look the row up by position and compare
  // pointers without touching the row first.
  int index = Items.FocusIndex;
  TRowPaths paths = RowPaths(*row);
  TOpenWithOutcome outcome = OpenWithFromFolderWindow(OpenWithToolName(FromQString(caption)),
                                                      paths.Left, paths.Right, ActiveSide);
  // The row is re-read only while the list still holds it where it was handed out.
  auto reread = [this, row, index] {
    if (RowAt(index) == row) ComparisonTree.ReevaluateRow(*row);
  };
  // A launched program may still be working on the file, so the re-read waits in PendingRow for
  // the next activation; a result already saved is read at once. The lambda holds its row and
  // index by value because it can outlive this call.
  if (outcome.Launched)
    PendingRow.Set(reread);
  else if (outcome.Saved)
    reread();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::BuildOpenWithMenus() {
  auto handler = [this](const QString& caption) {
    // Goes through RunCommand so that an error from a chosen tool ends in a message box. The
    // caption is captured by value for the same call.
    RunCommand([this, caption] { OpenWithClick(caption); });
  };
  BuildOpenWithMenu(OpenWithItem, true, handler);
  BuildOpenWithMenu(PopupOpenWith, true, handler);
  UpdateCommands();
}

void TMainForm::QuickCompareClick() {
  if (Items.SelectedCount() == 0) return;
  QuickCompareSelection(Items, ReportForm());
  ComparisonTree.Refresh();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::CopyClick(TSide from) {
  if (Items.SelectedCount() == 0) return;
  if (CopySelection(Items, from, CopyOptions())) ReadFreeSpace();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::DeleteClick() {
  if (Items.SelectedCount() == 0) return;
  DeleteSelection(Items);
  ReadFreeSpace();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::RenameClick() {
  if (!SingleFileSelected(Items, ActiveSide)) return;
  // Dereferencing the focused row rests on the single-file check above having passed.
  RenameRowEntry(*FocusedRow(), ActiveSide);
  ListBox->viewport()->update();
  UpdateCommands();
}

// The item's checked state is itself the setting, read by CopyOptions, so only the commands need
// updating.
void TMainForm::BackupClick() {
  UpdateCommands();
}

void TMainForm::ComparisonInfoClick() {
  TComparisonInfo info(CountComparison(Items), this);
  info.exec();
  UpdateCommands();
}

void TMainForm::SelectAllClick() {
  Items.BeginUpdate();
  Items.SelectAll(true);
  Items.EndUpdate();
  ListBox->viewport()->update();
  UpdateHeaders();
  UpdateCommands();
}

void TMainForm::SelectNewerClick() {
  SelectNewer(Items, SelectOlderNext);
  // Successive calls alternate: the first passes false, the second true, the third false again.
  SelectOlderNext = !SelectOlderNext;
  ListBox->SetFocusIndex(Items.Count() > 0 ? 0 : -1);
  ListBox->viewport()->update();
  UpdateHeaders();
  UpdateCommands();
}

void TMainForm::TimeZoneClick(TSide side) {
  // Must come before the popup, because TimeZoneChosen applies the hours to ActiveSide once an
  // entry is picked.
  SetActiveSide(side);
  QToolButton* zone = TimeZoneAdjust[side];
  QPoint below = zone->isVisible()
                     ? zone->mapToGlobal(QPoint(0, zone->height()))
                     : Header[side]->mapToGlobal(
                           QPoint(Header[side]->width() - zone->width(), Header[side]->height()));
  TimeZonePopup->popup(below);
}

void TMainForm::TimeZoneChosen(int hours) {
  // The session takes the new offset before StartComparison, so the comparison runs with it.
  CurrentSession.SetTimeZone(ActiveSide, hours);
  SetCaption();
  UpdateTimeZoneButtons();
  StartComparison();
  UpdateCommands();
}

void TMainForm::ModifyClick() {
  int offset = CurrentSession.TimeZone(ActiveSide);
  if (MessageDlg("Change actual timestamps on selected files to match display?", mkConfirmation,
                 mbYes | mbNo) != mrYes)
    return;
  const std::vector<std::string> failed =
      AdjustSelectedTimestamps(ComparisonTree, Items, ActiveSide, offset);
  ListBox->viewport()->update();
  UpdateCommands();
  // Failures are reported after the list and commands are up to date, in one message with a path
  // per line.
  if (failed.empty()) return;
  std::string text = "Unable to change the time of:";
  for (const std::string& path : failed) text += "\n" + path;
  MessageDlg(text, mkError, mbOK);
}

void TMainForm::FindFilenameClick() {
  FindFilename->OnFind = [this](const std::string& text) {
    int found = SelectFirstNamed(Items, text);
    if (found >= 0) {
      // Keeps up to three rows visible above the match: row 10 puts row 7 on top, and row 2 gives
      // max(-1, 0) = 0.
      ListBox->SetTopIndex(std::max(found - 3, 0));
      ListBox->SetFocusIndex(found);
    }
    ListBox->viewport()->update();
    // Commands that work on the pressed row, such as linking or acquiring the cutoff, now act on
    // the found row.
    PressedRow = Items.FocusIndex;
    UpdateHeaders();
    UpdateCommands();
  };
  FindFilename->ShowEmpty();
}

void TMainForm::RecaptionCutoff() {
  CutoffItem->setText(ToQString(CutoffCaption(ComparisonTree)));
}

// Shared last step of both ways to change the cutoff; the new values must already be in
// ComparisonTree, from which the caption is made.
void TMainForm::CutoffChanged() {
  RecaptionCutoff();
  ComparisonTree.Refresh();
  UpdateCommands();
  LegendBox->update();
}

void TMainForm::CutoffClick() {
  TCutOffForm form(ComparisonTree.Cutoff, ComparisonTree.CutoffDisabled, this);
  if (form.exec() == QDialog::Accepted) {
    ComparisonTree.Cutoff = form.Cutoff;
    ComparisonTree.CutoffDisabled = form.Disabled;
    Options.CutoffDisabled = form.Disabled;
    CutoffChanged();
  }
}

void TMainForm::AcquireCutoffClick() {
  TEntryCompare* row = PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(ActiveSide) : nullptr;
  if (!entry) return;
  // Only the time is taken over; CutoffDisabled keeps its value.
  ComparisonTree.Cutoff = entry->Time;
  CutoffChanged();
}

void TMainForm::ExpandAllClick() {
  ComparisonTree.ExpandBelow(nullptr);
  UpdateCommands();
}

void TMainForm::CollapseAllClick() {
  ComparisonTree.CollapseAll();
  UpdateCommands();
}

void TMainForm::RefreshClick() {
  StartComparison();
  UpdateCommands();
}

void TMainForm::ExpandSubfoldersClick() {
  ExpandSelectedFolders(ComparisonTree, Items);
  UpdateCommands();
}

void TMainForm::SetBaseFolderClick() {
  TEntryCompare* row = PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(ActiveSide) : nullptr;
  if (!entry) return;
  // The path is built while the entry still exists; neither row nor entry is used once
  // StartComparison has run.
  SetBaseFolder(CurrentSession, ActiveSide, FullPath(*entry));
  SetCaption();
  StartComparison();
  ListBox->setFocus();
  UpdateCommands();
}

// The order indexes both four-element arrays, so it must lie between 0 and 3. SortOrder is set
// before RefreshClick starts the comparison that uses it.
void TMainForm::SortClick(int order) {
  SortOrder = order;
  SortItems[static_cast<size_t>(order)]->setChecked(true);
  SortButtons[static_cast<size_t>(order)]->setChecked(true);
  RefreshClick();
}

void TMainForm::ViewToggleClick() {
  UpdateCommands();
  LayoutHeaders();
}

void TMainForm::AboutClick() {
  TAboutBox box(this);
  box.exec();
}

}  // namespace duovex
