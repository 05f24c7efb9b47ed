/*
 * Builds the viewer window and runs it from opening to closing. The constructor reads the
 * settings, then creates the actions that the menu, toolbar and popup share, then the controls
 * that display the document. Start fills the document from a request, shows the window and has
 * FormShow load both files; Open adds the modal loop and reports whether something was saved.
 * Closing goes through reject, which may ask about changed sides before the files are released and
 * the settings written. Most commands run inside a guard that turns exceptions into a message.
 */
#include "ui/viewer/ViewerForm.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/HelpContext.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "tools/ui/ActivationWatch.h"
#include "tools/ui/OpenWithMenu.h"
#include "ui/common/WindowSettings.h"
#include "ui/help/Help.h"
#include "ui/options/ToolbarControl.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"

namespace duovex {

namespace {

// The typewriter hint and 9 points are set first, so they serve as defaults on which the stored
// text is applied.
QFont FontOfText(const std::string& text) {
  QFont font;
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(9);
  ApplyFontText(text, font);
  return font;
}

}  // namespace

TViewerForm::TViewerForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ViewerForm");
  setWindowTitle("File Viewer");
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  setSizeGripEnabled(true);
  resize(800, 560);
  CopyRightGlyph = QPixmap(":/duovex/COPYRT");
  CopyLeftGlyph = QPixmap(":/duovex/COPYLT");
  // The order of these calls matters. The actions take their check marks from the settings, the
  // controls take the font and visibility from them, and the menus and toolbar need both the
  // actions and the bars that CreateControls makes.
  ReadSettings();
  CreateActions();
  CreateControls();
  CreateMenus();
  CreateToolbar();
  SetHelpContext(this, ViewerWindowHelp);
  KeepHelpModeless(this);  // shown modally, yet help opened over it must not block it
  SyncProgress = new TSyncProgress(this);
  // Needs the popup's own actions as well, so it can run only after CreateMenus.
  UpdateCommands();
  // Synchronize reports through this callback while it runs. SyncProgress is created above, before
  // any comparison can call it.
  Document.Comparison.OnProgress = [this](TTextComparison&, int lc, int rc, int ll, int lr, int sl,
                                          int sr, int cm, bool& cancel) {
    ProgressHandler(lc, rc, ll, lr, sl, sr, cm, cancel);
  };
  setAcceptDrops(true);
  // Kept as a replaceable function, so commands can ask for a name without being tied to Qt's
  // dialogs. Cancelling either dialog gives an empty string, which callers have to take as no
  // choice.
  AskFileName = [this](const QString& title, const std::string& start, bool save) {
    const QString startName = FileNameToQString(start);
    const QString name =
        save ? QFileDialog::getSaveFileName(this, title, startName)
             : QFileDialog::getOpenFileName(this, title, startName, "All files (*)");
    return QFile::encodeName(name).toStdString();
  };
}

TViewerForm::~TViewerForm() = default;

QColor TViewerForm::GetFontColor() const {
  // Read from the list's palette, the colour that DrawItem uses for rows without a difference.
  return ListBox->palette().color(QPalette::Text);
}

void TViewerForm::SetListFont(const QFont& font, const QColor& colour) {
  ListFont = font;
  FontColor = colour;
  // WriteSettings does not collect the font, so its text form has to be kept up to date here for
  // the choice to be stored.
  Options.FontText = duovex::FontToText(font, colour);
  ListBox->setFont(ListFont);
  QPalette palette = ListBox->palette();
  palette.setColor(QPalette::Text, colour);
  ListBox->setPalette(palette);
  // Four pixels more than the font's height, so a font of 16 gives items of 20. The view keeps its
  // old layout until doItemsLayout makes it ask for the sizes again.
  ListBox->ItemHeight = QFontMetrics(ListFont).height() + 4;
  ListBox->doItemsLayout();
}

