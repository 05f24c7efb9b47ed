// The folder window's menus, popups and speed buttons: captions, shortcuts, hints, and which
// handler each one calls.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/SettingsKeys.h"
#include "core/ui/HelpContext.h"
#include "folders/FolderTexts.h"
#include "folders/TreeCompare.h"
#include "platform/qt/QtText.h"
#include "report/ui/ReportCommands.h"
#include "ui/help/Help.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/ToolGlyphs.h"
#include "ui/options/MainWindowHooks.h"
#include "ui/options/ToolbarControl.h"

namespace duovex {

namespace {

// The three filter tables here and the button names in CreateToolbar are parallel: the index is
// the TShowFilter value that the item applies. Reordering one means reordering all of them, and a
// larger ShowFilterCount needs a new entry in each, as missing ones would be null pointers.
const char* const FilterCaptions[ShowFilterCount] = {"Show &Any Files",
                                                     "Show Mismatched &Files",
                                                     "Show &Matching Files",
                                                     "Show &Double Sides",
                                                     "Show Mismatched Do&uble Sides",
                                                     "Show &Single Sides",
                                                     "Show Left Side &Older Files",
                                                     "Show Left Side &Newer Files"};
const char* const FilterHints[ShowFilterCount] = {"Show any files",
                                                  "Only show mismatched files",
                                                  "Only show matching files",
                                                  "Only show files on both sides",
                                                  "Only show mismatched files on both sides",
                                                  "Only show files on one side and not the other",
                                                  "Only show left side older files",
                                                  "Only show left side newer files"};
const TToolGlyph FilterGlyphs[ShowFilterCount] = {tgAnyFiles,    tgMismatched,       tgMatching,
                                                  tgDoubleSides, tgMismatchedDouble, tgSingleSides,
                                                  tgLeftOlder,   tgLeftNewer};
// The index in the three sort tables is also the order number that CreateMenus passes to
// SortClick.
const char* const SortCaptions[4] = {"Sort by &Name", "Sort by T&ype", "Sort by &Date",
                                     "Sort by Si&ze"};
const char* const SortHints[4] = {"Sort by name", "Sort by type", "Sort by date", "Sort by size"};
const TToolGlyph SortGlyphs[4] = {tgSortName, tgSortType, tgSortDate, tgSortSize};

}  // namespace

// The menu owns the new action. An empty hint leaves Qt's default tool tip, which is taken from
// the caption, and an empty handler leaves the action unconnected.
QAction* TMainForm::AddItem(QMenu* menu, const QString& caption, const QString& hint,
                            const std::function<void()>& handler, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  if (!hint.isEmpty()) action->setToolTip(hint);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // The handler is captured by value, because the reference parameter is gone by the time the
  // action is triggered. RunCommand wraps each handler given here, so callers pass the bare
  // function.
  if (handler) connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
  return action;
}

// Must run before CreatePopups, which reuses QuickCompareItem, and before CreateToolbar, which
// fetches several actions by their position in the File, Edit and View menus. Inserting, moving or
// removing an item or separator there shifts those positions, so the indexes in CreateToolbar have
// to follow.
void TMainForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  FileMenu = bar->addMenu("&File");
  AddItem(
      FileMenu, "&Session Settings...", "Session settings", [this] { SessionSettingsClick(); },
      QKeySequence("Ctrl+S"))
      ->setIcon(ToolIcon(tgSession));
  // The argument is the source side: synchronizing to the right passes sdLeft. The copy items
  // below use the same convention.
  AddItem(FileMenu, "Synchronize Right -->", "Synchronize to right", [this] {
    SynchronizeClick(sdLeft);
  })->setIcon(ToolIcon(tgSyncRight));
  AddItem(FileMenu, "<-- Synchronize Left", "Synchronize to left",
          [this] { SynchronizeClick(sdRight); });
  FileMenu->addSeparator();
  // No shortcut is set here, as the list's own key handler calls OpenClick for a plain Enter. Link
  // and Delete are reached in the same way, by Space and Del.
  OpenItem = AddItem(FileMenu, "&Open in Viewer", "", [this] { OpenClick(); });
  OpenWithItem = FileMenu->addAction("Open &With");
  LinkItem = AddItem(FileMenu, "Lin&k", "", [this] { LinkClick(); });
  QuickCompareItem =
      AddItem(FileMenu, "&Quick Compare", "Quick compare", [this] { QuickCompareClick(); });
  QuickCompareItem->setIcon(ToolIcon(tgQuickCompare));
  CopyRightItem =
      AddItem(FileMenu, "Copy &Right -->", "Copy to right", [this] { CopyClick(sdLeft); });
  CopyRightItem->setIcon(ToolIcon(tgCopyRight));
  CopyLeftItem =
      AddItem(FileMenu, "<-- Copy &Left", "Copy to left", [this] { CopyClick(sdRight); });
  CopyLeftItem->setIcon(ToolIcon(tgCopyLeft));
  DeleteItem = AddItem(FileMenu, "&Delete...", "Delete", [this] { DeleteClick(); });
  DeleteItem->setIcon(ToolIcon(tgDelete));
  RenameItem = AddItem(
      FileMenu, "Rena&me...", "", [this] { RenameClick(); }, QKeySequence("F2"));
  FileMenu->addSeparator();
  BackupItem = AddItem(FileMenu, "&Backup Files Before Copy", "Backup files before copy",
                       [this] { BackupClick(); });
  BackupItem->setCheckable(true);
  // setChecked does not emit triggered, so setting the initial state does not run BackupClick. The
  // same holds for the filter, view and sort items below.
  BackupItem->setChecked(true);
  BackupItem->setIcon(ToolIcon(tgBackup));
  BackupItem->setIconVisibleInMenu(false);  // the menu shows the check mark instead
  // The folder comparison report and the snapshot of the active side's listed tree.
  AddItem(FileMenu, "&Print...", "Report", [this] {
    FolderReportCommand(this, Items);
    UpdateCommands();
  });
  AddItem(FileMenu, "Comparison &Info...", "", [this] { ComparisonInfoClick(); });
  AddItem(FileMenu, "Save Snapshot...", "", [this] {
    // The lambda reads ActiveSide when the item is chosen, so the snapshot follows the side active
    // at that moment.
    SnapshotCommand(this,
                    ActiveSide == sdRight ? ComparisonTree.RightBase() : ComparisonTree.LeftBase());
    UpdateCommands();
  });
  FileMenu->addSeparator();
  ExitItem = AddItem(
      FileMenu, "E&xit", "Exit program", [this] { close(); }, QKeySequence("Ctrl+Q"));
  // Taken after the last fixed item, since RebuildSessionMenu deletes whatever lies at or beyond
  // this index. With the 19 actions added above, separators included, the session part starts at
  // index 19. A fixed item added after this line would vanish at the next rebuild.
  MenuFixedCount = static_cast<int>(FileMenu->actions().size());

