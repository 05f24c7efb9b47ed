/*
 * Builds the folder window, connects its widgets to the parts that handle them, and carries
 * settings between the settings file, the window and the comparison tree. The constructor creates
 * the widgets and attaches the shared row list; the first show reads and applies the settings, and
 * the first activation after that starts the comparison from the command line. Later changes pass
 * through UpdateCommands, which derives the enabled commands and visible bars from the current
 * state and recounts the status bar. The destructor undoes the links that the global platform
 * object and comparison tree hold to this window.
 */
#include "ui/main/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/StartUp.h"
#include "core/CommonServices.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "folders/FileTimes.h"
#include "folders/FolderCommands.h"
#include "folders/TreeCompare.h"
#include "folders/TreeSettings.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/Tr.h"
#include "tools/OpenPair.h"
#include "tools/ui/ActivationWatch.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/WindowSettings.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonStarter.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainInput.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"
#include "ui/main/RowCells.h"
#include "ui/options/ToolbarControl.h"

namespace duovex {

namespace keys = settings;

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      Menus(std::make_unique<TMainMenus>(*this)),
      Commands(std::make_unique<TMainCommands>(*this)),
      Input(std::make_unique<TMainInput>(*this)),
      Display(std::make_unique<TMainDisplay>(*this)),
      Starter(std::make_unique<TComparisonStarter>(*this)),
      PairOpener(OpenPair) {
  setObjectName("MainForm");
  setWindowTitle(ApplicationTitle);
  setWindowIcon(duovex::ProgramIcon());
  resize(640, 451);
  setAcceptDrops(true);
  // The folder pictures must be loaded before CreateLayout, which makes the Browse buttons' icons
  // from them.
  Style.ClosedFolder = WithTransparentCorner(QPixmap(":/duovex/FLDRCLSD"));
  Style.OpenFolder = WithTransparentCorner(QPixmap(":/duovex/FLDROPND"));
  CreateLayout();
  Menus->CreateMenus();
  Menus->CreatePopups();
  Menus->CreateToolbar();
  FindFilename = new TFindFilename(this);
  // The tree and the list widget share this one Items object, so both have to be detached before
  // it goes.
  ComparisonTree.AttachList(&Items);
  ListBox->SetList(&Items);
  // The callback holds a pointer to this window; the destructor clears it so that it can't be
  // called afterwards.
  Platform().EnableMainWindow = [this](bool on) { setEnabled(on); };
  std::string windowPos = TSettingsFile().ReadString(keys::DirectoryWindow, keys::WindowPosKey, "");
  // Remembered for FormShow, which keeps such a window centred if it has to widen it.
  PlacedAtFirstStart = windowPos.empty();
  if (PlacedAtFirstStart)
    PlaceAtFirstStart(this);
  else
    ApplyWindowPos(this, windowPos);
}

// The child widgets are deleted by the base class, after members such as Items are gone, so the
// list must let go of Items here.
TMainForm::~TMainForm() {
  Platform().EnableMainWindow = nullptr;
  ListBox->SetList(nullptr);
  Items.Clear();
  // The tree is global and may be attached to another list by now; only this window's own list is
  // taken from it.
  if (ComparisonTree.List == &Items) ComparisonTree.AttachList(nullptr);
}

// Stacks headers, list, legend and status bar from top to bottom. The callbacks reach Display,
// Input and Commands through the form when they run, not when they are set.
void TMainForm::CreateLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  CreateHeaders(central);
  column->addWidget(HeaderPanel);

  ListBox = new TCompareList(central);
  ListBox->setObjectName("ListBox");
  ListBox->DrawItem = [this](QPainter& p, const QRect& r, int i, bool s) {
    Display->DrawRow(p, r, i, s);
  };
  ListBox->ItemToolTip = [this](int index) { return Display->RowToolTip(index); };
  ListBox->setAccessibleName(TTr::tr("Compared files"));
  ListBox->CellColumns = RowCellColumns();
  // The row is dereferenced without RowAt's range check, so the list must ask only for indexes it
  // holds.
  ListBox->ItemCells = [this](int index) {
    return RowCellTexts(*Items.Row(index), Link, ComparisonTree, Style.ShowArchive);
  };
  connect(ListBox, &TCompareList::Pressed, this,
          [this](QMouseEvent* event) { Input->ListPressed(event); });
  connect(ListBox, &TCompareList::SelectionChanged, this, [this] { Input->ListClicked(); });
  // Opening and key commands go through RunCommand, because an exception must not escape from a
  // slot into Qt's event loop.
  connect(ListBox, &TCompareList::DoubleClicked, this,
          [this] { RunCommand([this] { Commands->OpenClick(); }); });
  // The reference to handled is good only during the signal; RunCommand runs the command at once,
  // so the answer is back before the sender goes on.
  connect(ListBox, &TCompareList::CommandKey, this, [this](QKeyEvent* event, bool& handled) {
    RunCommand([this, event, &handled] { Input->ListKey(event, handled); });
  });
  // Only the list has a stretch factor, so it takes the height the bars leave over.
  column->addWidget(ListBox, 1);