// Runs in the constructor before the list exists, so it only fills Options, ListFont and
// FontColor; CreateControls hands them to the list. The second pass over the font text is there to
// get the colour.
void TViewerForm::ReadSettings() {
  Options.Read(TSettingsFile());
  ListFont = FontOfText(Options.FontText);
  ApplyFontText(Options.FontText, ListFont, &FontColor);
}

void TViewerForm::WriteSettings() {
  TSettingsFile ini;
  // The values that the user can change without a dialog are gathered from the window and the
  // check marks; the other options are written as they stand in Options.
  Options.WindowPos = duovex::WindowPosText(this);
  Options.ShowToolbar = ToolbarAct->isChecked();
  Options.ShowStatusbar = StatusbarAct->isChecked();
  Options.MakeBackups = BackupAct->isChecked();
  Options.Write(ini);
}

namespace {

// A command's errors are shown, never passed on into the event loop.
std::function<void()> Guard(std::function<void()> command) {
  // The returned function holds its own copy of the command, so it can be connected to a signal
  // and called long after Guard has returned.
  return [command] {
    try {
      command();
    } catch (const std::exception& e) {
      // A command may have thrown while the busy cursor was on, and the message box needs a normal
      // one.
      SetBusyCursor(false);
      MessageDlg(e.what(), mkError, mbOK);
    }
  };
}

QAction* MakeAction(QWidget* owner, const char* name, const QString& text,
                    const QKeySequence& key = {}) {
  auto* action = new QAction(text, owner);
  // The object name is more than a label: CreateToolbar registers each button under its action's
  // name.
  action->setObjectName(name);
  if (!key.isEmpty()) action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the window itself lets its shortcut work even when no visible menu or
  // button carries it.
  owner->addAction(action);
  return action;
}

}  // namespace