  QMenu* edit = bar->addMenu("&Edit");
  AddItem(
      edit, "&Select All", "Select all", [this] { SelectAllClick(); }, QKeySequence("Ctrl+A"))
      ->setIcon(ToolIcon(tgSelectAll));
  AddItem(edit, "Select &Newer", "Select newer", [this] {
    SelectNewerClick();
  })->setIcon(ToolIcon(tgSelectNewer));
  AddItem(edit, "Adjust &Left Time Zone", "", [this] { TimeZoneClick(sdLeft); });
  AddItem(edit, "Adjust &Right Time Zone", "", [this] { TimeZoneClick(sdRight); });

  QMenu* search = bar->addMenu("&Search");
  // AddItem takes a single shortcut, so the two keys are set on the action it returns.
  AddItem(search, "&Find Filename", "", [this] {
    FindFilenameClick();
  })->setShortcuts({QKeySequence("Ctrl+F"), QKeySequence("F3")});

  QMenu* filter = bar->addMenu("&Display Filter");
  FilterGroup = new QActionGroup(this);
  FilterGroup->setExclusive(true);
  for (int mode = 0; mode < ShowFilterCount; ++mode) {
    auto filterMode = static_cast<TShowFilter>(mode);
    // The mode is captured by value, which gives each item its own filter.
    QAction* item = AddItem(filter, FilterCaptions[mode], FilterHints[mode],
                            [this, filterMode] { ApplyShowFilter(filterMode); });
    item->setCheckable(true);
    item->setIcon(ToolIcon(FilterGlyphs[mode]));
    item->setIconVisibleInMenu(false);
    FilterGroup->addAction(item);
    FilterItems[static_cast<size_t>(mode)] = item;
  }
  FilterItems[0]->setChecked(true);
  filter->addSeparator();
  CutoffItem = AddItem(filter, "Set &Cutoff", "", [this] { CutoffClick(); });