  CreateLegend(central);
  column->addWidget(Legend);

  Statusbar = new TPaintBox(central);
  Statusbar->setObjectName("Statusbar");
  Statusbar->setFixedHeight(21);
  Statusbar->OnPaint = [this](QPainter& p) { Display->PaintStatusbar(p); };
  column->addWidget(Statusbar);
  setCentralWidget(central);

  Timer = new QTimer(this);
  // A count interrupted by a command is taken up again within about half a second.
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, [this] { Display->TimerTimer(); });
  Timer->start();
}

// Both buttons of a side are children of its header label, so they move with it. The labels and
// the time-zone buttons get their final places in LayoutHeaders.
void TMainForm::CreateHeaders(QWidget* central) {
  HeaderPanel = new QWidget(central);
  HeaderPanel->setObjectName("HeaderPanel");
  // At least 24, more for a large font: a font height of 20 gives 28.
  HeaderPanel->setFixedHeight(std::max(24, HeaderPanel->fontMetrics().height() + 8));
  HeaderPanel->installEventFilter(this);
  for (TSide side : {sdLeft, sdRight}) {
    QLabel* header = new QLabel(HeaderPanel);
    header->setObjectName(QString("Header%1").arg(side));
    header->setFrameShape(QFrame::Box);
    header->setLineWidth(1);
    header->setAutoFillBackground(true);
    // Folder names are shown literally, even where they contain characters that look like rich
    // text.
    header->setTextFormat(Qt::PlainText);
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->installEventFilter(this);
    Header[side] = header;
    QToolButton* browse = new QToolButton(header);
    browse->setObjectName(QString("Browse%1").arg(side));
    browse->setGeometry(2, 2, 22, 18);
    browse->setToolTip(side == sdLeft ? TTr::tr("Select left base folder")
                                      : TTr::tr("Select right base folder"));
    browse->setIcon(QIcon(Style.ClosedFolder));
    browse->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was.
    browse->setFocusPolicy(Qt::NoFocus);
    connect(browse, &QToolButton::clicked, this, [this, side] { SetActiveSide(side); });
    Browse[side] = browse;
    QToolButton* zone = new QToolButton(header);
    zone->setObjectName(QString("TimeZoneAdjust%1").arg(side));
    // Wide enough for the longest caption in the button's own font.
    int zoneWidth = 41;
    for (const char* caption : {"+12:00", "-12:00"}) {
      // The size hint depends on the text set, so each sample is put on the button, measured and
      // then cleared. UpdateTimeZoneButtons sets the real text.
      zone->setText(caption);
      zoneWidth = std::max(zoneWidth, zone->sizeHint().width());
    }
    zone->setText("");
    zone->resize(zoneWidth, std::max(18, zone->fontMetrics().height() + 4));
    zone->setFocusPolicy(Qt::NoFocus);
    connect(zone, &QToolButton::clicked, this, [this, side] { Commands->TimeZoneClick(side); });
    TimeZoneAdjust[side] = zone;
  }
}

// Creates the legend's widgets without placing them: LayoutHeaders positions them, since their
// sizes depend on fonts known only after the settings are read.
void TMainForm::CreateLegend(QWidget* central) {
  Legend = new QFrame(central);
  Legend->setObjectName("Legend");
  Legend->setFixedHeight(21);
  LegendCaption = new QLabel(TTr::tr("Legend:"), Legend);
  LegendCaption->setObjectName("LegendCaption");
  LegendPanel = new QFrame(Legend);
  LegendPanel->setObjectName("LegendPanel");
  LegendPanel->setFrameShape(QFrame::Box);
  LegendPanel->setLineWidth(1);
  LegendPanel->setAutoFillBackground(true);
  LegendPanel->setBackgroundRole(QPalette::Base);
  LegendPanel->setAutoFillBackground(true);
  LegendBox = new TPaintBox(LegendPanel);
  LegendBox->setObjectName("LegendBox");
  LegendBox->OnPaint = [this](QPainter& p) { Display->PaintLegend(p); };
  LegendBox->OnDblClick = [this] { Commands->CutoffClick(); };
  LegendBox->setToolTip(TTr::tr(
      "Newer or differing: the newer file of a pair, or both files of a pair that differs with "
      "equal times (in size, say)\nOlder: the older file of a pair\nOrphaned: a file on one "
      "side only\nFolders differing: a listed folder holding, at any depth, files that differ "
      "or are on one side only"));
  // Lets eventFilter see the legend's resizes and lay out its contents again.
  Legend->installEventFilter(this);
}