void TViewerForm::CreateActions() {
  NextAct = MakeAction(this, "NextBtn", "&Next Difference", QKeySequence("Ctrl+N"));
  PrevAct = MakeAction(this, "PrevBtn", "&Previous Difference", QKeySequence("Ctrl+P"));
  GoToAct = MakeAction(this, "GoToBtn", "&Go To Line...", QKeySequence("Ctrl+G"));
  FindAct = MakeAction(this, "FindBtn", "&Find...", QKeySequence("Ctrl+F"));
  FindAgainAct = MakeAction(this, "FindAgainBtn", "Find &Again", QKeySequence("F3"));
  CopyRightAct = MakeAction(this, "CopyRightBtn", "Copy &Right -->");
  CopyLeftAct = MakeAction(this, "CopyLeftBtn", "<-- Copy &Left");
  DeleteLeftAct = MakeAction(this, "DeleteLeftBtn", "Delete Left");
  DeleteRightAct = MakeAction(this, "DeleteRightBtn", "Delete Right");
  UndoAct = MakeAction(this, "UndoBtn", "&Undo Edit", QKeySequence("Ctrl+Z"));
  LinkAct = MakeAction(this, "LinkItem", "Link");
  ClipboardAct = MakeAction(this, "ClipboardItem", "Copy to Clipboard", QKeySequence("Ctrl+C"));
  SaveAct = MakeAction(this, "SaveBtn", "&Save...", QKeySequence("Ctrl+S"));
  SaveAsAct = MakeAction(this, "SaveAsItem", "Save &As...");
  BackupAct = MakeAction(this, "BackupItem", "&Backup Before Save");
  BackupAct->setCheckable(true);
  BackupAct->setChecked(Options.MakeBackups);
  OpenAct = MakeAction(this, "OpenBtn", "&Open");
  RefreshAct = MakeAction(this, "RefreshBtn", "Refresh", QKeySequence("F5"));
  RulesAct = MakeAction(this, "RulesBtn", "File Comparison &Rules...");
  OptionsAct = MakeAction(this, "SetPropertiesBtn", "&Viewer Options...");
  InfoAct = MakeAction(this, "InfoItem", "Comparison &Info...");
  ReportAct = MakeAction(this, "ReportBtn", "Differences &Report");
  ShowAllAct = MakeAction(this, "ShowAllBtn", "Show &All");
  JustChangesAct = MakeAction(this, "JustChangesBtn", "Just &Differences");
  JustMajorChangesAct = MakeAction(this, "JustMajorChangesBtn", "Just &Major Differences");
  // These three are in no action group, so Qt does not make them exclusive. Their check marks have
  // to be set from the display mode, as FormShow does.
  for (QAction* a : {ShowAllAct, JustChangesAct, JustMajorChangesAct}) a->setCheckable(true);
  ShowAllAct->setChecked(true);
  WhitespaceAct = MakeAction(this, "ShowWhitespaceBtn", "Show &Whitespace");
  WhitespaceAct->setCheckable(true);
  ShiftLeftAct = MakeAction(this, "ShiftLeftBtn", "Scroll &Left");
  ShiftRightAct = MakeAction(this, "ShiftRightBtn", "Scroll &Right");
  ToolbarAct = MakeAction(this, "ToolbarItem", "&Toolbar");
  ToolbarAct->setCheckable(true);
  // Set before toggled is connected further down. The handler uses ViewerToolbar, which does not
  // exist yet at this point; the same holds for the status bar.
  ToolbarAct->setChecked(Options.ShowToolbar);
  StatusbarAct = MakeAction(this, "StatusbarItem", "&Statusbar");
  StatusbarAct->setCheckable(true);
  StatusbarAct->setChecked(Options.ShowStatusbar);
  CloseAct = MakeAction(this, "CloseBtn", "&Close", QKeySequence("Ctrl+W"));
  ConfigureToolbarAct = MakeAction(this, "ConfigureToolbarItem", "Configure T&oolbar...");

  connect(NextAct, &QAction::triggered, this, Guard([this] { NextDifference(); }));
  connect(PrevAct, &QAction::triggered, this, Guard([this] { PreviousDifference(); }));
  connect(GoToAct, &QAction::triggered, this, Guard([this] { GoToLineCommand(); }));
  connect(FindAct, &QAction::triggered, this, Guard([this] { FindCommand(); }));
  connect(FindAgainAct, &QAction::triggered, this, Guard([this] { FindAgain(); }));
  connect(CopyRightAct, &QAction::triggered, this, Guard([this] { Edit(rmCopyRight); }));
  connect(CopyLeftAct, &QAction::triggered, this, Guard([this] { Edit(rmCopyLeft); }));
  connect(DeleteLeftAct, &QAction::triggered, this, Guard([this] { Edit(rmDeleteLeft); }));
  connect(DeleteRightAct, &QAction::triggered, this, Guard([this] { Edit(rmDeleteRight); }));
  // Undo is the same edit with the empty mark, so it takes back the marks of the selected rows
  // through the path that set them.
  connect(UndoAct, &QAction::triggered, this, Guard([this] { Edit(rmNone); }));
  connect(LinkAct, &QAction::triggered, this, Guard([this] { LinkCommand(); }));
  connect(ClipboardAct, &QAction::triggered, this, Guard([this] { CopyToClipboard(); }));
  connect(SaveAct, &QAction::triggered, this, Guard([this] { Save(false); }));
  connect(SaveAsAct, &QAction::triggered, this, Guard([this] { Save(true); }));
  connect(OpenAct, &QAction::triggered, this, Guard([this] { OpenFileCommand(); }));
  connect(RefreshAct, &QAction::triggered, this, Guard([this] { Refresh(); }));
  connect(RulesAct, &QAction::triggered, this, Guard([this] { RulesCommand(); }));
  connect(OptionsAct, &QAction::triggered, this, Guard([this] { OptionsCommand(); }));
  connect(InfoAct, &QAction::triggered, this, Guard([this] { ComparisonInfoCommand(); }));
  connect(ShowAllAct, &QAction::triggered, this, Guard([this] { SetDisplayMode(dmShowAll); }));
  connect(JustChangesAct, &QAction::triggered, this,
          Guard([this] { SetDisplayMode(dmJustChanges); }));
  connect(JustMajorChangesAct, &QAction::triggered, this,
          Guard([this] { SetDisplayMode(dmJustMajorChanges); }));
  connect(WhitespaceAct, &QAction::triggered, this, Guard([this] { ToggleWhitespace(); }));
  // Both shifts move by the scroll bar's page step, which LayoutStatusBar fits to the width of a
  // half.
  connect(ShiftLeftAct, &QAction::triggered, this,
          Guard([this] { ScrollHorizontally(-ScrollBar->pageStep()); }));
  connect(ShiftRightAct, &QAction::triggered, this,
          Guard([this] { ScrollHorizontally(ScrollBar->pageStep()); }));
  // toggled also fires when the check mark is changed by code, so the bar follows the action
  // however it was switched.
  connect(ToolbarAct, &QAction::toggled, this, [this](bool on) { ViewerToolbar->setVisible(on); });
  connect(StatusbarAct, &QAction::toggled, this, [this](bool on) { StatusBar->setVisible(on); });
  // QDialog answers close by calling reject, so the questions about unsaved sides are asked here
  // too.
  connect(CloseAct, &QAction::triggered, this, &QDialog::close);
  connect(ConfigureToolbarAct, &QAction::triggered, this, [this] { ViewerToolbar->Configure(); });
  connect(ReportAct, &QAction::triggered, this, Guard([this] {
            // FormShow disables the action when no report function is set; the test also covers a
            // trigger before that.
            if (DifferencesReport()) DifferencesReport()(*this);
          }));
}

