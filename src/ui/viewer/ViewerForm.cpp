/*
 * Assembles the viewer window, takes it through one viewing and hands most events on to the parts
 * it owns. Open runs Start, which gives the pair to the document, shows the window and loads the
 * sides in FormShow; the modal loop then runs until reject gets the save flow's consent and
 * FormClose stops the watch, releases the sides and writes the settings. Signals of the list and
 * the scroll bar are routed to the display, input and layout parts. EDuovexError is caught and
 * shown where loading, dropping files or writing settings can raise it.
 */
#include "ui/viewer/ViewerForm.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/ui/HelpContext.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "text/TextEncoding.h"
#include "ui/common/Contrast.h"
#include "ui/common/WindowSettings.h"
#include "ui/common/WindowTitle.h"
#include "ui/help/Help.h"
#include "ui/options/ToolbarControl.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"

namespace duovex {

namespace {

// The typewriter hint and 9 points are set first, as the starting values that the text is then
// applied over.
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
  setWindowTitle(WindowTitle({}));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  setSizeGripEnabled(true);
  resize(800, 560);
  CopyRightGlyph = QPixmap(":/duovex/COPYRT");
  CopyLeftGlyph = QPixmap(":/duovex/COPYLT");
  // The order of these calls counts. CreateControls uses the list font and the toolbar and status
  // bar options read here, and the menus and toolbar are filled only after it has made MainMenu
  // and ViewerToolbar.
  ReadSettings();
  Actions.Create();
  CreateControls();
  Actions.CreateMenus();
  Actions.CreateToolbar();
  SetHelpContext(this, ViewerWindowHelp);
  KeepHelpModeless(this);  // shown modally, yet help opened over it must not block it
  SyncProgress = new TSyncProgress(this);
  Display.UpdateCommands();
  // cancel is passed on by reference, so the command part can stop the comparison that is
  // reporting.
  Document.SetProgressHandler(
      [this](TTextComparison&, int lc, int rc, int ll, int lr, int sl, int sr, int cm,
             bool& cancel) { Commands.ProgressHandler(lc, rc, ll, lr, sl, sr, cm, cancel); });
  setAcceptDrops(true);
  AskFileName = [this](const QString& title, const std::string& start, bool save) {
    const QString startName = FileNameToQString(start);
    const QString name =
        save ? QFileDialog::getSaveFileName(this, title, startName)
             : QFileDialog::getOpenFileName(this, title, startName, TTr::tr("All files (*)"));
    // The name is turned into the bytes the file system uses; a cancelled dialog gives a null
    // QString and so an empty string.
    return QFile::encodeName(name).toStdString();
  };
  AskEncoding = [this](const QString& title, const std::string& current) {
    QStringList names;
    for (const std::string& name : CommonEncodingNames()) names << QString::fromStdString(name);
    // The current encoding is put in front when it is not a common one, so the indexOf below finds
    // a row to preselect, here row 0.
    if (!names.contains(QString::fromStdString(current)))
      names.prepend(QString::fromStdString(current));
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, title, TTr::tr("Encoding (any iconv name):"), names,
                              int(names.indexOf(QString::fromStdString(current))), true, &ok);
    return ok ? chosen.toStdString() : std::string();
  };
}

TViewerForm::~TViewerForm() = default;

QColor TViewerForm::GetFontColor() const {
  return FontColor;
}

void TViewerForm::ApplyListColours() {
  // The list takes the window's palette; the font's designed black becomes the palette's text
  // colour, a colour the user chose stays.
  QPalette palette = this->palette();
  const QColor base = palette.color(QPalette::Base);
  // Black stands for "no colour chosen", so it is replaced by a text colour picked against the
  // list's background, as on a dark palette. GetFontColor still returns the stored black.
  palette.setColor(QPalette::Text, FontColor == QColor(Qt::black)
                                       ? LegibleOn(palette.color(QPalette::Text), base)
                                       : FontColor);
  ListBox->setPalette(palette);
}

void TViewerForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // ListBox is null until CreateControls makes it, and a palette change may arrive earlier.
  // Setting the list's own palette does not bring this event back to the form.
  if (event->type() == QEvent::PaletteChange && ListBox) ApplyListColours();
}

