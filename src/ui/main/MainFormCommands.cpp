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
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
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

void TMainForm::SetActiveSide(int side) {
  if (side == ActiveSide) return;
  ActiveSide = side;
  UpdateHeaders();
}

void TMainForm::ApplyDisplayMode(int mode) {
  FilterItems[static_cast<size_t>(mode)]->setChecked(true);
  ComparisonTree.SetDisplayMode(static_cast<DisplayMode>(mode));
  ComparisonTree.Refresh();
  LayoutHeaders();
  UpdateCommands();
}

void TMainForm::SetFilterButtons() {
  int filter = CurrentSession.DisplayFilter();
  if (filter >= 0 && filter <= 5) FilterItems[static_cast<size_t>(filter)]->setChecked(true);
  BackupItem->setChecked(CurrentSession.BackupsOnLoad());
  QAction* checked = FilterGroup->checkedAction();
  int mode = 0;
  for (int i = 0; i < 8; ++i)
    if (FilterItems[static_cast<size_t>(i)] == checked) mode = i;
  ApplyDisplayMode(mode);
}

void TMainForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    MessageDlg(e.what(), MsgKind::Error, mbOK);
    UpdateCommands();
  }
}

void TMainForm::SessionSettingsClick() {
  // The session list may have changed even when the dialog was cancelled (Save, Delete, ...).
  struct MenuRebuild {
    TMainForm* Form;
    ~MenuRebuild() { Form->RebuildSessionMenu(); }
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
  options.ConfirmCopy = ConfirmCopy;
  options.ConfirmCreate = ConfirmCreate;
  options.ConfirmReadonly = ConfirmReadonly;
  options.MakeBackups = BackupItem->isChecked();
  return options;
}

void TMainForm::SynchronizeClick(int direction) {
  if (SynchronizeSides(Items, direction, CopyOptions())) ReadFreeSpace();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::ClearLink() {
  bool had = LinkSide > 0;
  LinkSide = 0;
  LinkRow = -1;
  LinkEntry = nullptr;
  LinkPath.clear();
  LinkRelative.clear();
  if (had) ListBox->viewport()->update();
}

void TMainForm::OpenClick() {
  TEntryCompare* row = FocusedRow();
  if (!row) return;
  if (row->IsFolderRow()) {
    auto* folder = static_cast<TFolderCompare*>(row);
    if (folder->Expanded)
      ComparisonTree.CollapseRow(*folder);
    else
      ComparisonTree.ExpandRow(*folder);
  } else {
    std::string left = row->Left ? FullPath(*row->Left) : std::string();
    std::string right = row->Right ? FullPath(*row->Right) : std::string();
    if (PairOpener(left, right) == 1 && RowAt(row->DisplayIndex) == row)
      ComparisonTree.ReevaluateRow(*row);
    ClearLink();
  }
  UpdateCommands();
}

void TMainForm::LinkClick() {
  if (LinkSide > 0) {
    LinkOpenClick();
    return;
  }
  TEntryCompare* row = PressedRowObject();
  if (!row || row->IsFolderRow() || !row->EntryOn(ActiveSide)) return;
  LinkSide = ActiveSide;
  LinkRow = PressedRow;
  LinkEntry = row->EntryOn(ActiveSide);
  LinkPath = FullPath(*LinkEntry);
  LinkRelative = RelativePath(*LinkEntry);
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::LinkOpenClick() {
  TEntryCompare* row = PressedRowObject();
  if (LinkSide <= 0 || !row || row->IsFolderRow() || !row->EntryOn(ActiveSide)) return;
  TEntry* entry = row->EntryOn(ActiveSide);
  std::string path = FullPath(*entry);
  if (entry == LinkEntry && path == LinkPath) {
    ClearLink();
    UpdateCommands();
    return;
  }
  // The linked row may have been freed since (a folder collapsed): it is re-read only while the
  // list still holds it with the linked entry.
  TEntryCompare* linked = RowAt(LinkRow);
  bool linkedShown = linked && linked->EntryOn(LinkSide) == LinkEntry;
  if (PairOpener(LinkPath, path) == 1) {
    ComparisonTree.ReevaluateRow(*row);
    if (linkedShown && linked != row && RowAt(LinkRow) == linked)
      ComparisonTree.ReevaluateRow(*linked);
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
  if (!row || row->IsFolderRow() || !row->EntryOn(ActiveSide)) return;
  int index = Items.FocusIndex;
  std::string left = row->Left ? FullPath(*row->Left) : std::string();
  std::string right = row->Right ? FullPath(*row->Right) : std::string();
  TOpenWithOutcome outcome =
      OpenWithFromFolderWindow(OpenWithToolName(FromQString(caption)), left, right, ActiveSide);
  // The row is re-read only while the list still holds it where it was handed out.
  auto reread = [this, row, index] {
    if (RowAt(index) == row) ComparisonTree.ReevaluateRow(*row);
  };
  if (outcome.Launched)
    PendingRow.Set(reread);
  else if (outcome.Saved)
    reread();
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::BuildOpenWithMenus() {
  auto handler = [this](const QString& caption) {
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

void TMainForm::CopyClick(int direction) {
  if (Items.SelectedCount() == 0) return;
  if (CopySelection(Items, direction, CopyOptions())) ReadFreeSpace();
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
  if (!SingleFileSelected()) return;
  RenameRowEntry(*FocusedRow(), ActiveSide);
  ListBox->viewport()->update();
  UpdateCommands();
}

void TMainForm::BackupClick() {
  UpdateCommands();
}

void TMainForm::ComparisonInfoClick() {
  TComparisonCounts counts;
  for (int i = 0; i < Items.Count(); ++i) {
    const TEntryCompare* row = Items.Row(i);
    if (row->IsFolderRow()) continue;
    switch (row->Status) {
      case 0:
        ++counts.Matches;
        break;
      case 3:
        ++counts.LeftOnly;
        break;
      case 4:
        ++counts.RightOnly;
        break;
      default:
        ++counts.Mismatches;
    }
  }
  TComparisonInfo info(counts, this);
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
  for (int i = 0; i < Items.Count(); ++i) {
    const TEntryCompare* row = Items.Row(i);
    bool select = false;
    if (!row->IsFolderRow() && row->Left && row->Right) {
      int order = CompareFileTimes(row->Left->Time, row->Right->Time);
      select = SelectOlderNext ? order < 0 : order > 0;
    }
    Items.SetSelected(i, select);
  }
  SelectOlderNext = !SelectOlderNext;
  ListBox->SetFocusIndex(Items.Count() > 0 ? 0 : -1);
  ListBox->viewport()->update();
  UpdateHeaders();
  UpdateCommands();
}

void TMainForm::TimeZoneClick(int side) {
  SetActiveSide(side);
  QToolButton* zone = TimeZoneAdjust[side];
  QPoint below = zone->isVisible()
                     ? zone->mapToGlobal(QPoint(0, zone->height()))
                     : Header[side]->mapToGlobal(
                           QPoint(Header[side]->width() - zone->width(), Header[side]->height()));
  TimeZonePopup->popup(below);
}

void TMainForm::TimeZoneChosen(int hours) {
  CurrentSession.SetTimeZone(ActiveSide, hours);
  SetCaption();
  UpdateTimeZoneButtons();
  StartComparison();
  UpdateCommands();
}

void TMainForm::ModifyClick() {
  int offset = CurrentSession.TimeZone(ActiveSide);
  if (MessageDlg("Change actual timestamps on selected files to match display?",
                 MsgKind::Confirmation, mbYes | mbNo) != mrYes)
    return;
  for (int i = 0; i < Items.Count(); ++i) {
    if (!Items.Selected(i)) continue;
    if (TEntry* entry = Items.Row(i)->EntryOn(ActiveSide)) entry->AdjustTimestamp(offset);
  }
  UpdateCommands();
}

void TMainForm::FindFilenameClick() {
  FindFilename->OnFind = [this](const std::string& text) {
    if (Items.SelectedCount() == 1 && Items.FocusIndex >= 0 && Items.Selected(Items.FocusIndex))
      Items.SetSelected(Items.FocusIndex, false);
    else
      Items.SelectAll(false);
    for (int i = 0; i < Items.Count(); ++i) {
      const TEntryCompare* row = Items.Row(i);
      if (row->IsFolderRow()) continue;
      bool match = false;
      for (const TEntry* entry : {row->Left, row->Right})
        if (entry && entry->Name.size() >= text.size() &&
            SameTextIgnoringCase(entry->Name.substr(0, text.size()), text))
          match = true;
      if (!match) continue;
      Items.SetSelected(i, true);
      ListBox->SetTopIndex(std::max(i - 3, 0));
      ListBox->SetFocusIndex(i);
      break;
    }
    ListBox->viewport()->update();
    PressedRow = Items.FocusIndex;
    UpdateHeaders();
    UpdateCommands();
  };
  FindFilename->ShowEmpty();
}

void TMainForm::RecaptionCutoff() {
  QString caption = "Set &Cutoff";
  if (!ComparisonTree.CutoffDisabled)
    caption += " (" + ToQString(FileTimeText(ComparisonTree.Cutoff)) + ")";
  CutoffItem->setText(caption);
}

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
    CutoffChanged();
  }
}

void TMainForm::AcquireCutoffClick() {
  TEntryCompare* row = PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(ActiveSide) : nullptr;
  if (!entry) return;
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
  int selected = Items.SelectedCount();
  if (selected == 1) {
    TEntryCompare* row = FocusedRow();
    if (row && row->IsFolderRow()) ComparisonTree.ExpandBelow(static_cast<TFolderCompare*>(row));
  } else if (selected > 1) {
    // Expansion inserts unselected rows below each folder; the length is read anew each time.
    for (int i = 0; i < Items.Count(); ++i) {
      if (!Items.Selected(i) || !Items.Row(i)->IsFolderRow()) continue;
      if (!ComparisonTree.ExpandBelow(static_cast<TFolderCompare*>(Items.Row(i)))) break;
    }
  }
  UpdateCommands();
}

void TMainForm::SetBaseFolderClick() {
  TEntryCompare* row = PressedRowObject();
  const TEntry* entry = row ? row->EntryOn(ActiveSide) : nullptr;
  if (!entry) return;
  std::string path = FullPath(*entry);
  if (ActiveSide == 1)
    CurrentSession.SetLeftFolder(path);
  else
    CurrentSession.SetRightFolder(path);
  SetCaption();
  StartComparison();
  ListBox->setFocus();
  UpdateCommands();
}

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