  QMenu* view = bar->addMenu("&View");
  ToolbarItem = AddItem(view, "&Toolbar", "", [this] { ViewToggleClick(); });
  StatusbarItem = AddItem(view, "&Statusbar", "", [this] { ViewToggleClick(); });
  LegendItem = AddItem(view, "&Legend", "", [this] { ViewToggleClick(); });
  // The three items share ViewToggleClick, which gets no argument telling which one was chosen.
  for (QAction* item : {ToolbarItem, StatusbarItem, LegendItem}) {
    item->setCheckable(true);
    item->setChecked(true);
  }
  view->addSeparator();
  AddItem(view, "&Expand All", "Open all folders", [this] {
    ExpandAllClick();
  })->setIcon(ToolIcon(tgExpandAll));
  AddItem(view, "&Collapse All", "Close all folders", [this] {
    CollapseAllClick();
  })->setIcon(ToolIcon(tgCollapseAll));
  AddItem(
      view, "Refresh", "Refresh", [this] { RefreshClick(); }, QKeySequence("F5"))
      ->setIcon(ToolIcon(tgRefresh));
  view->addSeparator();
  SortGroup = new QActionGroup(this);
  // Each sort order has two actions, a menu item and a speed button, and both must be able to show
  // as checked together. One exclusive group for all eight would permit a single check, so each
  // set has its own group. Checking an action in one group leaves the other as it was, which is
  // why both initial states are set below.
  auto* sortButtons = new QActionGroup(this);
  for (int order = 0; order < 4; ++order) {
    QAction* item = AddItem(view, SortCaptions[order], "", [this, order] { SortClick(order); });
    item->setCheckable(true);
    SortGroup->addAction(item);
    SortItems[static_cast<size_t>(order)] = item;
    auto* button = new QAction(ToolIcon(SortGlyphs[order]), SortHints[order], this);
    button->setCheckable(true);
    sortButtons->addAction(button);
    // The button belongs to no menu and so does not pass through AddItem; the RunCommand wrapping
    // has to be repeated here.
    connect(button, &QAction::triggered, this,
            [this, order] { RunCommand([this, order] { SortClick(order); }); });
    SortButtons[static_cast<size_t>(order)] = button;
  }
  SortItems[0]->setChecked(true);
  SortButtons[0]->setChecked(true);
  view->addSeparator();
  AddItem(view, "File Comparison &Rules...", "File comparison rules", [this] {
    ShowMainRules(*this);
  })->setIcon(ToolIcon(tgRules));
  AddItem(view, "&Main Window Options...", "Options", [this] {
    ShowMainOptions(*this);
    // Runs after the options call returns, so the menus are built from the settings as they are
    // then.
    BuildOpenWithMenus();
  })->setIcon(ToolIcon(tgOptions));
  // MainToolbar is read when the item is chosen, so this item can be created before CreateToolbar
  // assigns the pointer.
  AddItem(view, "Configure T&oolbar...", "", [this] { MainToolbar->Configure(); });

  QMenu* help = bar->addMenu("&Help");
  AddItem(help, "&Help Topics", "", [] { ShowHelpContents(); });
  help->addSeparator();
  AddItem(help, "&About...", "", [this] { AboutClick(); });
}

