#pragma once
// The file viewer's commands as actions: made with their names, captions and shortcuts, bound to
// the form's parts, and laid out in the main menu, the functions popup and the toolbar.
#include "text/ViewerItems.h"

class QAction;
class QMenu;

namespace duovex {

class TViewerForm;

class TViewerActions {
 public:
  explicit TViewerActions(TViewerForm& form) : Form(form) {}
  TViewerActions(const TViewerActions&) = delete;
  TViewerActions& operator=(const TViewerActions&) = delete;

  // The actions, checked as the form's options say, each bound to its command.
  void Create();
  // The main menu, the functions popup and the toolbar's popup (after the form's controls).
  void CreateMenus();
  // The toolbar's icons and speed buttons.
  void CreateToolbar();
  // Both "Open &With" submenus, from the tools and plugins configured now.
  void RebuildOpenWithMenus();
  // The display mode items checked for mode.
  void ShowDisplayMode(TDisplayMode mode);
  // The edit commands of the menus, toolbar and popup enabled: copy and delete towards a side
  // only where that side is editable, undo where there are marks to take back.
  void EnableEdits(bool left, bool right, bool undo);
  // "Undo" and "Redo" of the edit history, whatever is selected.
  void EnableHistory(bool undo, bool redo);

  QAction *NextAct, *PrevAct, *GoToAct, *FindAct, *FindAgainAct, *CopyRightAct, *CopyLeftAct,
      *DeleteLeftAct, *DeleteRightAct, *UndoAct, *UndoLastAct, *RedoAct, *LinkAct, *ClipboardAct,
      *SaveAct, *SaveAsAct, *BackupAct, *OpenAct, *ReopenEncodingAct, *RefreshAct, *RulesAct,
      *OptionsAct, *InfoAct, *ShowAllAct, *JustChangesAct, *JustMajorChangesAct, *WhitespaceAct,
      *ShiftLeftAct, *ShiftRightAct, *ToolbarAct, *StatusbarAct, *CloseAct, *ReportAct,
      *ConfigureToolbarAct;
  QAction *PopupCopyRight, *PopupCopyLeft, *PopupDeleteLeft, *PopupDeleteRight, *PopupUndo;
  QAction *OpenWithItem, *PopupOpenWithItem;
  QMenu* FunctionsPopup;
  QMenu* ToolbarPopup;

 private:
  void Connect();
  void ConnectPopup();

  TViewerForm& Form;
};

}  // namespace duovex
