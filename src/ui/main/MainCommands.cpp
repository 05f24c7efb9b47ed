/*
 * Carries out the folder window's commands. Most handlers return early when the row or selection
 * they need is absent, pass the work to the tree, the list or a file operation, and finish by
 * repainting and calling UpdateCommands. Some act on the focused row and others on the pressed
 * one, with ActiveSide choosing the file of the pair. The link and the pending row outlive a
 * single command, so rows kept for them are compared with the list before they are read again.
 */
#include "ui/main/MainCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "core/Globals.h"
#include "fileops/CopyFiles.h"
#include "fileops/DeleteFiles.h"
#include "fileops/RenameEntry.h"
#include "fileops/Synchronize.h"
#include "folders/ComparisonCounts.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FindInTree.h"
#include "folders/FolderCommands.h"
#include "folders/FolderSelection.h"
#include "folders/FolderTexts.h"
#include "folders/SelectedRows.h"
#include "folders/SessionFolders.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "report/ui/ReportCommands.h"
#include "report/ui/ReportForm.h"
#include "selection/SelectionCompare.h"
#include "tools/ui/OpenWithMenu.h"
#include "ui/main/AboutBox.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/main/ComparisonStarter.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"

namespace duovex {

void TMainCommands::ApplyShowFilter(TShowFilter filter) {
  Form.Menus->FilterItems[filter]->setChecked(true);
  // The tree must know the filter before Refresh, which would otherwise still work with the old
  // one.
  ComparisonTree.SetShowFilter(filter);
  ComparisonTree.Refresh();
  Form.Display->LayoutHeaders();
  Form.UpdateCommands();
}

void TMainCommands::SetFilterButtons() {
  QAction* checked = Form.Menus->FilterGroup->checkedAction();
  // Index 0 stands in when no filter item is checked. The current choice is passed along with the
  // session's own filter, and SessionShowFilter settles which one applies.
  int current = 0;
  for (int i = 0; i < ShowFilterCount; ++i)
    if (Form.Menus->FilterItems[static_cast<size_t>(i)] == checked) current = i;
  Form.Menus->BackupItem->setChecked(CurrentSession.BackupsOnLoad());
  ApplyShowFilter(
      static_cast<TShowFilter>(SessionShowFilter(CurrentSession.DisplayFilter(), current)));
}

TCopyOptions TMainCommands::CopyOptions() {
  TCopyOptions options;
  options.ConfirmCopy = Form.Options.ConfirmCopy;
  options.ConfirmCreate = Form.Options.ConfirmCreate;
  options.ConfirmReadonly = Form.Options.ConfirmReadonly;
  // The confirmations come from the options, but backups follow the menu item, which
  // SetFilterButtons sets from the session and the user can change afterwards.
  options.MakeBackups = Form.Menus->BackupItem->isChecked();
  options.Prompter = &Prompter;
  return options;
}

void TMainCommands::SynchronizeClick(TSide from) {
  // Free space is read again only when the call reports true; the folder states below are updated
  // in either case.
  if (SynchronizeSides(Form.Items, from, CopyOptions())) Form.Starter->ReadFreeSpace();
  ComparisonTree.UpdateFolderStates();
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::ClearLink() {
  // Remembered before clearing, so that the list is repainted only when a link was really showing.
  bool had = Form.Link.Active();
  Form.Link.Clear();
  if (had) Form.ListBox->viewport()->update();
}

void TMainCommands::ReevaluatePending() {
  if (!Form.PendingRow.Pending()) return;
  // Runs the re-read that OpenWithClick stored when it launched a tool.
  Form.RunCommand([this] { Form.PendingRow.Activated(); });
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::OpenClick() {
  TEntryCompare* row = Form.FocusedRow();
  if (!row) return;
  // A true result means the row was a folder and has been opened or closed; otherwise the row's
  // pair of files is opened.
  if (!ToggleFolderRow(ComparisonTree, *row)) {
    TRowPaths paths = RowPaths(*row);
    if (Form.PairOpener(paths.Left, paths.Right) == 1 && Form.RowAt(row->DisplayIndex) == row)
      ComparisonTree.ReevaluateRow(*row);
    ClearLink();
  }
  Form.UpdateCommands();
}

void TMainCommands::LinkClick() {
  // The first click links a file and the next one opens the pair: linking a.txt and then clicking
  // b.txt compares the two.
  if (Form.Link.Active()) {
    LinkOpenClick();
    return;
  }
  if (!Form.Link.Set(Form.Items, Form.PressedRow, Form.ActiveSide)) return;
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::LinkOpenClick() {
  TEntryCompare* row = Form.PressedRowObject();
  TEntry* entry = FileEntryOn(row, Form.ActiveSide);
  if (!Form.Link.Active() || !entry) return;
  // Choosing the linked file a second time cancels the link instead of comparing the file with
  // itself.
  if (Form.Link.IsLinked(*entry)) {
    ClearLink();
    Form.UpdateCommands();
    return;
  }
  // The linked row may have been freed since (a folder collapsed): it is re-read only while the
  // list still holds it with the linked entry.
  TEntryCompare* linked = Form.Link.ShownRow(Form.Items);
  // The link keeps its own path, so the pair can be opened even when the linked row is no longer
  // shown. Only a result of 1 leads to a re-read.
  if (Form.PairOpener(Form.Link.Path, FullPath(*entry)) == 1) {
    ComparisonTree.ReevaluateRow(*row);
    // When both files stand on one row, that row was already read above. The list is asked again
    // because it may have changed while the pair was open.
    if (linked && linked != row && Form.RowAt(Form.Link.Row) == linked)
      ComparisonTree.ReevaluateRow(*linked);
  }
  ClearLink();
  Form.UpdateCommands();
}

void TMainCommands::CancelLinkClick() {
  ClearLink();
  Form.UpdateCommands();
}

void TMainCommands::OpenWithClick(const QString& caption) {
  TEntryCompare* row = Form.FocusedRow();
  if (!FileEntryOn(row, Form.ActiveSide)) return;
  // Kept now, since the focus may have moved by the time the row is read again.
  int index = Form.Items.FocusIndex;
  TRowPaths paths = RowPaths(*row);
  TOpenWithOutcome outcome = OpenWithFromFolderWindow(OpenWithToolName(FromQString(caption)),
                                                      paths.Left, paths.Right, Form.ActiveSide);
  // The row is re-read only while the list still holds it where it was handed out.
  auto reread = [this, row, index] {
    if (Form.RowAt(index) == row) ComparisonTree.ReevaluateRow(*row);
  };
  // A launched tool may still be changing the file, so the re-read waits for ReevaluatePending; a
  // saved result is read at once.
  if (outcome.Launched)
    Form.PendingRow.Set(reread);
  else if (outcome.Saved)
    reread();
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::QuickCompareClick() {
  if (Form.Items.SelectedCount() == 0) return;
  QuickCompareSelection(Form.Items, ReportForm());
  ComparisonTree.Refresh();
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::CopyClick(TSide from) {
  if (Form.Items.SelectedCount() == 0) return;
  if (CopySelection(Form.Items, from, CopyOptions())) Form.Starter->ReadFreeSpace();
  ComparisonTree.UpdateFolderStates();  // the copies changed rows the tree was not told of
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::DeleteClick() {
  if (Form.Items.SelectedCount() == 0) return;
  DeleteSelection(Form.Items, Prompter);
  ComparisonTree.UpdateFolderStates();
  // No result of the deletion is looked at here, so free space is read each time.
  Form.Starter->ReadFreeSpace();
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::RenameClick() {
  if (!SingleFileSelected(Form.Items, Form.ActiveSide)) return;
  RenameRowEntry(*Form.FocusedRow(), Form.ActiveSide);
  ComparisonTree.UpdateFolderStates();
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

// The menu item itself holds the state, which CopyOptions reads at the next copy, so only the
// commands need an update.
void TMainCommands::BackupClick() {
  Form.UpdateCommands();
}

void TMainCommands::ReportClick() {
  FolderReportCommand(&Form, Form.Items);
  Form.UpdateCommands();
}

void TMainCommands::SnapshotClick() {
  SnapshotCommand(
      &Form, Form.ActiveSide == sdRight ? ComparisonTree.RightBase() : ComparisonTree.LeftBase());
  Form.UpdateCommands();
}

void TMainCommands::ComparisonInfoClick() {
  TComparisonInfo info(CountComparison(Form.Items), &Form);
  info.exec();
  Form.UpdateCommands();
}

void TMainCommands::SelectAllClick() {
  Form.Items.BeginUpdate();
  Form.Items.SelectAll(true);
  Form.Items.EndUpdate();
  Form.ListBox->viewport()->update();
  Form.Display->UpdateHeaders();
  Form.UpdateCommands();
}

void TMainCommands::SelectNewerClick() {
  SelectNewer(Form.Items, Form.SelectOlderNext);
  // Each call flips the direction, so repeated clicks alternate; StartComparison sets it back.
  Form.SelectOlderNext = !Form.SelectOlderNext;
  // An empty list has no row 0 to focus, hence -1.
  Form.ListBox->SetFocusIndex(Form.Items.Count() > 0 ? 0 : -1);
  Form.ListBox->viewport()->update();
  Form.Display->UpdateHeaders();
  Form.UpdateCommands();
}

void TMainCommands::TimeZoneClick(TSide side) {
  // Set before the menu opens, because TimeZoneChosen applies the hours to the active side.
  Form.SetActiveSide(side);
  QToolButton* zone = Form.TimeZoneAdjust[side];
  // The menu opens under the button. When the button is hidden, it opens under the header's right
  // end: a header 300 wide and a button 20 wide give x = 280.
  QPoint below =
      zone->isVisible()
          ? zone->mapToGlobal(QPoint(0, zone->height()))
          : Form.Header[side]->mapToGlobal(
                QPoint(Form.Header[side]->width() - zone->width(), Form.Header[side]->height()));
  Form.Menus->TimeZonePopup->popup(below);
}

void TMainCommands::TimeZoneChosen(int hours) {
  CurrentSession.SetTimeZone(Form.ActiveSide, hours);
  Form.Display->SetCaption();
  Form.Display->UpdateTimeZoneButtons();
  // A new offset changes how the times compare, so the folders are scanned again.
  Form.Starter->StartComparison();
  Form.UpdateCommands();
}

void TMainCommands::ModifyClick() {
  int offset = CurrentSession.TimeZone(Form.ActiveSide);
  if (MessageDlg("Change actual timestamps on selected files to match display?", mkConfirmation,
                 mbYes | mbNo) != mrYes)
    return;
  const std::vector<std::string> failed =
      AdjustSelectedTimestamps(ComparisonTree, Form.Items, Form.ActiveSide, offset);
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
  // Failures are listed only after the list shows the files that did change, one path on a line.
  if (failed.empty()) return;
  std::string text = "Unable to change the time of:";
  for (const std::string& path : failed) text += "\n" + path;
  MessageDlg(text, mkError, mbOK);
}

void TMainCommands::FindFilenameClick() {
  Form.FindFilename->OnFind = [this](const std::string& text) {
    ShowFoundRow(SelectFirstNamed(Form.Items, text));
  };
  Form.FindFilename->OnFindNext = [this] { FindAgainClick(); };
  Form.FindFilename->ShowEmpty();
}

void TMainCommands::FindAgainClick() {
  const std::string text = Form.FindFilename->Text();
  // OnFindNext is unset until the find window has first been opened, so this case opens it, as
  // does an empty text.
  if (text.empty() || !Form.FindFilename->OnFindNext) {
    FindFilenameClick();
    return;
  }
  const TFindResult found = FindNextFile(ComparisonTree, text, Form.FocusedRow());
  if (found.Outcome == foFound) {
    // The old selection is cleared first, which leaves the found row as the only selected one.
    ClearForPress(Form.Items);
    Form.Items.SetSelected(found.Row->DisplayIndex, true);
    ShowFoundRow(found.Row->DisplayIndex);
  }
  // Outcomes other than foNotFound blank the status, so an earlier "Not found" does not linger.
  Form.FindFilename->SetStatus(found.Outcome == foNotFound ? TTr::tr("Not found") : QString());
  Form.ListBox->viewport()->update();
  Form.UpdateCommands();
}

void TMainCommands::ShowFoundRow(int found) {
  if (found >= 0) {
    // Leaves up to three rows above the match in view: row 10 puts row 7 on top, and row 2 puts
    // row 0 there.
    Form.ListBox->SetTopIndex(std::max(found - 3, 0));
    Form.ListBox->SetFocusIndex(found);
  }
  Form.ListBox->viewport()->update();
  // Commands that work on the pressed row then act on the found one. With a negative index the
  // focus has not moved, and the pressed row returns to it.
  Form.PressedRow = Form.Items.FocusIndex;
  Form.Display->UpdateHeaders();
  Form.UpdateCommands();
}

void TMainCommands::CutoffChanged() {
  Form.Menus->RecaptionCutoff();
  ComparisonTree.Refresh();
  Form.UpdateCommands();
  Form.LegendBox->update();
}

void TMainCommands::CutoffClick() {
  TCutOffForm form(ComparisonTree.Cutoff, ComparisonTree.CutoffDisabled, &Form);
  if (form.exec() == QDialog::Accepted) {
    ComparisonTree.Cutoff = form.Cutoff;
    ComparisonTree.CutoffDisabled = form.Disabled;
    // The options receive only the on/off flag here; the time itself goes to the tree.
    Form.Options.CutoffDisabled = form.Disabled;
    CutoffChanged();
  }
}

void TMainCommands::AcquireCutoffClick() {
  TEntryCompare* row = Form.PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(Form.ActiveSide) : nullptr;
  if (!entry) return;
  // Only the time changes: a cutoff that was disabled stays disabled.
  ComparisonTree.Cutoff = entry->Time;
  CutoffChanged();
}

void TMainCommands::ExpandAllClick() {
  // A null row stands for the whole tree rather than one folder.
  ComparisonTree.ExpandBelow(nullptr);
  Form.UpdateCommands();
}

void TMainCommands::CollapseAllClick() {
  ComparisonTree.CollapseAll();
  Form.UpdateCommands();
}

void TMainCommands::RefreshClick() {
  // This is a full new scan, unlike the tree's own Refresh used by the filter and cutoff commands,
  // and it returns the list to the top level.
  Form.Starter->StartComparison();
  Form.UpdateCommands();
}

void TMainCommands::ExpandSubfoldersClick() {
  ExpandSelectedFolders(ComparisonTree, Form.Items);
  Form.UpdateCommands();
}

void TMainCommands::SetBaseFolderClick() {
  TEntryCompare* row = Form.PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(Form.ActiveSide) : nullptr;
  if (!entry) return;
  // The path is taken from the entry before StartComparison drops the old rows. Only the active
  // side gets a new base.
  SetBaseFolder(CurrentSession, Form.ActiveSide, FullPath(*entry));
  Form.Display->SetCaption();
  Form.Starter->StartComparison();
  Form.ListBox->setFocus();
  Form.UpdateCommands();
}

void TMainCommands::SortClick(int order) {
  SortOrder = order;
  // The order indexes both the menu items and the buttons, so it must be valid for both. Setting
  // the two keeps them in step whichever one was clicked.
  Form.Menus->SortItems[static_cast<size_t>(order)]->setChecked(true);
  Form.Menus->SortButtons[static_cast<size_t>(order)]->setChecked(true);
  RefreshClick();
}

void TMainCommands::ViewToggleClick() {
  Form.UpdateCommands();
  Form.Display->LayoutHeaders();
}

void TMainCommands::AboutClick() {
  TAboutBox box(&Form);
  box.exec();
}

}  // namespace duovex