// Apart from Quick Compare, whose action is shared with the File menu, the entries are actions of
// their own. Changing the enabled state or caption of a menu item therefore does not reach its
// popup twin; each must be updated itself. The twins carry no shortcuts: a second F2 in the window
// would make the key ambiguous in Qt, and neither action would be triggered.
void TMainForm::CreatePopups() {
  FunctionsPopup = new QMenu(this);
  PopupOpen = AddItem(FunctionsPopup, "&Open", "", [this] { OpenClick(); });
  PopupOpenWith = FunctionsPopup->addAction("Open &With");
  PopupLink = AddItem(FunctionsPopup, "Link", "", [this] { LinkClick(); });
  FunctionsPopup->addAction(QuickCompareItem);
  PopupCopyRight = AddItem(FunctionsPopup, "Copy &Right-->", "", [this] { CopyClick(sdLeft); });
  PopupCopyLeft = AddItem(FunctionsPopup, "<-- Copy &Left", "", [this] { CopyClick(sdRight); });
  PopupDelete = AddItem(FunctionsPopup, "&Delete...", "", [this] { DeleteClick(); });
  PopupRename = AddItem(FunctionsPopup, "Rena&me...", "", [this] { RenameClick(); });
  PopupSeparator = FunctionsPopup->addSeparator();
  AcquireCutoffItem =
      AddItem(FunctionsPopup, "&Acquire Cutoff", "", [this] { AcquireCutoffClick(); });
  ExpandSubfoldersItem =
      AddItem(FunctionsPopup, "&Expand Subfolders", "", [this] { ExpandSubfoldersClick(); });
  SetBaseFolderItem =
      AddItem(FunctionsPopup, "Set as &Base Folder", "", [this] { SetBaseFolderClick(); });

  LinkPopup = new QMenu(this);
  LinkOpenItem = AddItem(LinkPopup, "Link - Open in Viewer", "", [this] { LinkOpenClick(); });
  AddItem(LinkPopup, "Cancel Link", "", [this] { CancelLinkClick(); });

  TimeZonePopup = new QMenu(this);
  ModifyItem = AddItem(TimeZonePopup, "&Modify", "", [this] { ModifyClick(); });
  // Runs downwards, giving 25 items from 12 through 0 to -12. The hour is captured for the handler
  // and also stored as the action's data, so that an item can be recognised without parsing its
  // caption.
  for (int hours = 12; hours >= -12; --hours) {
    QString caption = ToQString(TimeZoneItemCaption(hours));
    QAction* item = AddItem(TimeZonePopup, caption, "", [this, hours] { TimeZoneChosen(hours); });
    item->setData(hours);
  }
  // Evaluated at each opening, because the active side and its time zone can change in between.
  // Modify is hidden while that side's zone is 0.
  connect(TimeZonePopup, &QMenu::aboutToShow, this,
          [this] { ModifyItem->setVisible(CurrentSession.TimeZone(ActiveSide) != 0); });
}

void TMainForm::CreateToolbar() {
  MainToolbar = new TToolbarControl("MainToolbar", this);
  // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
  // context menu handler; the position is relative to the toolbar and must be mapped before the
  // popup opens.
  MainToolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* toolbarMenu = new QMenu(this);
  AddItem(toolbarMenu, "Configure Toolbar...", "", [this] { MainToolbar->Configure(); });
  connect(MainToolbar, &QWidget::customContextMenuRequested, this,
          [this, toolbarMenu](const QPoint& pos) {
            toolbarMenu->popup(MainToolbar->mapToGlobal(pos));
          });

  // Speed buttons in their designed order, named as their settings keys; the actions carry the
  // hints, which the buttons show as tool tips.
  auto add = [this](const char* name, QAction* action, bool visible = true) {
    MainToolbar->AddButton(name, action, visible);
  };
  // Positions 0 and 1 are Session Settings and Synchronize Right. Both lie in the fixed part of
  // the menu, so a rebuild of the session entries does not move them.
  const QList<QAction*> file = FileMenu->actions();
  add("SessionBtn", file[0]);
  add("SyncRightBtn", file[1]);
  MainToolbar->AddSpacer();
  const char* const filterNames[ShowFilterCount] = {
      "AnyFilesBtn",         "MismatchedBtn",  "MatchingBtn",  "DoubleSidesBtn",
      "MismatchedDoubleBtn", "SingleSidesBtn", "LeftOlderBtn", "LeftNewerBtn"};
  for (size_t i = 0; i < FilterItems.size(); ++i) add(filterNames[i], FilterItems[i]);
  MainToolbar->AddSpacer();
  // Menu 4 of the bar is View. Its separators count as actions: three toggles and a separator take
  // 0 to 3, so Expand All is 4, Collapse All 5 and Refresh 6. A separator, four sort items and
  // another separator fill 7 to 12, which puts Rules at 13 and Options at 14.
  const QList<QAction*> view = menuBar()->actions()[4]->menu()->actions();
  add("ExpandAllBtn", view[4]);
  add("CollapseAllBtn", view[5]);
  add("RefreshBtn", view[6]);
  MainToolbar->AddSpacer();
  const QList<QAction*> edit = menuBar()->actions()[1]->menu()->actions();
  add("SelectAllBtn", edit[0]);
  add("SelectNewerBtn", edit[1]);
  add("QuickCompareBtn", QuickCompareItem);
  MainToolbar->AddSpacer();
  add("CopyRightBtn", CopyRightItem);
  add("CopyLeftBtn", CopyLeftItem);
  add("DeleteBtn", DeleteItem);
  add("BackupBtn", BackupItem);
  MainToolbar->AddSpacer();
  add("RulesBtn", view[13]);
  add("OptionsBtn", view[14]);

  // Makes an action that has no menu item to borrow, or whose menu item is not stored, and runs it
  // through RunCommand as AddItem does. The form is its parent and owns it.
  auto hidden = [this](TToolGlyph glyph, const QString& hint, const std::function<void()>& fn) {
    auto* button = new QAction(ToolIcon(glyph), hint, this);
    connect(button, &QAction::triggered, this, [this, fn] { RunCommand(fn); });
    HiddenButtons.push_back(button);
  };
  hidden(tgReport, "Report", [this] {
    FolderReportCommand(this, Items);
    UpdateCommands();
  });
  hidden(tgExit, "Exit program", [this] { close(); });
  hidden(tgSyncLeft, "Synchronize to left", [this] { SynchronizeClick(sdRight); });
  // The sort buttons go behind the three made above, in sort order. The names below are matched by
  // position, three and then four, so both sequences must change together.
  for (QAction* button : SortButtons) HiddenButtons.push_back(button);
  const char* const hiddenNames[] = {"ReportBtn",   "ExitBtn",     "SyncLeftBtn", "SortNameBtn",
                                     "SortTypeBtn", "SortDateBtn", "SortSizeBtn"};
  // The loop is bounded by HiddenButtons, not by the names. The list must be empty when this
  // method starts, or the names would be shifted and the index would run past the seventh.
  for (size_t i = 0; i < HiddenButtons.size(); ++i) add(hiddenNames[i], HiddenButtons[i], false);
  MainToolbar->Loaded();
  MainToolbar->InstallIn(this);
  SetHelpContext(this, FolderWindowHelp);
}