void TViewerForm::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  layout->setMenuBar(MainMenu);
  // The toolbar may sit on any edge of the text area.
  ViewerToolbar = new TToolbarControl("ViewerToolbar", this);
  auto* textArea = new QWidget(this);
  auto* textAreaLayout = new QVBoxLayout(textArea);
  textAreaLayout->setContentsMargins(0, 0, 0, 0);
  textAreaLayout->setSpacing(0);
  layout->addWidget(ViewerToolbar->WrapAround(textArea), 1);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  Thumbnail = new QScrollArea(this);
  Thumbnail->setObjectName("Thumbnail");
  Thumbnail->setFixedWidth(52);
  Thumbnail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Thumbnail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The frame, paint box and pointers are placed by hand in a plain widget without a layout, since
  // BuildDisplayList resizes them to the number of rows and UpdateThumbnailPointers moves the two
  // labels.
  auto* thumbContent = new QWidget;
  ThumbBevel = new QFrame(thumbContent);
  ThumbBevel->setObjectName("ThumbBevel");
  ThumbBevel->setFrameShape(QFrame::Box);
  ThumbBevel->setFrameShadow(QFrame::Sunken);
  PaintBox = new TThumbnailBox(this, thumbContent);
  LeftPtr = new QLabel(thumbContent);
  LeftPtr->setObjectName("LeftPtr");
  LeftPtr->setPixmap(QPixmap(":/duovex/LEFTPTR"));
  LeftPtr->setFixedSize(9, 9);
  RightPtr = new QLabel(thumbContent);
  RightPtr->setObjectName("RightPtr");
  RightPtr->setPixmap(QPixmap(":/duovex/RIGHTPTR"));
  RightPtr->setFixedSize(9, 9);
  thumbContent->resize(48, 10);
  // Across the 48 pixels lie the left pointer at 0 to 8, the frame at 9 to 38 and the right
  // pointer from 39. The paint box sits one pixel inside the frame and has no height until a list
  // is built.
  ThumbBevel->setGeometry(9, 0, 30, 2);
  PaintBox->setGeometry(10, 1, 28, 0);
  Thumbnail->setWidget(thumbContent);
  Thumbnail->setVisible(false);
  middle->addWidget(Thumbnail);

  auto* textColumn = new QVBoxLayout;
  textColumn->setSpacing(0);
  // The model refers to the form's document and holds no lines of its own, so it must be reset
  // whenever the document's items change.
  Items = new TViewerListModel(Document, this);
  ListBox = new TViewerList(this, this);
  // setModel gives the view a new selection model, so the connections to selectionModel below must
  // come after it.
  ListBox->setModel(Items);
  ListBox->setFont(ListFont);
  KeepLightBackground(ListBox);
  // The palette is read back after KeepLightBackground, so that setting the text colour keeps any
  // palette change that call made.
  QPalette listPalette = ListBox->palette();
  listPalette.setColor(QPalette::Text, FontColor);
  ListBox->setPalette(listPalette);
  // Keys arrive at the list and mouse events at its viewport, so the filter is installed on both.
  ListBox->installEventFilter(this);
  ListBox->viewport()->installEventFilter(this);
  ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox, &QWidget::customContextMenuRequested, this, &TViewerForm::ListContextMenu);
  // Every change of the focused item, by mouse, keyboard or code, updates the line numbers and the
  // thumbnail pointers through this one connection.
  connect(ListBox->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    UpdateLinePanels();
    UpdateThumbnailPointers();
  });
  connect(ListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TViewerForm::UpdateCommands);
  Header = new TViewerHeader(this, this);
  textColumn->addWidget(Header);
  textColumn->addWidget(ListBox, 1);
  middle->addLayout(textColumn, 1);
  textAreaLayout->addLayout(middle, 1);

  StatusBar = new QFrame(this);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setFixedHeight(20);
  auto panel = [this](const char* name) {
    auto* label = new QLabel(StatusBar);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(3);
    return label;
  };
  LineNum1 = panel("LineNum1");
  Info1 = panel("Info1");
  Summary = panel("Summary");
  LineNum2 = panel("LineNum2");
  Info2 = panel("Info2");
  ScrollBar = new QScrollBar(Qt::Horizontal, StatusBar);
  ScrollBar->setObjectName("ScrollBar");
  // A provisional step; LayoutStatusBar computes the real one once the list has a width.
  ScrollBar->setPageStep(8);
  // The scroll bar's value is copied into HorizontalOffset, which DrawItem reads, and the repaint
  // then shows the shifted text in both halves.
  connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
    HorizontalOffset = value;
    ListBox->viewport()->update();
  });
  layout->addWidget(StatusBar);
  // The check marks were set before their handlers were connected, so the initial visibility has
  // to be applied here.
  ViewerToolbar->setVisible(Options.ShowToolbar);
  StatusBar->setVisible(Options.ShowStatusbar);
}

