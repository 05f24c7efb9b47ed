#pragma once
// TMainForm: the folder comparison window, the program's main window. It shows the comparison
// tree's display list side by side under two folder headers, with a legend and a two-part status
// bar, and wires the parts that give it life: the menus and buttons (TMainMenus), the commands
// they call (TMainCommands), the mouse, keys and drops (TMainInput), the headers, legend, status
// bar and caption (TMainDisplay) and the start of a session's comparison (TComparisonStarter).
// It holds no model of its own: the rows live in the comparison tree, and the folder engine
// decides which commands apply (folders/FolderCommands.h), the selection rules, the link, each
// half's colour category and texts, and the status and header texts; the window shows what they
// give.
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <memory>
#include <string>

#include "core/OptionsMain.h"
#include "folders/DisplayList.h"
#include "folders/FolderLink.h"
#include "folders/FolderStatus.h"
#include "platform/Side.h"
#include "tools/OpenWithMenu.h"
#include "ui/main/RowPainter.h"

class QFrame;
class QLabel;
class QTimer;
class QToolButton;

namespace duovex {

class TActivationWatch;
class TComparisonStarter;
class TCompareList;
class TEntryCompare;
class TFindFilename;
class TMainCommands;
class TMainDisplay;
class TMainInput;
class TMainMenus;
class TPaintBox;
class TToolbarControl;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Layout.
  TToolbarControl* MainToolbar = nullptr;
  QWidget* HeaderPanel;
  TBySide<QLabel*> Header{};
  TBySide<QToolButton*> Browse{};
  TBySide<QToolButton*> TimeZoneAdjust{};
  TCompareList* ListBox = nullptr;
  QFrame* Legend;
  QFrame* LegendPanel;
  TPaintBox* LegendBox = nullptr;
  QLabel* LegendCaption;
  TPaintBox* Statusbar;
  QTimer* Timer;
  TFindFilename* FindFilename;

  // The parts the window wires.
  std::unique_ptr<TMainMenus> Menus;
  std::unique_ptr<TMainCommands> Commands;
  std::unique_ptr<TMainInput> Input;
  std::unique_ptr<TMainDisplay> Display;
  std::unique_ptr<TComparisonStarter> Starter;

  // Window state.
  TSide ActiveSide = sdLeft;
  int PressedRow = -1;
  TFolderLink Link;
  TBySide<int64_t> FreeSpace{{-1, -1}};
  bool SelectOlderNext = false;
  bool FirstActivation = true;
  bool Shown = false;
  bool PlacedAtFirstStart = false;  // no stored position: two thirds of the screen, centred
  // The "Directory Window" options; the options dialog edits them in place.
  TMainOptions Options;
  // What drawing the rows takes from the options (fonts and colours as Qt values).
  TRowStyle Style;
  // The rows the list shows (the comparison tree's display list).
  TDisplayList Items;

  // Opens a pair (OpenPair unless a test puts its own here).
  std::function<int(const std::string&, const std::string&)> PairOpener;
  // The row handed to an external application, re-read when the program is next activated.
  TPendingRow PendingRow;

  // Sets the commands' captions, enabled and visible states from the selection, then recounts
  // the status bar.
  void UpdateCommands();
  // The row of the list at index, null when out of range.
  TEntryCompare* RowAt(int index) const;
  TEntryCompare* FocusedRow() const;
  TEntryCompare* PressedRowObject() const;
  void SetActiveSide(TSide side);
  const std::string& BaseFolderOf(TSide side) const;
  // The list's font, item height, colours and flags after the options changed.
  void ApplyOptions();
  // The rows' background and colours from the list's palette (and the options' colours).
  void ApplyPalette();
  // Runs a command; an error it raises is shown in an error box instead of leaving the event loop.
  void RunCommand(const std::function<void()>& command);

 public slots:
  void FormActivate();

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
  void CreateHeaders(QWidget* central);
  void CreateLegend(QWidget* central);
  void FormShow();
  void ReadSettings();
  void WriteSettings();

  TActivationWatch* Activation = nullptr;
};

}  // namespace duovex