// Replaces the session entries behind the fixed part of the File menu with up to nine named
// sessions. It can be called again at any time after CreateMenus, and an entry's own handler does
// so.
void TMainForm::RebuildSessionMenu() {
  // This list is a copy, so removing actions from the menu does not shift the indexes of the loop.
  QList<QAction*> actions = FileMenu->actions();
  for (int i = MenuFixedCount; i < actions.size(); ++i) {
    FileMenu->removeAction(actions[i]);
    // The rebuild may be running inside the handler of one of these very actions. Deleting it at
    // once would destroy the lambda and its captured caption during the call, so deletion waits
    // for the event loop.
    actions[i]->deleteLater();
  }
  int number = 0;
  // The limit keeps the mnemonics to the single digits 1 to 9. Untitled sessions are skipped
  // without using up a number, so the digit may differ from the list index.
  for (int i = 0; i < SessionList.Count() && number < 9; ++i) {
    std::string name = SessionList.Name(i);
    if (name == settings::UntitledName) continue;
    // Added with the first named session, so that no separator trails the menu when there is none.
    // It lies beyond MenuFixedCount and is removed with the entries.
    if (number == 0) FileMenu->addSeparator();
    ++number;
    QString caption = QString("&%1 %2").arg(number).arg(ToQString(name));
    AddItem(FileMenu, caption, "", [this, caption] {
      // The name is the caption after its first blank.
      std::string chosen = FromQString(caption.mid(caption.indexOf(' ') + 1));
      // The session is looked up by name, not by the index it had when the menu was built, as the
      // list may have changed since. For "&3 My work" the first blank is at 2, so the name is "My
      // work", with its inner blank kept. A name no longer in the list ends the command without
      // any change.
      int index = SessionList.ExactIndexOfName(chosen);
      if (index < 0) return;
      // The index is used before MoveToTop, which may change positions. The rebuild follows it, so
      // that the numbering shows the list as it then stands.
      CurrentSession.LoadFromList(index);
      CurrentSession.MoveToTop();
      RebuildSessionMenu();
      CurrentSession.CheckBaseFolders();
      SaveSessionList();
      SetCaption();
      AfterSessionLoad();
      ListBox->setFocus();
      UpdateCommands();
    });
  }
}

}  // namespace duovex