void TViewerForm::CreateMenus() {
  QMenu* file = MainMenu->addMenu("&File");
  file->addAction(OpenAct);
  OpenWithItem = file->addAction("Open &With");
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
  QMenu* edit = MainMenu->addMenu("&Edit");
  for (QAction* a : {CopyRightAct, CopyLeftAct, DeleteLeftAct, DeleteRightAct, UndoAct})
    edit->addAction(a);
  edit->addSeparator();
  edit->addAction(LinkAct);
  edit->addAction(ClipboardAct);
  QMenu* search = MainMenu->addMenu("&Search");
  for (QAction* a : {NextAct, PrevAct, GoToAct, FindAct, FindAgainAct}) search->addAction(a);
  QMenu* view = MainMenu->addMenu("&View");
  for (QAction* a : {ShowAllAct, JustChangesAct, JustMajorChangesAct}) view->addAction(a);
  view->addAction(WhitespaceAct);
  view->addSeparator();
  view->addAction(ShiftLeftAct);
  view->addAction(ShiftRightAct);
  view->addSeparator();
  view->addAction(ToolbarAct);
  view->addAction(StatusbarAct);
  view->addAction(ConfigureToolbarAct);
  QMenu* options = MainMenu->addMenu("&Options");
  options->addAction(RulesAct);
  options->addAction(OptionsAct);

  FunctionsPopup = new QMenu(this);
  FunctionsPopup->setObjectName("FunctionsPopup");
  // The popup has its own edit actions with the texts of the main ones. They share no state with
  // them, so UpdateCommands must enable both sets, and they need their own connections. Link is
  // the shared action itself.
  PopupCopyRight = FunctionsPopup->addAction(CopyRightAct->text());
  PopupCopyLeft = FunctionsPopup->addAction(CopyLeftAct->text());
  PopupDeleteLeft = FunctionsPopup->addAction(DeleteLeftAct->text());
  PopupDeleteRight = FunctionsPopup->addAction(DeleteRightAct->text());
  PopupUndo = FunctionsPopup->addAction(UndoAct->text());
  connect(PopupCopyRight, &QAction::triggered, this, Guard([this] { Edit(rmCopyRight); }));
  connect(PopupCopyLeft, &QAction::triggered, this, Guard([this] { Edit(rmCopyLeft); }));
  connect(PopupDeleteLeft, &QAction::triggered, this, Guard([this] { Edit(rmDeleteLeft); }));
  connect(PopupDeleteRight, &QAction::triggered, this, Guard([this] { Edit(rmDeleteRight); }));
  connect(PopupUndo, &QAction::triggered, this, Guard([this] { Edit(rmNone); }));
  FunctionsPopup->addSeparator();
  FunctionsPopup->addAction(LinkAct);
  PopupOpenWithItem = FunctionsPopup->addAction("Open &With");
  PopupOpenWithItem->setObjectName("PopupOpenWithItem");
  OpenWithMenu = nullptr;
  PopupOpenWithMenu = nullptr;

  ToolbarPopup = new QMenu(this);
  ToolbarPopup->setObjectName("ToolbarPopup");
  ToolbarPopup->addAction(ToolbarAct);
  ToolbarPopup->addAction(ConfigureToolbarAct);
}

