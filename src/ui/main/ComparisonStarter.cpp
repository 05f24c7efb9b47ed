/*
 * Turns a chosen session into a comparison on screen. The start mode, the settings dialog and the
 * recent sessions each settle CurrentSession and the caption first, and then end in
 * StartComparison, which scans again and drops what the window remembers of old rows. Loaded
 * sessions pass through AfterSessionLoad, so their display filter is set before the scan; the
 * two-folder start skips that step.
 */
#include "ui/main/ComparisonStarter.h"

#include <QTimer>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/ui/PickDirs.h"
#include "folders/FolderStatus.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainMenus.h"

namespace duovex {

void TComparisonStarter::LoadSessionAt(int index) {
  CurrentSession.LoadFromList(index);
  CurrentSession.MoveToTop();
  Form.Menus->RebuildSessionMenu();
  CurrentSession.CheckBaseFolders();
  Form.Display->SetCaption();
  // Paints the new caption and window at once, because the scan that follows keeps the event loop
  // from doing it.
  Form.repaint();
  AfterSessionLoad();
}

void TComparisonStarter::AfterSessionLoad() {
  Form.Display->UpdateTimeZoneButtons();
  Form.Commands->SetFilterButtons();
  StartComparison();
  if (CurrentSession.OpenAllOnLoad()) Form.Commands->ExpandAllClick();
}

void TComparisonStarter::ReadFreeSpace() {
  Form.FreeSpace = BaseFreeSpace(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
}

void TComparisonStarter::StartComparison() {
  if (CurrentSession.Name.empty()) return;
  SetBusyCursor(true);
  TScopeExit idle([] { SetBusyCursor(false); });
  ComparisonTree.FileMasks = CurrentSession.Filters;
  ComparisonTree.SetBaseFolders(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
  ReadFreeSpace();
  // The list, link, pending row and pressed row belong to the previous scan, so they are emptied
  // before the root is expanded again.
  Form.Items.Clear();
  Form.Commands->ClearLink();
  Form.PendingRow.Clear();
  Form.PressedRow = -1;
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  Form.ListBox->SetTopIndex(0);
  Form.UpdateCommands();
  Form.SelectOlderNext = false;
  Form.Display->LayoutHeaders();
  Form.Display->UpdateHeaders();
}

void TComparisonStarter::StartFromCommandLine() {
  // A mode within the list is a session's index: with three sessions, 2 loads the last one and 3
  // goes on to the cases below.
  if (StartMode >= 0 && StartMode < SessionList.Count()) {
    LoadSessionAt(StartMode);
  } else if (StartMode == StartTwoFolders) {
    CurrentSession.ResetToUntitled();
    CurrentSession.SetLeftFolder(FirstArgument);
    // With one folder given, both sides show that same folder.
    CurrentSession.SetRightFolder(SecondArgument.empty() ? FirstArgument : SecondArgument);
    CurrentSession.CheckBaseFolders();
    Form.Display->SetCaption();
    Form.repaint();
    StartComparison();
  } else if (Form.Options.AutoPick) {
    // The zero timer opens the dialog from the event loop, after this method has returned.
    QTimer::singleShot(0, &Form, [this] { Form.RunCommand([this] { SessionSettingsClick(); }); });
  } else if (SessionList.Count() > 0) {
    LoadSessionAt(0);
  }
}

void TComparisonStarter::SessionSettingsClick() {
  // The session list may have changed even when the dialog was cancelled (Save, Delete, ...).
  struct TMenuRebuild {
    TMainForm& Form;
    ~TMenuRebuild() { Form.Menus->RebuildSessionMenu(); }
  } rebuild{Form};
  if (ShowSessionSettings(&Form)) {
    Form.Display->SetCaption();
    AfterSessionLoad();
  }
  Form.ListBox->setFocus();
  Form.UpdateCommands();
}

void TComparisonStarter::LoadRecentSession(const std::string& name) {
  int index = SessionList.ExactIndexOfName(name);
  if (index < 0) return;
  CurrentSession.LoadFromList(index);
  CurrentSession.MoveToTop();
  Form.Menus->RebuildSessionMenu();
  CurrentSession.CheckBaseFolders();
  // Saved after the move to the top, so the stored list keeps the new order.
  SaveSessionList();
  Form.Display->SetCaption();
  AfterSessionLoad();
  Form.ListBox->setFocus();
  Form.UpdateCommands();
}

}  // namespace duovex