void TViewerForm::UpdateTitle() {
  setWindowTitle(WindowTitle({TitleFileName(Document.Side(sdLeft).FileName),
                              TitleFileName(Document.Side(sdRight).FileName)}));
}

void TViewerForm::SetListFont(const QFont& font, const QColor& colour) {
  ListFont = font;
  FontColor = colour;
  Options.FontText = duovex::FontToText(font, colour);
  ListBox->setFont(ListFont);
  ApplyListColours();
  // Rows do not follow the font by themselves: a font 15 pixels high needs 19 here, and the list
  // must then be laid out again. CreateControls uses the same formula.
  ListBox->ItemHeight = QFontMetrics(ListFont).height() + 4;
  ListBox->doItemsLayout();
}

void TViewerForm::ReadSettings() {
  Options.Read(TSettingsFile());
  ListFont = FontOfText(Options.FontText);
  // The second pass over the same text is there to fetch the colour, which FontOfText does not
  // return.
  ApplyFontText(Options.FontText, ListFont, &FontColor);
}

// Only the window position and the checkable actions are collected here; the other options are
// written as they stand, with FontText kept current by SetListFont.
void TViewerForm::WriteSettings() {
  TSettingsFile ini;
  Options.WindowPos = duovex::WindowPosText(this);
  Options.ShowToolbar = Actions.ToolbarAct->isChecked();
  Options.ShowStatusbar = Actions.StatusbarAct->isChecked();
  Options.MakeBackups = Actions.BackupAct->isChecked();
  Options.Write(ini);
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
  // Made without a parent because the scroll area takes ownership in setWidget.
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
  // The bevel covers x 9 to 38 and the box 10 to 37, one pixel inside it. That leaves 9 pixels on
  // each side of the 48 for the pointers. The heights are only placeholders until BuildDisplayList
  // sets them from the row count.
  ThumbBevel->setGeometry(9, 0, 30, 2);
  PaintBox->setGeometry(10, 1, 28, 0);
  Thumbnail->setWidget(thumbContent);
  Thumbnail->setVisible(false);
  middle->addWidget(Thumbnail);

  auto* textColumn = new QVBoxLayout;
  textColumn->setSpacing(0);
  Items = new TViewerListModel(Document, this);
  ListBox = new TViewerList(this, this);
  // setModel gives the view a new selection model, so the connections to selectionModel() below
  // must come after it.
  ListBox->setModel(Items);
  ListBox->setAccessibleName(TTr::tr("Compared lines"));
  ListBox->setFont(ListFont);
  ListBox->ItemHeight = QFontMetrics(ListFont).height() + 4;  // rows as tall as the font needs
  ApplyListColours();
  // Keys reach the list itself while mouse events reach its viewport, so both are filtered.
  ListBox->installEventFilter(this);
  ListBox->viewport()->installEventFilter(this);
  ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { Input.ListContextMenu(pos); });
  // Catches focus moves from the keyboard, the mouse and the code alike, so callers of
  // SetFocusedItem need not refresh the pointers.
  connect(ListBox->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    Display.UpdateLinePanels();
    Display.UpdateThumbnailPointers();
  });
  connect(ListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Display.UpdateCommands(); });
  Header = new TViewerHeader(this, this);
  textColumn->addWidget(Header);
  textColumn->addWidget(ListBox, 1);
  middle->addLayout(textColumn, 1);
  textAreaLayout->addLayout(middle, 1);

  StatusBar = new QFrame(this);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setFixedHeight(20);
  // The labels are children of a bar that gets no Qt layout here; the show and resize handlers
  // call LayoutStatusBar instead.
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
  Encoding1 = panel("Encoding1");
  Summary = panel("Summary");
  LineNum2 = panel("LineNum2");
  Info2 = panel("Info2");
  Encoding2 = panel("Encoding2");
  ScrollBar = new QScrollBar(Qt::Horizontal, StatusBar);
  ScrollBar->setObjectName("ScrollBar");
  ScrollBar->setPageStep(8);
  connect(ScrollBar, &QScrollBar::valueChanged, this,
          [this](int value) { Layout.SetHorizontalOffset(value); });
  layout->addWidget(StatusBar);
  ViewerToolbar->setVisible(Options.ShowToolbar);
  StatusBar->setVisible(Options.ShowStatusbar);
}

