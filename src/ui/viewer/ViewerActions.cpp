/*
 * Builds the viewer's commands once as actions and offers the same objects through shortcuts,
 * menus and toolbar, so a change of text, check mark or enabled state shows in each place. Create
 * has to run first, as the menus and the toolbar take their actions from it. The edit items of the
 * list's popup are separate actions, made in CreateMenus, so EnableEdits sets them along with the
 * main ones and can run only after both steps. Most commands go through Guard, which turns an
 * exception into a message box.
 */
#include "ui/viewer/ViewerActions.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <utility>

#include "platform/Platform.h"
#include "platform/qt/Tr.h"
#include "tools/ui/OpenWithMenu.h"
#include "ui/options/ToolbarControl.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

// A command's errors are shown, never passed on into the event loop.
std::function<void()> Guard(std::function<void()> command) {
  // The wrapper keeps its own copy of the command, so it can outlive the function that built it.
  return [command] {
    try {
      command();
    } catch (const std::exception& e) {
      // A command that threw may not have reached its own reset of the busy cursor, so it is
      // cleared before the message box waits for the user.
      SetBusyCursor(false);
      MessageDlg(e.what(), mkError, mbOK);
    }
  };
}

// The form owns the action and deletes it. The object name also serves as the name of the toolbar
// button in CreateToolbar, so renaming an action renames its button.
QAction* MakeAction(QWidget* owner, const char* name, const QString& text,
                    const QList<QKeySequence>& keys = {}) {
  auto* action = new QAction(text, owner);
  action->setObjectName(name);
  // The first key of the list is the one Qt shows in menus; the others work as well.
  if (!keys.isEmpty()) action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the form itself keeps its shortcut working even when no menu or toolbar
  // holds it.
  owner->addAction(action);
  return action;
}

}  // namespace