void TViewerForm::CreateToolbar() {
  QStyle* st = style();
  // Puts the icon and hint on the action, not on a button, so every place that shows the action
  // gets them.
  auto icon = [&](QAction* a, QStyle::StandardPixmap p, const QString& hint) {
    a->setIcon(st->standardIcon(p));
    a->setToolTip(hint);
  };
  icon(OpenAct, QStyle::SP_DialogOpenButton, "Open file");
  icon(SaveAct, QStyle::SP_DialogSaveButton, "Save changes");
  icon(RefreshAct, QStyle::SP_BrowserReload, "Refresh");
  icon(PrevAct, QStyle::SP_ArrowUp, "Previous difference");
  icon(NextAct, QStyle::SP_ArrowDown, "Next difference");
  icon(ShiftLeftAct, QStyle::SP_ArrowLeft, "Scroll left");
  icon(ShiftRightAct, QStyle::SP_ArrowRight, "Scroll right");
  icon(CloseAct, QStyle::SP_DialogCloseButton, "Close");
  icon(UndoAct, QStyle::SP_ArrowBack, "Undo edit");
  // The glyphs' bottom-left colour is their background, as when drawn in the list.
  for (auto [action, glyph] :
       {std::pair{CopyRightAct, CopyRightGlyph}, {CopyLeftAct, CopyLeftGlyph}}) {
    QPixmap icon = glyph;
    // The pixel is read only when the glyph was loaded, since a null image has no pixels. The mask
    // then makes every pixel of the bottom-left colour transparent.
    const QImage image = glyph.toImage();
    if (!image.isNull())
      icon.setMask(icon.createMaskFromColor(QColor(image.pixel(0, image.height() - 1))));
    action->setIcon(QIcon(icon));
  }
  // Speed buttons in their designed order, named after their actions; Report is hidden at design.
  auto add = [this](QAction* a) { ViewerToolbar->AddButton(a->objectName(), a); };
  // For actions without an icon: the short icon text gives the button its caption, while the menu
  // keeps the full text.
  auto textButton = [&](QAction* a, const QString& text, const QString& hint) {
    a->setIconText(text);
    a->setToolTip(hint);
    add(a);
  };
  for (QAction* a : {OpenAct, SaveAct, RefreshAct}) add(a);
  ViewerToolbar->AddSpacer();
  add(PrevAct);
  add(NextAct);
  textButton(GoToAct, "#", "Go to line");
  textButton(FindAct, "Find", "Find");
  textButton(FindAgainAct, "Again", "Find again");
  ViewerToolbar->AddSpacer();
  add(CopyRightAct);
  add(CopyLeftAct);
  textButton(DeleteLeftAct, "Del L", "Delete left");
  textButton(DeleteRightAct, "Del R", "Delete right");
  add(UndoAct);
  ViewerToolbar->AddSpacer();
  textButton(ShowAllAct, "All", "Show all");
  textButton(JustChangesAct, "Diffs", "Just differences");
  textButton(JustMajorChangesAct, "Major", "Just major differences");
  textButton(WhitespaceAct, "~", "Show whitespace");
  ViewerToolbar->AddSpacer();
  add(ShiftLeftAct);
  add(ShiftRightAct);
  ViewerToolbar->AddSpacer();
  textButton(RulesAct, "Rules", "File comparison rules");
  textButton(OptionsAct, "Options", "Viewer options");
  add(CloseAct);
  ReportAct->setIconText("Report");
  ReportAct->setToolTip("Produce differences report");
  ViewerToolbar->AddButton(ReportAct->objectName(), ReportAct, false);
  // Called after the last AddButton, when the set of buttons is complete.
  ViewerToolbar->Loaded();
  ViewerToolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ViewerToolbar, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ToolbarPopup->popup(ViewerToolbar->mapToGlobal(p)); });
}

}  // namespace duovex

