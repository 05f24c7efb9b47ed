#pragma once
// TMainForm: the folder comparison window, the program's main window. It shows the comparison
// tree's display list side by side under two folder headers, with a legend and a two-part status
// bar, and turns menus, buttons, keys, mouse and drops into calls of the engine's operations. It
// holds no model of its own: the rows live in the comparison tree, and the folder engine decides
// which commands apply (folders/FolderCommands.h), the selection rules, the link, each half's
// colour category and texts, and the status and header texts; the window shows what they give.
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/OptionsMain.h"
#include "fileops/BatchState.h"
#include "folders/DisplayList.h"
#include "folders/FolderLink.h"
#include "folders/FolderStatus.h"
#include "folders/TreeCompare.h"
#include "platform/Side.h"
#include "tools/OpenWithMenu.h"
#include "ui/main/RowPainter.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace duovex {

class TCompareList;
class TEntry;
class TEntryCompare;
class TFindFilename;
class TActivationWatch;
class TPaintBox;
class TToolbarControl;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Layout.
  TToolbarControl* MainToolbar;
  QWidget* HeaderPanel;
  TBySide<QLabel*> Header{};
  TBySide<QToolButton*> Browse{};
  TBySide<QToolButton*> TimeZoneAdjust{};
  TCompareList* ListBox;
  QFrame* Legend;
  QFrame* LegendPanel;
  TPaintBox* LegendBox;
  QLabel* LegendCaption;
  TPaintBox* Statusbar;
  QTimer* Timer;
  TFindFilename* FindFilename;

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
  // Buttons the toolbar does not show at design ("Report", "Exit program", "Synchronize to left"
  // and the sort group), ready for the toolbar's configuration.
  std::vector<QAction*> HiddenButtons;

  // Window state.
  TSide ActiveSide = sdLeft;
  int PressedRow = -1;
  TFolderLink Link;
  TBySide<int64_t> FreeSpace{{-1, -1}};
  TBySide<std::string> StatusText{};
  bool SelectOlderNext = false;
  bool FirstActivation = true;
  bool Shown = false;
  bool PlacedAtFirstStart = false;  // no stored position: two thirds of the screen, centred
  // The "Directory Window" options; the options dialog edits them in place.
  TMainOptions Options;
  // What drawing the rows takes from the options (fonts and colours as Qt values).
  TRowStyle Style;

  // Opens a pair (OpenPair unless a test puts its own here).
  std::function<int(const std::string&, const std::string&)> PairOpener;
  // The row handed to an external application, re-read when the program is next activated.
  TPendingRow PendingRow;

  void StartComparison();
  void UpdateCommands();
  void UpdateHeaders();
  void LayoutHeaders();
  // The legend's gap between items for a box of that width (25, shrunk down to MinLegendGap to
  // fit), and the width its items take with a given gap.
  static constexpr int MinLegendGap = 8;
  static constexpr int LegendMargin = 8;  // after the last item, before the box's border
  int LegendGap(int boxWidth) const;
  int LegendPanelLeft() const;
  int LegendWidth(int gap) const;
  void SetCaption();
  void SetFilterButtons();
  void RebuildSessionMenu();
  // Counts the files of the list (or of the selection) into the status texts.
  void CountStatus();
  // The row of the list at index, null when out of range.
  TEntryCompare* RowAt(int index) const;
  TEntryCompare* FocusedRow() const;
  TEntryCompare* PressedRowObject() const;
  void SetActiveSide(TSide side);
  void ApplyShowFilter(TShowFilter filter);
  // The list's font, item height, colours and flags after the options changed.
  void ApplyOptions();

 public slots:
  void FormActivate();
  void SessionSettingsClick();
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
  void ComparisonInfoClick();
  void SelectAllClick();
  void SelectNewerClick();
  void TimeZoneClick(TSide side);
  void TimeZoneChosen(int hours);
  void ModifyClick();
  void FindFilenameClick();
  void CutoffClick();
  void AcquireCutoffClick();
  void ExpandAllClick();
  void CollapseAllClick();
  void RefreshClick();
  void ExpandSubfoldersClick();
  void SetBaseFolderClick();
  void SortClick(int order);
  void ViewToggleClick();
  void AboutClick();
  void TimerTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateLayout();
  void CreateMenus();
  void CreateToolbar();
  void CreatePopups();
  void FormShow();
  void ReadSettings();
  void WriteSettings();
  void LoadSessionAt(int index);
  void AfterSessionLoad();
  void RecaptionCutoff();
  void CutoffChanged();
  void DrawRow(QPainter& painter, const QRect& rect, int index, bool selected);
  void PaintLegend(QPainter& painter);
  void PaintStatusbar(QPainter& painter);
  void ListPressed(QMouseEvent* event);
  void ListClicked();
  void ListKey(QKeyEvent* event, bool& handled);
  void PopupAt(const QPoint& viewportPos);
  void DropNames(const QStringList& names, const QPoint& globalPos);
  void ClearLink();
  void ReevaluatePending();
  void BuildOpenWithMenus();
  // Runs a command; an error it raises is shown in an error box instead of leaving the event loop.
  void RunCommand(const std::function<void()>& command);
  void ReadFreeSpace();
  const std::string& BaseFolderOf(TSide side) const;
  TCopyOptions CopyOptions() const;
  void UpdateTimeZoneButtons();
  QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint,
                   const std::function<void()>& handler, const QKeySequence& shortcut = {});

  TDisplayList Items;
  QActionGroup* FilterGroup;
  QActionGroup* SortGroup;
  bool Counting = false;
  bool CountWanted = false;
  int MenuFixedCount = 0;
  TActivationWatch* Activation = nullptr;
};

}  // namespace duovex
