#pragma once
// TMainMenus: the folder window's menus, popups and speed buttons: their captions, shortcuts and
// hints, which command each one calls, and the states the commands' enabling gives them.
#include <QKeySequence>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "folders/TreeCompare.h"

class QAction;
class QActionGroup;
class QMenu;

namespace duovex {

class TMainForm;
struct TFolderCommands;

class TMainMenus {
 public:
  explicit TMainMenus(TMainForm& form) : Form(form) {}

  // Fills the menu bar, the popups and the toolbar (the toolbar last: it takes the menus' items).
  void CreateMenus();
  void CreatePopups();
  void CreateToolbar();
  // The recent sessions at the end of the File menu.
  void RebuildSessionMenu();
  // Both Open With submenus from the Send To and plugin lists.
  void BuildOpenWithMenus();
  // Captions, enabled and visible states of the items from the commands' enabling.
  void ShowCommands(const TFolderCommands& commands);
  // The cutoff item's caption from the tree's cutoff.
  void RecaptionCutoff();

  // Menu items and buttons the commands update (by their captions' meaning).
  QMenu* FileMenu;
  QAction* ExitItem;
  QAction* OpenItem;
  QAction* OpenWithItem;
  QAction* LinkItem;
  QAction* QuickCompareItem;
  QAction* CopyRightItem;
  QAction* CopyLeftItem;
  QAction* DeleteItem;
  QAction* RenameItem;
  QAction* BackupItem;
  QAction* CutoffItem;
  QAction* ToolbarItem;
  QAction* StatusbarItem;
  QAction* LegendItem;
  std::array<QAction*, ShowFilterCount> FilterItems{};
  std::array<QAction*, 4> SortItems{};
  std::array<QAction*, 4> SortButtons{};
  QMenu* FunctionsPopup;
  QAction* PopupOpen;
  QAction* PopupOpenWith;
  QAction* PopupLink;
  QAction* PopupCopyRight;
  QAction* PopupCopyLeft;
  QAction* PopupDelete;
  QAction* PopupRename;
  QAction* PopupSeparator;
  QAction* AcquireCutoffItem;
  QAction* ExpandSubfoldersItem;
  QAction* SetBaseFolderItem;
  QMenu* LinkPopup;
  QAction* LinkOpenItem;
  QMenu* TimeZonePopup;
  QAction* ModifyItem;
  QActionGroup* FilterGroup;
  QActionGroup* SortGroup;
  // Buttons the toolbar does not show at design ("Report", "Exit program", "Synchronize to left"
  // and the sort group), ready for the toolbar's configuration.
  std::vector<QAction*> HiddenButtons;

 private:
  void CreateFileMenu();
  void CreateEditMenus();
  void CreateFilterMenu();
  void CreateViewMenu();
  void CreateSortItems(QMenu* view);
  void CreateHelpMenu();
  // An item of menu calling handler through the window's RunCommand.
  QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint,
                   const std::function<void()>& handler, const QKeySequence& shortcut = {});

  TMainForm& Form;
  int MenuFixedCount = 0;
};

}  // namespace duovex