namespace duovex {

// Start has already shown the window and loaded the files when exec begins the modal loop. The
// result is the document's Saved flag, which Start clears, so it speaks for this request only.
bool TViewerForm::Open(const TViewerRequest& request) {
  Start(request);
  exec();
  return Document.Saved;
}

// Can also be used alone, without a modal loop. The document must have its names and flags before
// FormShow, which loads from them.
void TViewerForm::Start(const TViewerRequest& request) {
  Document.Sides[sdLeft].FileName = request.Left;
  Document.Sides[sdRight].FileName = request.Right;
  Document.MergeOutput = request.MergeOutput;
  Document.NoEdit = request.NoEdit;
  Document.Saved = false;
  // Applied before show, so the window appears at its stored place and does not jump there.
  ApplyWindowPos(this, Options.WindowPos);
  // Shown before loading, because the scroll range, the status bar and the page step are computed
  // from the real widths of the widgets.
  show();
  FormShow();
}

void TViewerForm::FormShow() {
  ListBox->setFocus();
  Thumbnail->setVisible(Options.ShowThumbnail);
  ShowAllAct->setChecked(Document.DisplayMode == dmShowAll);
  JustChangesAct->setChecked(Document.DisplayMode == dmJustChanges);
  JustMajorChangesAct->setChecked(Document.DisplayMode == dmJustMajorChanges);
  LineNum1->clear();
  LineNum2->clear();
  Document.ClearLinks();
  RebuildOpenWithMenus();
  // These commands work through functions set elsewhere in the program; an empty one disables its
  // action.
  RulesAct->setEnabled(static_cast<bool>(RulesDialog()));
  OptionsAct->setEnabled(static_cast<bool>(OptionsDialog()));
  ReportAct->setEnabled(static_cast<bool>(DifferencesReport()));
  CurrentSide = sdLeft;
  DividerOffset = 0;
  LayoutStatusBar();
  SetBusyCursor(true);
  try {
    LoadSides();
  } catch (const EDuovexError& e) {
    SetBusyCursor(false);
    MessageDlg(e.what(), mkError, mbOK);
  }
  SetBusyCursor(false);
  // Created only after loading, so a change of activation during the load does not start a check
  // of the files. FormClose deletes it and sets it to null, so a form started again gets a new
  // one.
  if (!Activation) Activation = new TActivationWatch([this] { CheckFilesChanged(); }, this);
  UpdateCommands();
}

void TViewerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LayoutStatusBar();
}