// exec makes the window that Start has already shown modal, and returns after reject. Saved is
// read only then, so it includes anything written while closing.
bool TViewerForm::Open(const TViewerRequest& request) {
  Start(request);
  exec();
  return Document.Saved();
}

void TViewerForm::Start(const TViewerRequest& request) {
  // Must come first: FormShow reads the display mode from the document and loads the sides of this
  // request.
  Document.Begin(request.Left, request.Right, request.MergeOutput, request.NoEdit);
  ApplyWindowPos(this, Options.WindowPos);
  show();
  FormShow();
}

void TViewerForm::FormShow() {
  ListBox->setFocus();
  Thumbnail->setVisible(Options.ShowThumbnail);
  Actions.ShowDisplayMode(Document.DisplayMode());
  LineNum1->clear();
  LineNum2->clear();
  Document.ClearLinks();
  Actions.RebuildOpenWithMenus();
  // A command is enabled only if its hook holds a function at this moment, so hooks have to be
  // registered before the viewer is started.
  Actions.RulesAct->setEnabled(static_cast<bool>(RulesDialog()));
  Actions.OptionsAct->setEnabled(static_cast<bool>(OptionsDialog()));
  Actions.ReportAct->setEnabled(static_cast<bool>(DifferencesReport()));
  Layout.Reset();
  Layout.LayoutStatusBar();
  SetBusyCursor(true);
  try {
    Commands.LoadSides();
  } catch (const EDuovexError& e) {
    // Dropped before the message, so that the box does not appear under a busy cursor. A failed
    // load leaves the window open.
    SetBusyCursor(false);
    MessageDlg(e.what(), mkError, mbOK);
  }
  SetBusyCursor(false);
  // Started after loading, so that an activation during the load does not ask about file changes.
  FileWatch.Start();
  Display.UpdateCommands();
}

void TViewerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Layout.LayoutStatusBar();
}

// Escape, "&Close" and a close request from the window manager all end here.
void TViewerForm::reject() {
  // A refusal returns before anything is released, and the viewing goes on unchanged.
  if (!Saving.CanClose()) return;
  // Runs before the base class hides the window, so the position is saved from a window still on
  // screen.
  FormClose();
  QDialog::reject();
}

// Drops and the file watch are turned off before the sides are released, so neither can act on a
// pair that is gone. Settings that cannot be written are reported but do not keep the window open.
void TViewerForm::FormClose() {
  setAcceptDrops(false);
  FileWatch.Stop();
  Commands.ReleaseSides();
  try {
    WriteSettings();
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
}

void TViewerForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Layout.LayoutStatusBar();
}

namespace {

// The dialogs and the report the rest of the program registers at start-up, once for every viewer.
struct TViewerHooks {
  TViewerForm::TViewerDialogHook Rules, Options, Report;
};
TViewerHooks Hooks;

}  // namespace

// Returned by reference, so that assigning to the result registers the hook, for every viewer at
// once.
TViewerForm::TViewerDialogHook& TViewerForm::RulesDialog() {
  return Hooks.Rules;
}

TViewerForm::TViewerDialogHook& TViewerForm::OptionsDialog() {
  return Hooks.Options;
}

TViewerForm::TViewerDialogHook& TViewerForm::DifferencesReport() {
  return Hooks.Report;
}

void TViewerForm::dragEnterEvent(QDragEnterEvent* event) {
  // Only the presence of URLs is checked while dragging; dropEvent sorts out which of them are
  // local files.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TViewerForm::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  // URLs that are not local files are skipped, and a drop with none left is not accepted.
  if (names.empty()) return;
  event->acceptProposedAction();
  // The drop position is relative to the form and is turned into screen coordinates for
  // SideOfPoint.
  const TSide side = Input.SideOfPoint(mapToGlobal(event->position().toPoint()));
  try {
    Commands.DropFiles(names, side);
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
}

bool TViewerForm::eventFilter(QObject* watched, QEvent* event) {
  // The optional has three outcomes: true consumes the event, false lets the watched widget have
  // it, and an empty one leaves the decision to QDialog. Testing *handled in the condition would
  // merge the last two.
  if (const std::optional<bool> handled = Input.Filter(watched, event)) return *handled;
  return QDialog::eventFilter(watched, event);
}

}  // namespace duovex
