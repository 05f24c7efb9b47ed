/*
 * Builds the window's menus, popups and toolbar as QActions whose clicks run through
 * Form.RunCommand, and later updates their captions and states. CreateMenus has to come first,
 * since CreatePopups and CreateToolbar reuse its actions, some of them found by their position in
 * a menu. The session entries and Open With submenus can then be rebuilt at will, and ShowCommands
 * applies a computed set of states to menu and popup items alike. An action shared by a menu and
 * the toolbar needs its state set just once.
 */
#include "ui/main/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "core/ui/HelpContext.h"
#include "folders/FolderCommands.h"
#include "folders/FolderTexts.h"
#include "folders/TreeCompare.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "tools/ui/OpenWithMenu.h"
#include "ui/help/Help.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonStarter.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/ToolGlyphs.h"
#include "ui/options/MainWindowHooks.h"
#include "ui/options/ToolbarControl.h"

namespace duovex {

namespace {

// Captions, hints and glyphs are parallel arrays indexed by the TShowFilter value, so a new filter
// needs an entry at the same position in each. QT_TRANSLATE_NOOP only marks the text for
// extraction; the translation happens when the items are created.
const char* const FilterCaptions[ShowFilterCount] = {
    QT_TRANSLATE_NOOP("Duovex", "Show &Any Files"),
    QT_TRANSLATE_NOOP("Duovex", "Show Mismatched &Files"),
    QT_TRANSLATE_NOOP("Duovex", "Show &Matching Files"),
    QT_TRANSLATE_NOOP("Duovex", "Show &Double Sides"),
    QT_TRANSLATE_NOOP("Duovex", "Show Mismatched Do&uble Sides"),
    QT_TRANSLATE_NOOP("Duovex", "Show &Single Sides"),
    QT_TRANSLATE_NOOP("Duovex", "Show Left Side &Older Files"),
    QT_TRANSLATE_NOOP("Duovex", "Show Left Side &Newer Files")};
const char* const FilterHints[ShowFilterCount] = {
    QT_TRANSLATE_NOOP("Duovex", "Show any files"),
    QT_TRANSLATE_NOOP("Duovex", "Only show mismatched files"),
    QT_TRANSLATE_NOOP("Duovex", "Only show matching files"),
    QT_TRANSLATE_NOOP("Duovex", "Only show files on both sides"),
    QT_TRANSLATE_NOOP("Duovex", "Only show mismatched files on both sides"),
    QT_TRANSLATE_NOOP("Duovex", "Only show files on one side and not the other"),
    QT_TRANSLATE_NOOP("Duovex", "Only show left side older files"),
    QT_TRANSLATE_NOOP("Duovex", "Only show left side newer files")};
const TToolGlyph FilterGlyphs[ShowFilterCount] = {tgAnyFiles,    tgMismatched,       tgMatching,
                                                  tgDoubleSides, tgMismatchedDouble, tgSingleSides,
                                                  tgLeftOlder,   tgLeftNewer};
// Indexed by the sort order that is passed to SortClick, as are the hints and glyphs that follow.
const char* const SortCaptions[4] = {
    QT_TRANSLATE_NOOP("Duovex", "Sort by &Name"), QT_TRANSLATE_NOOP("Duovex", "Sort by T&ype"),
    QT_TRANSLATE_NOOP("Duovex", "Sort by &Date"), QT_TRANSLATE_NOOP("Duovex", "Sort by Si&ze")};
const char* const SortHints[4] = {
    QT_TRANSLATE_NOOP("Duovex", "Sort by name"), QT_TRANSLATE_NOOP("Duovex", "Sort by type"),
    QT_TRANSLATE_NOOP("Duovex", "Sort by date"), QT_TRANSLATE_NOOP("Duovex", "Sort by size")};
const TToolGlyph SortGlyphs[4] = {tgSortName, tgSortType, tgSortDate, tgSortSize};

}  // namespace

// An empty hint leaves Qt's default tool tip, which derives from the caption, and an empty handler
// leaves the action unconnected. The handler is copied into the connection, so callers may pass a
// temporary. With Form as context object, the connection ends when the form is destroyed.
QAction* TMainMenus::AddItem(QMenu* menu, const QString& caption, const QString& hint,
                             const std::function<void()>& handler, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  if (!hint.isEmpty()) action->setToolTip(hint);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (handler)
    QObject::connect(action, &QAction::triggered, &Form,
                     [this, handler] { Form.RunCommand(handler); });
  return action;
}

// The order fixes the positions in the menu bar: File 0, Edit 1, Search 2, Display Filter 3, View
// 4, Help 5. CreateToolbar fetches Edit and View by these numbers.
void TMainMenus::CreateMenus() {
  CreateFileMenu();
  CreateEditMenus();
  CreateFilterMenu();
  CreateViewMenu();
  CreateHelpMenu();
}

void TMainMenus::CreateFileMenu() {
  // The handlers keep a reference to this object, so Form.Commands must be set before the menus
  // are built and must outlive them.
  TMainCommands& c = *Form.Commands;
  FileMenu = Form.menuBar()->addMenu(TTr::tr("&File"));
  AddItem(
      FileMenu, TTr::tr("&Session Settings..."), TTr::tr("Session settings"),
      [this] { Form.Starter->SessionSettingsClick(); }, QKeySequence("Ctrl+S"))
      ->setIcon(ToolIcon(tgSession));
  // SynchronizeClick and CopyClick take the source side: the items that write to the right pass
  // sdLeft.
  AddItem(FileMenu, TTr::tr("Synchronize Right -->"), TTr::tr("Synchronize to right"), [&c] {
    c.SynchronizeClick(sdLeft);
  })->setIcon(ToolIcon(tgSyncRight));
  AddItem(FileMenu, TTr::tr("<-- Synchronize Left"), TTr::tr("Synchronize to left"),
          [&c] { c.SynchronizeClick(sdRight); });
  FileMenu->addSeparator();
  // Open, Link, Copy and Delete carry no shortcut here, because TMainInput::ListKey handles their
  // keys while the list has them.
  OpenItem = AddItem(FileMenu, TTr::tr("&Open in Viewer"), "", [&c] { c.OpenClick(); });
  // Made without a handler, since BuildOpenWithMenus fills it with a submenu whose entries do the
  // work.
  OpenWithItem = FileMenu->addAction(TTr::tr("Open &With"));
  LinkItem = AddItem(FileMenu, TTr::tr("Lin&k"), "", [&c] { c.LinkClick(); });
  QuickCompareItem = AddItem(FileMenu, TTr::tr("&Quick Compare"), TTr::tr("Quick compare"),
                             [&c] { c.QuickCompareClick(); });
  QuickCompareItem->setIcon(ToolIcon(tgQuickCompare));
  CopyRightItem = AddItem(FileMenu, TTr::tr("Copy &Right -->"), TTr::tr("Copy to right"),
                          [&c] { c.CopyClick(sdLeft); });
  CopyRightItem->setIcon(ToolIcon(tgCopyRight));
  CopyLeftItem = AddItem(FileMenu, TTr::tr("<-- Copy &Left"), TTr::tr("Copy to left"),
                         [&c] { c.CopyClick(sdRight); });
  CopyLeftItem->setIcon(ToolIcon(tgCopyLeft));
  DeleteItem =
      AddItem(FileMenu, TTr::tr("&Delete..."), TTr::tr("Delete"), [&c] { c.DeleteClick(); });
  DeleteItem->setIcon(ToolIcon(tgDelete));
  RenameItem = AddItem(
      FileMenu, TTr::tr("Rena&me..."), "", [&c] { c.RenameClick(); }, QKeySequence("F2"));
  FileMenu->addSeparator();
  BackupItem = AddItem(FileMenu, TTr::tr("&Backup Files Before Copy"),
                       TTr::tr("Backup files before copy"), [&c] { c.BackupClick(); });
  BackupItem->setCheckable(true);
  // setChecked emits toggled but not triggered, so presetting the check does not run the command.
  BackupItem->setChecked(true);
  BackupItem->setIcon(ToolIcon(tgBackup));
  BackupItem->setIconVisibleInMenu(false);  // the menu shows the check mark instead
  // The folder comparison report and the snapshot of the active side's listed tree.
  AddItem(FileMenu, TTr::tr("&Print..."), TTr::tr("Report"), [&c] { c.ReportClick(); });
  AddItem(FileMenu, TTr::tr("Comparison &Info..."), "", [&c] { c.ComparisonInfoClick(); });
  AddItem(FileMenu, TTr::tr("Save Snapshot..."), "", [&c] { c.SnapshotClick(); });
  FileMenu->addSeparator();
  ExitItem = AddItem(
      FileMenu, TTr::tr("E&xit"), TTr::tr("Exit program"), [this] { Form.close(); },
      QKeySequence("Ctrl+Q"));
  // Marks where the session entries begin. The fixed part has 19 actions, separators included, so
  // the first session separator gets index 19. A fixed item added after this line would be deleted
  // by the next RebuildSessionMenu.
  MenuFixedCount = static_cast<int>(FileMenu->actions().size());
}

void TMainMenus::CreateEditMenus() {
  // Adds two menus to the bar, Edit and then Search, which is why the display filter stands at
  // position 3.
  TMainCommands& c = *Form.Commands;
  QMenu* edit = Form.menuBar()->addMenu(TTr::tr("&Edit"));
  AddItem(
      edit, TTr::tr("&Select All"), TTr::tr("Select all"), [&c] { c.SelectAllClick(); },
      QKeySequence("Ctrl+A"))
      ->setIcon(ToolIcon(tgSelectAll));
  AddItem(edit, TTr::tr("Select &Newer"), TTr::tr("Select newer"), [&c] {
    c.SelectNewerClick();
  })->setIcon(ToolIcon(tgSelectNewer));
  AddItem(edit, TTr::tr("Adjust &Left Time Zone"), "", [&c] { c.TimeZoneClick(sdLeft); });
  AddItem(edit, TTr::tr("Adjust &Right Time Zone"), "", [&c] { c.TimeZoneClick(sdRight); });

  QMenu* search = Form.menuBar()->addMenu(TTr::tr("&Search"));
  AddItem(
      search, TTr::tr("&Find Filename"), TTr::tr("Find a file in every folder"),
      [&c] { c.FindFilenameClick(); }, QKeySequence("Ctrl+F"));
  AddItem(
      search, TTr::tr("Find &Again"), TTr::tr("Find the next file of that name"),
      [&c] { c.FindAgainClick(); }, QKeySequence("F3"));
}

void TMainMenus::CreateFilterMenu() {
  TMainCommands& c = *Form.Commands;
  QMenu* filter = Form.menuBar()->addMenu(TTr::tr("&Display Filter"));
  FilterGroup = new QActionGroup(&Form);
  FilterGroup->setExclusive(true);
  for (int mode = 0; mode < ShowFilterCount; ++mode) {
    // A copy made for each pass, which the handler captures by value; capturing the loop variable
    // by reference would leave it dangling after the loop.
    auto filterMode = static_cast<TShowFilter>(mode);
    QAction* item = AddItem(filter, TTr::tr(FilterCaptions[mode]), TTr::tr(FilterHints[mode]),
                            [&c, filterMode] { c.ApplyShowFilter(filterMode); });
    item->setCheckable(true);
    item->setIcon(ToolIcon(FilterGlyphs[mode]));
    item->setIconVisibleInMenu(false);
    // The exclusive group clears the previous filter's check when another is chosen, on the
    // toolbar too, since its buttons use these same actions.
    FilterGroup->addAction(item);
    FilterItems[static_cast<size_t>(mode)] = item;
  }
  FilterItems[0]->setChecked(true);
  filter->addSeparator();
  CutoffItem = AddItem(filter, TTr::tr("Set &Cutoff"), "", [&c] { c.CutoffClick(); });
}

void TMainMenus::CreateViewMenu() {
  TMainCommands& c = *Form.Commands;
  QMenu* view = Form.menuBar()->addMenu(TTr::tr("&View"));
  // The three toggles share one command. Qt flips a checkable action before it emits triggered, so
  // the command finds the new check states already in place.
  ToolbarItem = AddItem(view, TTr::tr("&Toolbar"), "", [&c] { c.ViewToggleClick(); });
  StatusbarItem = AddItem(view, TTr::tr("&Statusbar"), "", [&c] { c.ViewToggleClick(); });
  LegendItem = AddItem(view, TTr::tr("&Legend"), "", [&c] { c.ViewToggleClick(); });
  for (QAction* item : {ToolbarItem, StatusbarItem, LegendItem}) {
    item->setCheckable(true);
    item->setChecked(true);
  }
  view->addSeparator();
  AddItem(view, TTr::tr("&Expand All"), TTr::tr("Open all folders"), [&c] {
    c.ExpandAllClick();
  })->setIcon(ToolIcon(tgExpandAll));
  AddItem(view, TTr::tr("&Collapse All"), TTr::tr("Close all folders"), [&c] {
    c.CollapseAllClick();
  })->setIcon(ToolIcon(tgCollapseAll));
  AddItem(
      view, TTr::tr("Refresh"), TTr::tr("Refresh"), [&c] { c.RefreshClick(); }, QKeySequence("F5"))
      ->setIcon(ToolIcon(tgRefresh));
  view->addSeparator();
  CreateSortItems(view);
  view->addSeparator();
  AddItem(view, TTr::tr("File Comparison &Rules..."), TTr::tr("File comparison rules"), [this] {
    ShowMainRules(Form);
  })->setIcon(ToolIcon(tgRules));
  AddItem(view, TTr::tr("&Main Window Options..."), TTr::tr("Options"), [this] {
    ShowMainOptions(Form);
    // Runs after the options call returns, so that the submenus are built from the lists as they
    // stand then.
    BuildOpenWithMenus();
  })->setIcon(ToolIcon(tgOptions));
  AddItem(view, TTr::tr("Configure T&oolbar..."), "", [this] { Form.MainToolbar->Configure(); });
}

// The four sort items of the View menu and their hidden buttons, kept in step.
void TMainMenus::CreateSortItems(QMenu* view) {
  TMainCommands& c = *Form.Commands;
  // Items and buttons sit in separate groups, each exclusive by default. Checking an item
  // therefore does not check its button: code that changes the sort order has to set both, as the
  // last two lines do for order 0.
  SortGroup = new QActionGroup(&Form);
  auto* sortButtons = new QActionGroup(&Form);
  for (int order = 0; order < 4; ++order) {
    QAction* item =
        AddItem(view, TTr::tr(SortCaptions[order]), "", [&c, order] { c.SortClick(order); });
    item->setCheckable(true);
    SortGroup->addAction(item);
    SortItems[static_cast<size_t>(order)] = item;
    auto* button = new QAction(ToolIcon(SortGlyphs[order]), TTr::tr(SortHints[order]), &Form);
    button->setCheckable(true);
    sortButtons->addAction(button);
    // This action belongs to no menu and so is not made by AddItem; it has to go through
    // RunCommand on its own.
    QObject::connect(button, &QAction::triggered, &Form,
                     [this, &c, order] { Form.RunCommand([&c, order] { c.SortClick(order); }); });
    SortButtons[static_cast<size_t>(order)] = button;
  }
  SortItems[0]->setChecked(true);
  SortButtons[0]->setChecked(true);
}

void TMainMenus::CreateHelpMenu() {
  QMenu* help = Form.menuBar()->addMenu(TTr::tr("&Help"));
  AddItem(help, TTr::tr("&Help Topics"), "", [] { ShowHelpContents(); });
  help->addSeparator();
  AddItem(help, TTr::tr("&About..."), "", [this] { Form.Commands->AboutClick(); });
}

// Needs CreateMenus to have run, because QuickCompareItem is put into the popup as it is. The
// other commands get popup actions of their own, whose captions and states ShowCommands sets next
// to those of the menu items.
void TMainMenus::CreatePopups() {
  TMainCommands& c = *Form.Commands;
  FunctionsPopup = new QMenu(&Form);
  PopupOpen = AddItem(FunctionsPopup, TTr::tr("&Open"), "", [&c] { c.OpenClick(); });
  PopupOpenWith = FunctionsPopup->addAction(TTr::tr("Open &With"));
  PopupLink = AddItem(FunctionsPopup, TTr::tr("Link"), "", [&c] { c.LinkClick(); });
  FunctionsPopup->addAction(QuickCompareItem);
  PopupCopyRight =
      AddItem(FunctionsPopup, TTr::tr("Copy &Right-->"), "", [&c] { c.CopyClick(sdLeft); });
  PopupCopyLeft =
      AddItem(FunctionsPopup, TTr::tr("<-- Copy &Left"), "", [&c] { c.CopyClick(sdRight); });
  PopupDelete = AddItem(FunctionsPopup, TTr::tr("&Delete..."), "", [&c] { c.DeleteClick(); });
  PopupRename = AddItem(FunctionsPopup, TTr::tr("Rena&me..."), "", [&c] { c.RenameClick(); });
  // Kept in a field because ShowCommands hides it along with the items it would separate.
  PopupSeparator = FunctionsPopup->addSeparator();
  AcquireCutoffItem =
      AddItem(FunctionsPopup, TTr::tr("&Acquire Cutoff"), "", [&c] { c.AcquireCutoffClick(); });
  ExpandSubfoldersItem = AddItem(FunctionsPopup, TTr::tr("&Expand Subfolders"), "",
                                 [&c] { c.ExpandSubfoldersClick(); });
  SetBaseFolderItem =
      AddItem(FunctionsPopup, TTr::tr("Set as &Base Folder"), "", [&c] { c.SetBaseFolderClick(); });

  LinkPopup = new QMenu(&Form);
  LinkOpenItem =
      AddItem(LinkPopup, TTr::tr("Link - Open in Viewer"), "", [&c] { c.LinkOpenClick(); });
  AddItem(LinkPopup, TTr::tr("Cancel Link"), "", [&c] { c.CancelLinkClick(); });

  TimeZonePopup = new QMenu(&Form);
  ModifyItem = AddItem(TimeZonePopup, TTr::tr("&Modify"), "", [&c] { c.ModifyClick(); });
  // Gives 25 items, from +12 down to -12 hours. Each one also stores its offset as data, so an
  // item can be matched to an offset without reading its translated caption.
  for (int hours = 12; hours >= -12; --hours) {
    QString caption = TranslateMessage(ToQString(TimeZoneItemCaption(hours)));
    QAction* item = AddItem(TimeZonePopup, caption, "", [&c, hours] { c.TimeZoneChosen(hours); });
    item->setData(hours);
  }
  // Decided at each opening, since both the active side and its offset can change between two
  // openings: with an offset of 0 the Modify item is hidden.
  QObject::connect(TimeZonePopup, &QMenu::aboutToShow, &Form, [this] {
    ModifyItem->setVisible(CurrentSession.TimeZone(Form.ActiveSide) != 0);
  });
}

// Call it once, after CreateMenus. A second call would append to HiddenButtons again, and the loop
// over the hidden buttons would run past the end of their names.
void TMainMenus::CreateToolbar() {
  TMainCommands& c = *Form.Commands;
  TToolbarControl* toolbar = new TToolbarControl("MainToolbar", &Form);
  Form.MainToolbar = toolbar;
  toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* toolbarMenu = new QMenu(&Form);
  AddItem(toolbarMenu, TTr::tr("Configure Toolbar..."), "", [toolbar] { toolbar->Configure(); });
  QObject::connect(
      toolbar, &QWidget::customContextMenuRequested, &Form,
      [toolbar, toolbarMenu](const QPoint& pos) { toolbarMenu->popup(toolbar->mapToGlobal(pos)); });

  // Speed buttons in their designed order, named as their settings keys; the actions carry the
  // hints, which the buttons show as tool tips.
  auto add = [toolbar](const char* name, QAction* action, bool visible = true) {
    toolbar->AddButton(name, action, visible);
  };
  // Taken by position: 0 is Session Settings and 1 is Synchronize Right. Inserting an item above
  // them would silently put another command on these buttons.
  const QList<QAction*> file = FileMenu->actions();
  add("SessionBtn", file[0]);
  add("SyncRightBtn", file[1]);
  toolbar->AddSpacer();
  const char* const filterNames[ShowFilterCount] = {
      "AnyFilesBtn",         "MismatchedBtn",  "MatchingBtn",  "DoubleSidesBtn",
      "MismatchedDoubleBtn", "SingleSidesBtn", "LeftOlderBtn", "LeftNewerBtn"};
  for (size_t i = 0; i < FilterItems.size(); ++i) add(filterNames[i], FilterItems[i]);
  toolbar->AddSpacer();
  // Menu 4 is View, and separators count as actions: 0 to 2 are the toggles, 3 a separator, 4 to 6
  // Expand, Collapse and Refresh, 7 a separator, 8 to 11 the sort items, 12 a separator, 13 Rules
  // and 14 Options. Any change in CreateViewMenu or CreateSortItems that shifts these has to be
  // repeated in the indexes below.
  const QList<QAction*> view = Form.menuBar()->actions()[4]->menu()->actions();
  add("ExpandAllBtn", view[4]);
  add("CollapseAllBtn", view[5]);
  add("RefreshBtn", view[6]);
  toolbar->AddSpacer();
  // Menu 1 is Edit, with Select All at 0 and Select Newer at 1.
  const QList<QAction*> edit = Form.menuBar()->actions()[1]->menu()->actions();
  add("SelectAllBtn", edit[0]);
  add("SelectNewerBtn", edit[1]);
  add("QuickCompareBtn", QuickCompareItem);
  toolbar->AddSpacer();
  add("CopyRightBtn", CopyRightItem);
  add("CopyLeftBtn", CopyLeftItem);
  add("DeleteBtn", DeleteItem);
  add("BackupBtn", BackupItem);
  toolbar->AddSpacer();
  add("RulesBtn", view[13]);
  add("OptionsBtn", view[14]);

  // Makes an action that exists only for the toolbar. The order of the calls matters, because
  // names are paired with HiddenButtons by index.
  auto hidden = [this](TToolGlyph glyph, const QString& hint, const std::function<void()>& fn) {
    auto* button = new QAction(ToolIcon(glyph), hint, &Form);
    QObject::connect(button, &QAction::triggered, &Form, [this, fn] { Form.RunCommand(fn); });
    HiddenButtons.push_back(button);
  };
  hidden(tgReport, TTr::tr("Report"), [&c] { c.ReportClick(); });
  hidden(tgExit, TTr::tr("Exit program"), [this] { Form.close(); });
  hidden(tgSyncLeft, TTr::tr("Synchronize to left"), [&c] { c.SynchronizeClick(sdRight); });
  for (QAction* button : SortButtons) HiddenButtons.push_back(button);
  // Seven names for seven buttons: the three made above, then the four sort buttons in the order
  // of SortButtons.
  const char* const hiddenNames[] = {"ReportBtn",   "ExitBtn",     "SyncLeftBtn", "SortNameBtn",
                                     "SortTypeBtn", "SortDateBtn", "SortSizeBtn"};
  for (size_t i = 0; i < HiddenButtons.size(); ++i) add(hiddenNames[i], HiddenButtons[i], false);
  // Comes after the last add, the hidden buttons included; a new button belongs above this line.
  toolbar->Loaded();
  toolbar->InstallIn(&Form);
  SetHelpContext(&Form, FolderWindowHelp);
}

// Needs CreateFileMenu to have run, as it sets both FileMenu and MenuFixedCount.
void TMainMenus::RebuildSessionMenu() {
  // A copy of the list, so the indexes stay valid while actions are removed from the menu.
  QList<QAction*> actions = FileMenu->actions();
  for (int i = MenuFixedCount; i < actions.size(); ++i) {
    FileMenu->removeAction(actions[i]);
    // Deferred deletion keeps the action alive until control is back in the event loop, so a
    // rebuild may even be started by a click on one of these entries.
    actions[i]->deleteLater();
  }
  int number = 0;
  // Stops at nine so that each entry has a one-digit mnemonic.
  for (int i = 0; i < SessionList.Count() && number < 9; ++i) {
    std::string name = SessionList.Name(i);
    // The untitled session is skipped without using up a number: a list of A, untitled, B gives
    // "&1 A" and "&2 B".
    if (name == settings::UntitledName) continue;
    // Added with the first entry only, so a list without named sessions leaves no stray line at
    // the menu's end. It lies past MenuFixedCount and goes with the next rebuild.
    if (number == 0) FileMenu->addSeparator();
    ++number;
    QString caption = QString("&%1 %2").arg(number).arg(ToQString(name));
    AddItem(FileMenu, caption, "", [this, caption] {
      // The name is the caption after its first blank.
      Form.Starter->LoadRecentSession(FromQString(caption.mid(caption.indexOf(' ') + 1)));
    });
  }
}

// Touches an item of the File menu and one of the functions popup, so both CreateMenus and
// CreatePopups must have run.
void TMainMenus::BuildOpenWithMenus() {
  auto handler = [this](const QString& caption) {
    Form.RunCommand([this, caption] { Form.Commands->OpenWithClick(caption); });
  };
  BuildOpenWithMenu(OpenWithItem, true, handler);
  BuildOpenWithMenu(PopupOpenWith, true, handler);
  // New submenus can change whether the items should show, so the states are worked out again at
  // the end.
  Form.UpdateCommands();
}

// Menu and popup twins get the same value from c; a command with two actions needs both lines
// changed together. Open, Copy, Delete and Quick Compare are greyed when they do not apply, while
// the other items disappear. Copy, Delete and Quick Compare also drive their toolbar buttons,
// which share the menu's actions.
void TMainMenus::ShowCommands(const TFolderCommands& c) {
  QString openCaption = TranslateMessage(ToQString(c.OpenCaption));
  OpenItem->setText(openCaption);
  OpenItem->setEnabled(c.OpenEnabled);
  PopupOpen->setText(openCaption);
  PopupOpen->setEnabled(c.OpenEnabled);
  OpenWithItem->setVisible(c.OpenWithVisible);
  PopupOpenWith->setVisible(c.OpenWithVisible);
  QuickCompareItem->setEnabled(c.QuickCompareEnabled);
  LinkItem->setVisible(c.LinkVisible);
  PopupLink->setVisible(c.LinkVisible);
  CopyRightItem->setEnabled(c.CopyEnabled);
  CopyLeftItem->setEnabled(c.CopyEnabled);
  DeleteItem->setEnabled(c.DeleteEnabled);
  PopupCopyRight->setEnabled(c.CopyEnabled);
  PopupCopyLeft->setEnabled(c.CopyEnabled);
  PopupDelete->setEnabled(c.DeleteEnabled);
  RenameItem->setVisible(c.RenameVisible);
  PopupRename->setVisible(c.RenameVisible);
  LinkOpenItem->setVisible(c.LinkOpenVisible);
  // Without a link the item keeps its last caption, as the link popup opens only while a link is
  // active.
  if (Form.Link.Active())
    LinkOpenItem->setText(TranslateMessage(FileNameToQString(c.LinkOpenCaption)));
  AcquireCutoffItem->setVisible(c.AcquireCutoffVisible);
  ExpandSubfoldersItem->setVisible(c.ExpandSubfoldersVisible);
  SetBaseFolderItem->setVisible(c.SetBaseFolderVisible);
  PopupSeparator->setVisible(c.PopupSeparatorVisible);
}

// Has to be called after each change of the tree's cutoff, as the item does not follow the tree by
// itself.
void TMainMenus::RecaptionCutoff() {
  CutoffItem->setText(TranslateMessage(ToQString(CutoffCaption(ComparisonTree))));
}

}  // namespace duovex