// Escape, "&Close" and a close request from the window manager all end here.
void TViewerForm::reject() {
  // A refusal leaves the window as it was. Only after consent are the files released and the
  // settings written, and QDialog::reject comes last because it hides the window and ends exec.
  if (!CanClose()) return;
  FormClose();
  QDialog::reject();
}

void TViewerForm::FormClose() {
  setAcceptDrops(false);
  // Deleted before the sides are released, so that CheckFilesChanged is not called for files that
  // are no longer loaded.
  delete Activation;
  Activation = nullptr;
  ReleaseSides();
  try {
    // The settings are read from widgets that are still there at this point. A failure to write
    // them is reported but does not keep the window open.
    WriteSettings();
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
}

void TViewerForm::ReleaseSides() {
  Document.ReleaseSides();
  // The model must forget its rows at once, or the list could ask for items the document no longer
  // has.
  Items->Reset();
}

bool TViewerForm::CanClose() {
  // Refreshes the Modified flags that decide below which sides are asked about.
  UpdateStatus();
  try {
    // Starts as yes, so with no modified side the viewer closes without a question. A cancel for
    // the left side skips the right one and keeps the window open, while a no counts as consent
    // and goes on.
    int answer = mrYes;
    for (TSide side : {sdLeft, sdRight})
      if (answer != mrCancel && Document.Sides[side].Modified) answer = SaveModified(side, false);
    return answer != mrCancel;
  } catch (const std::exception& e) {
    return MessageDlg(std::string(e.what()) + "\r\rExit viewer anyway?", mkConfirmation,
                      mbYes | mbNo) == mrYes;
  }
}

void TViewerForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The constructor's resize comes before the status bar exists, but Qt holds back the resize
  // event of a hidden window until it is shown, so the controls are there by now.
  LayoutStatusBar();
}

// Places the panels by hand so that each half of the bar lies under its side of the text. With a
// width of 800 the left half has panels at 0 and 60 and the summary from 160 to 400; the right
// half has panels at 404 and 464 and the scroll bar from 564. The limits of 0 keep narrow windows
// from giving negative widths.
void TViewerForm::LayoutStatusBar() {
  const int width = StatusBar->width(), height = StatusBar->height();
  const int middle = width / 2;
  const int numWidth = 60;
  LineNum1->setGeometry(0, 0, numWidth, height);
  Info1->setGeometry(numWidth, 0, 100, height);
  Summary->setGeometry(numWidth + 100, 0, std::max(0, middle - numWidth - 100), height);
  LineNum2->setGeometry(middle + 4, 0, numWidth, height);
  Info2->setGeometry(middle + 4 + numWidth, 0, 100, height);
  const int barLeft = middle + 4 + numWidth + 100;
  ScrollBar->setGeometry(barLeft, 2, std::max(0, width - barLeft), height - 4);
  // One page is the number of columns in a half less 4, so a few columns stay in view: a viewport
  // of 800 with a char width of 8 gives 46. A very narrow list would give 0 or less, hence the
  // minimum of 1.
  const int large = (ListBox->viewport()->width() / 2) / CharWidth() - 4;
  ScrollBar->setPageStep(std::max(1, large));
}

void TViewerForm::RebuildOpenWithMenus() {
  auto handler = [this](const QString& caption) {
    // The guard is built and called on the spot, because the handler receives the caption only
    // when an item is chosen. The caption is captured by value.
    Guard([this, caption] { OpenWithChoice(caption); })();
  };
  BuildOpenWithMenu(OpenWithItem, false, handler);
  BuildOpenWithMenu(PopupOpenWithItem, false, handler);
}

}  // namespace duovex