// Makes the actions and sets their starting states before Connect runs, so the first setChecked
// calls below don't reach the handlers that show or hide the toolbar and status bar.
void TViewerActions::Create() {
  QWidget* owner = &Form;
  NextAct = MakeAction(owner, "NextBtn", TTr::tr("&Next Difference"),
                       {QKeySequence("Ctrl+N"), QKeySequence("Alt+Down")});
  PrevAct = MakeAction(owner, "PrevBtn", TTr::tr("&Previous Difference"),
                       {QKeySequence("Ctrl+P"), QKeySequence("Alt+Up")});
  GoToAct = MakeAction(owner, "GoToBtn", TTr::tr("&Go To Line..."), {QKeySequence("Ctrl+G")});
  FindAct = MakeAction(owner, "FindBtn", TTr::tr("&Find..."), {QKeySequence("Ctrl+F")});
  FindAgainAct = MakeAction(owner, "FindAgainBtn", TTr::tr("Find &Again"), {QKeySequence("F3")});
  // Alt+Right and Alt+Left copy while rows are selected; with the copy disabled the key reaches
  // the list, which moves the divider with it.
  CopyRightAct =
      MakeAction(owner, "CopyRightBtn", TTr::tr("Copy &Right -->"), {QKeySequence("Alt+Right")});
  CopyLeftAct =
      MakeAction(owner, "CopyLeftBtn", TTr::tr("<-- Copy &Left"), {QKeySequence("Alt+Left")});
  DeleteLeftAct = MakeAction(owner, "DeleteLeftBtn", TTr::tr("Delete Left"));
  DeleteRightAct = MakeAction(owner, "DeleteRightBtn", TTr::tr("Delete Right"));
  UndoAct = MakeAction(owner, "UndoBtn", TTr::tr("&Undo Edit"));
  UndoLastAct = MakeAction(owner, "UndoLastItem", TTr::tr("Undo"), {QKeySequence("Ctrl+Z")});
  RedoAct = MakeAction(owner, "RedoItem", TTr::tr("Redo"),
                       {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  LinkAct = MakeAction(owner, "LinkItem", TTr::tr("Link"));
  ClipboardAct =
      MakeAction(owner, "ClipboardItem", TTr::tr("Copy to Clipboard"), {QKeySequence("Ctrl+C")});
  SaveAct = MakeAction(owner, "SaveBtn", TTr::tr("&Save..."), {QKeySequence("Ctrl+S")});
  SaveAsAct = MakeAction(owner, "SaveAsItem", TTr::tr("Save &As..."));
  BackupAct = MakeAction(owner, "BackupItem", TTr::tr("&Backup Before Save"));
  BackupAct->setCheckable(true);
  BackupAct->setChecked(Form.Options.MakeBackups);
  OpenAct = MakeAction(owner, "OpenBtn", TTr::tr("&Open"));
  ReopenEncodingAct = MakeAction(owner, "ReopenEncodingItem", TTr::tr("Reopen with &Encoding..."));
  RefreshAct = MakeAction(owner, "RefreshBtn", TTr::tr("Refresh"), {QKeySequence("F5")});
  RulesAct = MakeAction(owner, "RulesBtn", TTr::tr("File Comparison &Rules..."));
  OptionsAct = MakeAction(owner, "SetPropertiesBtn", TTr::tr("&Viewer Options..."));
  InfoAct = MakeAction(owner, "InfoItem", TTr::tr("Comparison &Info..."));
  ReportAct = MakeAction(owner, "ReportBtn", TTr::tr("Differences &Report"));
  ShowAllAct = MakeAction(owner, "ShowAllBtn", TTr::tr("Show &All"));
  JustChangesAct = MakeAction(owner, "JustChangesBtn", TTr::tr("Just &Differences"));
  JustMajorChangesAct =
      MakeAction(owner, "JustMajorChangesBtn", TTr::tr("Just &Major Differences"));
  // No QActionGroup ties these three together, so Qt doesn't make them exclusive; ShowDisplayMode
  // does that.
  for (QAction* a : {ShowAllAct, JustChangesAct, JustMajorChangesAct}) a->setCheckable(true);
  ShowAllAct->setChecked(true);
  WhitespaceAct = MakeAction(owner, "ShowWhitespaceBtn", TTr::tr("Show &Whitespace"));
  WhitespaceAct->setCheckable(true);
  ShiftLeftAct = MakeAction(owner, "ShiftLeftBtn", TTr::tr("Scroll &Left"));
  ShiftRightAct = MakeAction(owner, "ShiftRightBtn", TTr::tr("Scroll &Right"));
  ToolbarAct = MakeAction(owner, "ToolbarItem", TTr::tr("&Toolbar"));
  ToolbarAct->setCheckable(true);
  ToolbarAct->setChecked(Form.Options.ShowToolbar);
  StatusbarAct = MakeAction(owner, "StatusbarItem", TTr::tr("&Statusbar"));
  StatusbarAct->setCheckable(true);
  StatusbarAct->setChecked(Form.Options.ShowStatusbar);
  CloseAct = MakeAction(owner, "CloseBtn", TTr::tr("&Close"), {QKeySequence("Ctrl+W")});
  ConfigureToolbarAct = MakeAction(owner, "ConfigureToolbarItem", TTr::tr("Configure T&oolbar..."));
  // Last, because connecting needs every action to exist.
  Connect();
}

// Most actions differ just in the call they make, so they sit in a table of plain functions that
// take the form. Undo Edit goes through Edit with rmNone, the same path as the copies and deletes,
// while Undo and Redo call UndoLastEdit and RedoEdit.
void TViewerActions::Connect() {
  TViewerForm* form = &Form;
  // The actions that run one command of the form's parts.
  const std::pair<QAction*, void (*)(TViewerForm&)> commands[] = {
      {NextAct, [](TViewerForm& f) { f.Search.NextDifference(); }},
      {PrevAct, [](TViewerForm& f) { f.Search.PreviousDifference(); }},
      {GoToAct, [](TViewerForm& f) { f.Search.GoToLineCommand(); }},
      {FindAct, [](TViewerForm& f) { f.Search.FindCommand(); }},
      {FindAgainAct, [](TViewerForm& f) { f.Search.FindAgain(); }},
      {CopyRightAct, [](TViewerForm& f) { f.Commands.Edit(rmCopyRight); }},
      {CopyLeftAct, [](TViewerForm& f) { f.Commands.Edit(rmCopyLeft); }},
      {DeleteLeftAct, [](TViewerForm& f) { f.Commands.Edit(rmDeleteLeft); }},
      {DeleteRightAct, [](TViewerForm& f) { f.Commands.Edit(rmDeleteRight); }},
      {UndoAct, [](TViewerForm& f) { f.Commands.Edit(rmNone); }},
      {UndoLastAct, [](TViewerForm& f) { f.Commands.UndoLastEdit(); }},
      {RedoAct, [](TViewerForm& f) { f.Commands.RedoEdit(); }},
      {LinkAct, [](TViewerForm& f) { f.Commands.LinkCommand(); }},
      {ClipboardAct, [](TViewerForm& f) { f.Commands.CopyToClipboard(); }},
      {SaveAct, [](TViewerForm& f) { f.Saving.Save(false); }},
      {SaveAsAct, [](TViewerForm& f) { f.Saving.Save(true); }},
      {OpenAct, [](TViewerForm& f) { f.Commands.OpenFileCommand(); }},
      {ReopenEncodingAct, [](TViewerForm& f) { f.Commands.ReopenWithEncoding(); }},
      {RefreshAct, [](TViewerForm& f) { f.Commands.Refresh(); }},
      {RulesAct, [](TViewerForm& f) { f.Commands.RulesCommand(); }},
      {OptionsAct, [](TViewerForm& f) { f.Commands.OptionsCommand(); }},
      {InfoAct, [](TViewerForm& f) { f.Commands.ComparisonInfoCommand(); }},
      {ShowAllAct, [](TViewerForm& f) { f.Commands.SetDisplayMode(dmShowAll); }},
      {JustChangesAct, [](TViewerForm& f) { f.Commands.SetDisplayMode(dmJustChanges); }},
      {JustMajorChangesAct, [](TViewerForm& f) { f.Commands.SetDisplayMode(dmJustMajorChanges); }},
      {WhitespaceAct, [](TViewerForm& f) { f.Commands.ToggleWhitespace(); }},
  };
  // The table is gone when this method returns, so each handler copies its function pointer.
  // Passing the form as context makes Qt drop the connection when the form is destroyed.
  for (auto [action, command] : commands)
    QObject::connect(action, &QAction::triggered, form, Guard([form, command] { command(*form); }));
  // The page step is read at each click and not here, so the distance follows a change of the
  // scroll bar's page; the minus sign scrolls towards the start of the line.
  QObject::connect(ShiftLeftAct, &QAction::triggered, form, Guard([form] {
                     form->Layout.ScrollHorizontally(-form->ScrollBar->pageStep());
                   }));
  QObject::connect(ShiftRightAct, &QAction::triggered, form,
                   Guard([form] { form->Layout.ScrollHorizontally(form->ScrollBar->pageStep()); }));
  // Connected to toggled and not to triggered, so a setChecked from code shows or hides the
  // toolbar just as a click does. The status bar below works the same way.
  QObject::connect(ToolbarAct, &QAction::toggled, form,
                   [form](bool on) { form->ViewerToolbar->setVisible(on); });
  QObject::connect(StatusbarAct, &QAction::toggled, form,
                   [form](bool on) { form->StatusBar->setVisible(on); });
  // close() sends a close event first, so the form can still refuse to close.
  QObject::connect(CloseAct, &QAction::triggered, form, &QDialog::close);
  QObject::connect(ConfigureToolbarAct, &QAction::triggered, form,
                   [form] { form->ViewerToolbar->Configure(); });
  // The report is a hook looked up at the time of the click; with none set the command does
  // nothing.
  QObject::connect(ReportAct, &QAction::triggered, form, Guard([form] {
                     if (TViewerForm::DifferencesReport()) TViewerForm::DifferencesReport()(*form);
                   }));
}

// Puts the shared actions into the menu bar and builds the two popups. It must follow Create, and
// it has to run before RebuildOpenWithMenus and EnableEdits, which use the items made here.
void TViewerActions::CreateMenus() {
  QMenu* file = Form.MainMenu->addMenu(TTr::tr("&File"));
  file->addAction(OpenAct);
  file->addAction(ReopenEncodingAct);
  // Kept as a member because RebuildOpenWithMenus fills it later; the popup's item below is its
  // twin.
  OpenWithItem = file->addAction(TTr::tr("Open &With"));
  OpenWithItem->setObjectName("OpenWithItem");
  file->addSeparator();
  file->addAction(SaveAct);
  file->addAction(SaveAsAct);
  file->addAction(BackupAct);
  file->addSeparator();
  file->addAction(RefreshAct);
  file->addAction(ReportAct);
  file->addAction(InfoAct);
  file->addSeparator();
  file->addAction(CloseAct);
  QMenu* edit = Form.MainMenu->addMenu(TTr::tr("&Edit"));
  edit->addAction(UndoLastAct);
  edit->addAction(RedoAct);
  edit->addSeparator();
  for (QAction* a : {CopyRightAct, CopyLeftAct, DeleteLeftAct, DeleteRightAct, UndoAct})
    edit->addAction(a);
  edit->addSeparator();
  edit->addAction(LinkAct);
  edit->addAction(ClipboardAct);
  QMenu* search = Form.MainMenu->addMenu(TTr::tr("&Search"));
  for (QAction* a : {NextAct, PrevAct, GoToAct, FindAct, FindAgainAct}) search->addAction(a);
  QMenu* view = Form.MainMenu->addMenu(TTr::tr("&View"));
  for (QAction* a : {ShowAllAct, JustChangesAct, JustMajorChangesAct}) view->addAction(a);
  view->addAction(WhitespaceAct);
  view->addSeparator();
  view->addAction(ShiftLeftAct);
  view->addAction(ShiftRightAct);
  view->addSeparator();
  view->addAction(ToolbarAct);
  view->addAction(StatusbarAct);
  view->addAction(ConfigureToolbarAct);
  QMenu* options = Form.MainMenu->addMenu(TTr::tr("&Options"));
  options->addAction(RulesAct);
  options->addAction(OptionsAct);

  // The five edit items are new actions that take over only the caption, as it is at this moment.
  // They carry no shortcut, so the keys stay with the main actions and don't become ambiguous, and
  // a later change to a main action doesn't reach them.
  FunctionsPopup = new QMenu(&Form);
  FunctionsPopup->setObjectName("FunctionsPopup");
  PopupCopyRight = FunctionsPopup->addAction(CopyRightAct->text());
  PopupCopyLeft = FunctionsPopup->addAction(CopyLeftAct->text());
  PopupDeleteLeft = FunctionsPopup->addAction(DeleteLeftAct->text());
  PopupDeleteRight = FunctionsPopup->addAction(DeleteRightAct->text());
  PopupUndo = FunctionsPopup->addAction(UndoAct->text());
  // Connects the five items above, so it can't come earlier.
  ConnectPopup();
  FunctionsPopup->addSeparator();
  // Unlike the edit items this is the shared action, so its state needs no second update.
  FunctionsPopup->addAction(LinkAct);
  PopupOpenWithItem = FunctionsPopup->addAction(TTr::tr("Open &With"));
  PopupOpenWithItem->setObjectName("PopupOpenWithItem");

  // Shares its actions with the View menu, so the Toolbar check mark agrees in both places.
  ToolbarPopup = new QMenu(&Form);
  ToolbarPopup->setObjectName("ToolbarPopup");
  ToolbarPopup->addAction(ToolbarAct);
  ToolbarPopup->addAction(ConfigureToolbarAct);
}

void TViewerActions::ConnectPopup() {
  TViewerForm* form = &Form;
  // The first entry spells out std::pair, which fixes the type for the braced entries after it.
  // Each handler copies its mark, since the list lives only for this loop.
  for (auto [action, mark] : {std::pair{PopupCopyRight, rmCopyRight},
                              {PopupCopyLeft, rmCopyLeft},
                              {PopupDeleteLeft, rmDeleteLeft},
                              {PopupDeleteRight, rmDeleteRight},
                              {PopupUndo, rmNone}})
    QObject::connect(action, &QAction::triggered, form,
                     Guard([form, mark] { form->Commands.Edit(mark); }));
}

// Gives the actions their icons and hints, then adds the buttons from left to right, so the order
// of the calls below is the order on the toolbar. The icons belong to the shared actions and can
// therefore appear in the menus too.
void TViewerActions::CreateToolbar() {
  QStyle* st = Form.style();
  auto icon = [&](QAction* a, QStyle::StandardPixmap p, const QString& hint) {
    a->setIcon(st->standardIcon(p));
    a->setToolTip(hint);
  };
  icon(OpenAct, QStyle::SP_DialogOpenButton, TTr::tr("Open file"));
  icon(SaveAct, QStyle::SP_DialogSaveButton, TTr::tr("Save changes"));
  icon(RefreshAct, QStyle::SP_BrowserReload, TTr::tr("Reload both files"));
  icon(PrevAct, QStyle::SP_ArrowUp, TTr::tr("Previous difference"));
  icon(NextAct, QStyle::SP_ArrowDown, TTr::tr("Next difference"));
  icon(ShiftLeftAct, QStyle::SP_ArrowLeft, TTr::tr("Scroll left"));
  icon(ShiftRightAct, QStyle::SP_ArrowRight, TTr::tr("Scroll right"));
  icon(CloseAct, QStyle::SP_DialogCloseButton, TTr::tr("Close the viewer"));
  icon(UndoAct, QStyle::SP_ArrowBack, TTr::tr("Undo edit"));
  // The glyphs' bottom-left colour is their background, as when drawn in the list.
  for (auto [action, glyph] :
       {std::pair{CopyRightAct, Form.CopyRightGlyph}, {CopyLeftAct, Form.CopyLeftGlyph}}) {
    // This pixmap hides the icon helper of the same name within the loop. It is a copy, so the
    // mask doesn't touch the form's glyph, which the list still draws with its background colour
    // in place.
    QPixmap icon = glyph;
    const QImage image = glyph.toImage();
    // An empty glyph has no pixel to read, so it skips the mask. Otherwise the pixels in the
    // colour of the bottom-left corner become transparent, and the button's own background shows
    // through.
    if (!image.isNull())
      icon.setMask(icon.createMaskFromColor(QColor(image.pixel(0, image.height() - 1))));
    action->setIcon(QIcon(icon));
  }
  // Speed buttons in their designed order, named after their actions; Report is hidden at design.
  auto add = [this](QAction* a) { Form.ViewerToolbar->AddButton(a->objectName(), a); };
  // The icon text is what a button shows when it has no icon, while the menus keep the full
  // caption: Go To Line reads "#" on the toolbar and stays "Go To Line..." in the Search menu.
  auto textButton = [&](QAction* a, const QString& text, const QString& hint) {
    a->setIconText(text);
    a->setToolTip(hint);
    add(a);
  };
  for (QAction* a : {OpenAct, SaveAct, RefreshAct}) add(a);
  Form.ViewerToolbar->AddSpacer();
  add(PrevAct);
  add(NextAct);
  textButton(GoToAct, "#", TTr::tr("Go to a line by its number"));
  textButton(FindAct, TTr::tr("Find"), TTr::tr("Find text in either file"));
  textButton(FindAgainAct, TTr::tr("Again"), TTr::tr("Find the next line with the text"));
  Form.ViewerToolbar->AddSpacer();
  add(CopyRightAct);
  add(CopyLeftAct);
  textButton(DeleteLeftAct, TTr::tr("Del L"),
             TTr::tr("Delete the selected lines of the left file"));
  textButton(DeleteRightAct, TTr::tr("Del R"),
             TTr::tr("Delete the selected lines of the right file"));
  add(UndoAct);
  Form.ViewerToolbar->AddSpacer();
  textButton(ShowAllAct, TTr::tr("All"), TTr::tr("Show all lines"));
  textButton(JustChangesAct, TTr::tr("Diffs"), TTr::tr("Show just the differences"));
  textButton(JustMajorChangesAct, TTr::tr("Major"), TTr::tr("Show just the major differences"));
  textButton(WhitespaceAct, "~", TTr::tr("Show spaces and tabs"));
  Form.ViewerToolbar->AddSpacer();
  add(ShiftLeftAct);
  add(ShiftRightAct);
  Form.ViewerToolbar->AddSpacer();
  textButton(RulesAct, TTr::tr("Rules"), TTr::tr("Edit the file comparison rules"));
  textButton(OptionsAct, TTr::tr("Options"), TTr::tr("Edit the viewer options"));
  add(CloseAct);
  ReportAct->setIconText(TTr::tr("Report"));
  ReportAct->setToolTip(TTr::tr("Produce a differences report"));
  Form.ViewerToolbar->AddButton(ReportAct->objectName(), ReportAct, false);
  // Runs after the last AddButton, so the Report button is already known to the toolbar although
  // it starts hidden.
  Form.ViewerToolbar->Loaded();
  // Without this policy Qt doesn't emit the signal connected below.
  Form.ViewerToolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      Form.ViewerToolbar, &QWidget::customContextMenuRequested, &Form,
      [this](const QPoint& p) { ToolbarPopup->popup(Form.ViewerToolbar->mapToGlobal(p)); });
}

// Fills the Open With items of the File menu and of the list's popup with the same handler, so a
// choice acts alike from either. Needs the items from CreateMenus.
void TViewerActions::RebuildOpenWithMenus() {
  TViewerForm* form = &Form;
  auto handler = [form](const QString& caption) {
    // Guard just wraps the command; the trailing call runs it at once, because the handler is
    // itself invoked at the moment of the choice.
    Guard([form, caption] { form->Commands.OpenWithChoice(caption); })();
  };
  BuildOpenWithMenu(OpenWithItem, false, handler);
  BuildOpenWithMenu(PopupOpenWithItem, false, handler);
}

// Sets all three check marks from the mode, so exactly the matching one is on. A click flips the
// clicked action by itself, so choosing the current mode again would otherwise leave it unchecked.
// setChecked emits toggled but not triggered, so this doesn't start the mode commands again.
void TViewerActions::ShowDisplayMode(TDisplayMode mode) {
  ShowAllAct->setChecked(mode == dmShowAll);
  JustChangesAct->setChecked(mode == dmJustChanges);
  JustMajorChangesAct->setChecked(mode == dmJustMajorChanges);
}

// Each flag covers the copy towards its side together with the delete on that side: right true and
// left false leaves Copy Right and Delete Right usable and disables Copy Left and Delete Left. The
// popup's items are separate actions and have to be set along with the main ones.
void TViewerActions::EnableEdits(bool left, bool right, bool undo) {
  for (QAction* a : {CopyRightAct, DeleteRightAct, PopupCopyRight, PopupDeleteRight})
    a->setEnabled(right);
  for (QAction* a : {CopyLeftAct, DeleteLeftAct, PopupCopyLeft, PopupDeleteLeft})
    a->setEnabled(left);
  UndoAct->setEnabled(undo);
  PopupUndo->setEnabled(undo);
}

// Concerns the Undo and Redo of the Edit menu and not Undo Edit, which EnableEdits handles. A
// disabled action ignores its shortcut as well, so Ctrl+Z does nothing through it while undo is
// false.
void TViewerActions::EnableHistory(bool undo, bool redo) {
  UndoLastAct->setEnabled(undo);
  RedoAct->setEnabled(redo);
}

}  // namespace duovex