// --- settings and start ------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (Shown) return;
  // Sets Shown, so later shows stop above and the posted FormActivate finds the window ready.
  FormShow();
  // The first activation may not be reported (no window manager); the posted call stands in.
  QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

// The order matters: settings are read, then applied, and only then is the legend measured,
// because its width depends on the font chosen in the settings.
void TMainForm::FormShow() {
  Menus->RebuildSessionMenu();
  ReadSettings();
  ApplyOptions();
  // The window starts wide enough for the legend's texts in its font (the panel's border of 1 on
  // each side); a window placed at the first start stays centred.
  const int legendWidth =
      Display->LegendPanelLeft() + 2 + Display->LegendWidth(TMainDisplay::MinLegendGap);
  if (width() < legendWidth) {
    // A window of 640 that needs 700 grows by 60, and one placed at the first start moves 30 to
    // the left to stay centred.
    const int grown = legendWidth - width();
    resize(legendWidth, height());
    if (PlacedAtFirstStart) move(x() - grown / 2, y());
  }
  Menus->BuildOpenWithMenus();
  if (!Activation)
    Activation = new TActivationWatch([this] { Commands->ReevaluatePending(); }, this);
  // Set last: until then FormActivate does nothing and closeEvent writes no settings.
  Shown = true;
}

void TMainForm::ReadSettings() {
  TSettingsFile ini;
  const char* section = keys::DirectoryWindow;
  Options = ReadMainOptions(ini);
  // The two the program read at start-up stay as the program holds them.
  Options.ConfirmView = ConfirmFileView;
  Options.FlatButtons = FlatButtons;
  // The menu items' check marks are where these four settings live while the window is open;
  // UpdateCommands and WriteSettings read them from there.
  Menus->BackupItem->setChecked(
      ini.ReadBool(section, keys::MakeBackupsKey, keys::DirMakeBackupsDefault));
  Menus->ToolbarItem->setChecked(ini.ReadBool(section, keys::ToolbarKey, keys::ToolbarDefault));
  Menus->StatusbarItem->setChecked(
      ini.ReadBool(section, keys::StatusbarKey, keys::StatusbarDefault));
  Menus->LegendItem->setChecked(ini.ReadBool(section, keys::LegendKey, keys::LegendDefault));
  // The font and colours as the window holds them, so that the dialog shows what is drawn.
  Style.Font = QApplication::font();
  // Font and colour go back to their defaults first, so the stored text is applied to a known
  // start and not to earlier values.
  Style.FontColor = Qt::black;
  ApplyFontText(Options.FontText, Style.Font, &Style.FontColor);
  Options.FontText = FontToText(Style.Font, Style.FontColor);
  for (int* colour : {&Options.NewerColor, &Options.OlderColor, &Options.OlderThanColor,
                      &Options.SingleSideColor})
    *colour = ValueOfColor(ColorFromValue(*colour));
  ComparisonTree.Cutoff = ReadCutoff(ini);
}

// Hands the options on to the tree, the program's globals, the drawing style and the widgets. The
// options dialog edits Options in place, so nothing it changes takes effect here until this runs.
void TMainForm::ApplyOptions() {
  ComparisonTree.ShowHidden = Options.ShowHidden;
  ComparisonTree.ShowFolders = Options.ShowFolders;
  ComparisonTree.CutoffDisabled = Options.CutoffDisabled;
  ConfirmFileView = Options.ConfirmView;
  FlatButtons = Options.FlatButtons;
  Style.FontColor = Qt::black;
  ApplyFontText(Options.FontText, Style.Font, &Style.FontColor);
  Style.ColorSpots = Options.ColorSpots;
  Style.ShowArchive = Options.ShowArchive;
  ListBox->setFont(Style.Font);
  LegendBox->setFont(Style.Font);
  // The row height follows the font with 5 pixels to spare: a font height of 16 gives rows of 21.
  ListBox->SetItemHeight(QFontMetrics(Style.Font).height() + 5);
  ApplyPalette();
  Menus->RecaptionCutoff();
  Display->UpdateTimeZoneButtons();
  UpdateCommands();
  // Comes after UpdateCommands, which may just have shown or hidden the legend and the other bars.
  Display->LayoutHeaders();
}

// Starts again from the colour in the options each time, because Style.FontColor may hold what the
// previous palette made of it.
void TMainForm::ApplyPalette() {
  // The font's colour as set, before the palette decides what its designed black becomes.
  QFont font;
  Style.FontColor = Qt::black;
  // Only the colour is wanted; the local font takes the rest, so Style.Font stays untouched.
  ApplyFontText(Options.FontText, font, &Style.FontColor);
  ApplyRowColours(Style, Options, ListBox->viewport()->palette());
  ListBox->viewport()->update();
  LegendBox->update();
}

// Stores only the window's position, the four check marks and the cutoff; the other options are
// not written here.
void TMainForm::WriteSettings() {
  TSettingsFile ini;
  const char* section = keys::DirectoryWindow;
  ini.WriteString(section, keys::WindowPosKey, WindowPosText(this));
  ini.WriteBool(section, keys::MakeBackupsKey, Menus->BackupItem->isChecked());
  ini.WriteBool(section, keys::ToolbarKey, Menus->ToolbarItem->isChecked());
  ini.WriteBool(section, keys::StatusbarKey, Menus->StatusbarItem->isChecked());
  ini.WriteBool(section, keys::LegendKey, Menus->LegendItem->isChecked());
  // A disabled cutoff is stored as the "none" text in place of its time, so the time itself isn't
  // kept in the file.
  ini.WriteString(
      section, keys::CutoffKey,
      ComparisonTree.CutoffDisabled ? keys::CutoffNone : FileTimeText(ComparisonTree.Cutoff));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A window that was never shown hasn't read its settings, and writing now would replace the
  // stored ones with initial values.
  if (Shown) {
    try {
      WriteSettings();
    } catch (const std::exception& e) {
      // A failed write is reported, but the window still closes.
      MessageDlg(e.what(), mkError, mbOK);
    }
  }
  FindFilename->hide();
  event->accept();
}

// Qt can send change events while the window is still being built, hence the null checks before
// ApplyPalette, which uses both widgets.
void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event comes for losing activation as well as gaining it; only gaining it counts.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  // A theme switched while the window is open: the rows' colours follow the new palette.
  if (event->type() == QEvent::PaletteChange && ListBox && LegendBox) ApplyPalette();
}

// Reached both from the posted call and from real activations; whichever comes first after
// FormShow does the work, the others return.
void TMainForm::FormActivate() {
  if (!FirstActivation || !Shown) return;
  // Cleared before the start, so that an activation arriving during it, after a dialog for
  // example, can't start a second one.
  FirstActivation = false;
  Starter->StartFromCommandLine();
  ListBox->setFocus();
}

// --- rows, headers, legend, status bar ---------------------------------------------------------

TEntryCompare* TMainForm::RowAt(int index) const {
  // The index is checked on each call, so -1 for "no row" and an index left over from a longer
  // list both give null.
  return index >= 0 && index < Items.Count() ? Items.Row(index) : nullptr;
}

TEntryCompare* TMainForm::FocusedRow() const {
  return RowAt(Items.FocusIndex);
}

TEntryCompare* TMainForm::PressedRowObject() const {
  return RowAt(PressedRow);
}

void TMainForm::SetActiveSide(TSide side) {
  if (side == ActiveSide) return;
  ActiveSide = side;
  Display->UpdateHeaders();
}

// The command may have stopped before its own update, so after an error the commands are brought
// up to date here.
void TMainForm::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mkError, mbOK);
    UpdateCommands();
  }
}

// --- events --------------------------------------------------------------------------------------

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Display->LayoutHeaders();
}

// Only the two containers' resizes cause a new layout. The header labels are watched too, but
// LayoutHeaders resizes them itself, so their resize events go to Input with the rest.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == HeaderPanel || watched == Legend))
    Display->LayoutHeaders();
  else
    Input->HeaderEvent(watched, event);
  // The base class's answer is returned, so the watched widget still gets its events after they
  // were looked at here.
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  Input->DragEnter(event);
}

void TMainForm::dropEvent(QDropEvent* event) {
  Input->Drop(event);
}

// --- commands' enabling ------------------------------------------------------------------------

const std::string& TMainForm::BaseFolderOf(TSide side) const {
  // The reference points into CurrentSession; copy the text if it must outlast a change of
  // session.
  return side == sdLeft ? CurrentSession.LeftBaseFolder : CurrentSession.RightBaseFolder;
}

// Safe to repeat, since everything is worked out anew from the selection, active side, link,
// cutoff and tool lists. Call it after changing one of these.
void TMainForm::UpdateCommands() {
  bool tools = OpenWithToolsListed(SendToList, PluginList);
  TFolderCommands c = FolderCommands(Items, ActiveSide, Link, ComparisonTree.CutoffDisabled, tools);
  Menus->ShowCommands(c);
  MainToolbar->setVisible(Menus->ToolbarItem->isChecked());
  Statusbar->setVisible(Menus->StatusbarItem->isChecked());
  Legend->setVisible(Menus->LegendItem->isChecked());
  // Stays last, because counting handles waiting events as it goes, and by then the menus and bars
  // already show the new state.
  Display->CountStatus();
}

}  // namespace duovex
