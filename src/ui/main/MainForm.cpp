/*
 * Runs the folder window from building its widgets to saving its settings. Items is the list
 * shared by the comparison tree and ListBox, and headers, commands and status texts are worked out
 * from its rows, selection and focus. The constructor builds the widgets, the first show reads and
 * applies the settings, and the first activation then loads a session or compares the folders
 * given at start. StartComparison replaces the rows, and UpdateCommands brings the menus up to
 * date and starts a count. Counting lets events run, so it can be entered again and may outlive
 * the window; Counting, CountWanted and a guarded pointer deal with that.
 */
#include "ui/main/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/StartUp.h"
#include "core/CommonServices.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "folders/FileTimes.h"
#include "folders/FolderCommands.h"
#include "folders/FolderTexts.h"
#include "folders/RowLook.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "tools/OpenPair.h"
#include "tools/ui/ActivationWatch.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/ShortenPath.h"
#include "ui/common/TwoPartBar.h"
#include "ui/common/WindowSettings.h"
#include "ui/main/CompareList.h"
#include "ui/main/FindFilename.h"
#include "ui/main/PaintBox.h"
#include "ui/options/ToolbarControl.h"

namespace duovex {

namespace keys = settings;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), PairOpener(OpenPair) {
  setObjectName("MainForm");
  setWindowTitle(ApplicationTitle);
  setWindowIcon(duovex::ProgramIcon());
  resize(640, 451);
  setAcceptDrops(true);
  // Loaded before CreateLayout, which puts the closed folder on the browse buttons.
  Style.ClosedFolder = WithTransparentCorner(QPixmap(":/duovex/FLDRCLSD"));
  Style.OpenFolder = WithTransparentCorner(QPixmap(":/duovex/FLDROPND"));
  CreateLayout();
  CreateMenus();
  CreatePopups();
  CreateToolbar();
  FindFilename = new TFindFilename(this);
  // The tree and the list widget are tied to the same Items, so the rows of the one are the rows
  // the other shows.
  ComparisonTree.AttachList(&Items);
  ListBox->SetList(&Items);
  // The hook holds this window's pointer, so the destructor has to clear it.
  Platform().EnableMainWindow = [this](bool on) { setEnabled(on); };
  std::string windowPos = TSettingsFile().ReadString(keys::DirectoryWindow, keys::WindowPosKey, "");
  // No stored position means a first start. FormShow needs to know this later, to keep the window
  // centred if it has to widen it.
  PlacedAtFirstStart = windowPos.empty();
  if (PlacedAtFirstStart)
    PlaceAtFirstStart(this);
  else
    ApplyWindowPos(this, windowPos);
}

TMainForm::~TMainForm() {
  Platform().EnableMainWindow = nullptr;
  // ListBox is a child widget and is deleted after the members of this class, Items among them.
  // Its destructor looks into its list, so it must let go of Items here.
  ListBox->SetList(nullptr);
  Items.Clear();
  // The tree outlives this window; it is detached only if it still uses this window's list.
  if (ComparisonTree.List == &Items) ComparisonTree.AttachList(nullptr);
}

void TMainForm::CreateLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  HeaderPanel = new QWidget(central);
  HeaderPanel->setObjectName("HeaderPanel");
  HeaderPanel->setFixedHeight(std::max(24, HeaderPanel->fontMetrics().height() + 8));
  HeaderPanel->installEventFilter(this);
  for (TSide side : {sdLeft, sdRight}) {
    QLabel* header = new QLabel(HeaderPanel);
    header->setObjectName(QString("Header%1").arg(side));
    header->setFrameShape(QFrame::Box);
    header->setLineWidth(1);
    header->setAutoFillBackground(true);
    header->setTextFormat(Qt::PlainText);
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->installEventFilter(this);
    Header[side] = header;
    QToolButton* browse = new QToolButton(header);
    browse->setObjectName(QString("Browse%1").arg(side));
    browse->setGeometry(2, 2, 22, 18);
    browse->setToolTip(side == sdLeft ? "Select left base folder" : "Select right base folder");
    browse->setIcon(QIcon(Style.ClosedFolder));
    browse->setAutoRaise(true);
    browse->setFocusPolicy(Qt::NoFocus);
    // side is captured by value, because the loop variable is gone by the time of a click.
    connect(browse, &QToolButton::clicked, this, [this, side] { SetActiveSide(side); });
    Browse[side] = browse;
    QToolButton* zone = new QToolButton(header);
    zone->setObjectName(QString("TimeZoneAdjust%1").arg(side));
    // Wide enough for the longest caption in the button's own font.
    int zoneWidth = 41;
    for (const char* caption : {"+12:00", "-12:00"}) {
      zone->setText(caption);
      zoneWidth = std::max(zoneWidth, zone->sizeHint().width());
    }
    // The captions were set only to measure them; UpdateTimeZoneButtons puts in the real text.
    zone->setText("");
    zone->resize(zoneWidth, std::max(18, zone->fontMetrics().height() + 4));
    zone->setFocusPolicy(Qt::NoFocus);
    connect(zone, &QToolButton::clicked, this, [this, side] { TimeZoneClick(side); });
    TimeZoneAdjust[side] = zone;
  }
  column->addWidget(HeaderPanel);

  ListBox = new TCompareList(central);
  ListBox->setObjectName("ListBox");
  KeepLightBackground(ListBox);
  ListBox->DrawItem = [this](QPainter& p, const QRect& r, int i, bool s) { DrawRow(p, r, i, s); };
  connect(ListBox, &TCompareList::Pressed, this, &TMainForm::ListPressed);
  connect(ListBox, &TCompareList::SelectionChanged, this, &TMainForm::ListClicked);
  connect(ListBox, &TCompareList::DoubleClicked, this,
          [this] { RunCommand([this] { OpenClick(); }); });
  // handled belongs to the list's key handler and is captured by reference, so the command has to
  // finish before this slot returns.
  connect(ListBox, &TCompareList::CommandKey, this, [this](QKeyEvent* event, bool& handled) {
    RunCommand([this, event, &handled] { ListKey(event, handled); });
  });
  // The stretch of 1 gives the list all the spare height; the panels around it keep their fixed
  // heights.
  column->addWidget(ListBox, 1);

  Legend = new QFrame(central);
  Legend->setObjectName("Legend");
  Legend->setFixedHeight(21);
  LegendCaption = new QLabel("Legend:", Legend);
  LegendCaption->setObjectName("LegendCaption");
  LegendPanel = new QFrame(Legend);
  LegendPanel->setObjectName("LegendPanel");
  LegendPanel->setFrameShape(QFrame::Box);
  LegendPanel->setLineWidth(1);
  LegendPanel->setAutoFillBackground(true);
  LegendPanel->setBackgroundRole(QPalette::Base);
  KeepLightBackground(LegendPanel);
  LegendPanel->setAutoFillBackground(true);
  LegendBox = new TPaintBox(LegendPanel);
  LegendBox->setObjectName("LegendBox");
  LegendBox->OnPaint = [this](QPainter& p) { PaintLegend(p); };
  LegendBox->OnDblClick = [this] { CutoffClick(); };
  Legend->installEventFilter(this);
  column->addWidget(Legend);

  Statusbar = new TPaintBox(central);
  Statusbar->setObjectName("Statusbar");
  Statusbar->setFixedHeight(21);
  Statusbar->OnPaint = [this](QPainter& p) { PaintStatusbar(p); };
  column->addWidget(Statusbar);
  setCentralWidget(central);

  Timer = new QTimer(this);
  // Twice a second TimerTimer looks for a count that was asked for while another was running.
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, &TMainForm::TimerTimer);
  Timer->start();
}

// --- settings and start ------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Shown is set at the end of FormShow, so showing the window again does not read the settings a
  // second time.
  if (Shown) return;
  FormShow();
  // The first activation may not be reported (no window manager); the posted call stands in.
  QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

// The order matters: ReadSettings fills Options, ApplyOptions turns them into the font and
// colours, and only then can the legend be measured. Shown comes last, as closeEvent and
// FormActivate take it to mean that the settings are in place.
void TMainForm::FormShow() {
  RebuildSessionMenu();
  ReadSettings();
  ApplyOptions();
  // The window starts wide enough for the legend's texts in its font (the panel's border of 1 on
  // each side); a window placed at the first start stays centred.
  const int legendWidth = LegendPanelLeft() + 2 + LegendWidth(MinLegendGap);
  if (width() < legendWidth) {
    const int grown = legendWidth - width();
    resize(legendWidth, height());
    // Half the growth goes to each side: from 640 to 700 the window moves 30 to the left.
    if (PlacedAtFirstStart) move(x() - grown / 2, y());
  }
  BuildOpenWithMenus();
  if (!Activation) Activation = new TActivationWatch([this] { ReevaluatePending(); }, this);
  Shown = true;
}

void TMainForm::ReadSettings() {
  TSettingsFile ini;
  const char* section = keys::DirectoryWindow;
  Options = ReadMainOptions(ini);
  // The two the program read at start-up stay as the program holds them.
  Options.ConfirmView = ConfirmFileView;
  Options.FlatButtons = FlatButtons;
  // The check marks themselves hold these four settings while the window is open; WriteSettings
  // reads them back from the menu items.
  BackupItem->setChecked(ini.ReadBool(section, keys::MakeBackupsKey, keys::DirMakeBackupsDefault));
  ToolbarItem->setChecked(ini.ReadBool(section, keys::ToolbarKey, keys::ToolbarDefault));
  StatusbarItem->setChecked(ini.ReadBool(section, keys::StatusbarKey, keys::StatusbarDefault));
  LegendItem->setChecked(ini.ReadBool(section, keys::LegendKey, keys::LegendDefault));
  // The font and colours as the window holds them, so that the dialog shows what is drawn.
  Style.Font = QApplication::font();
  Style.FontColor = Qt::black;
  ApplyFontText(Options.FontText, Style.Font, &Style.FontColor);
  Options.FontText = FontToText(Style.Font, Style.FontColor);
  for (int* colour : {&Options.NewerColor, &Options.OlderColor, &Options.OlderThanColor,
                      &Options.SingleSideColor})
    *colour = ValueOfColor(ColorFromValue(*colour));
  // Set before the stored text is looked at, so a disabled cutoff also leaves a defined time in
  // the tree.
  ComparisonTree.Cutoff = DefaultCutoff;
  if (!Options.CutoffDisabled) {
    try {
      ComparisonTree.Cutoff = ParseFileTime(ini.ReadString(section, keys::CutoffKey, ""));
    } catch (const std::exception&) {
      ComparisonTree.Cutoff = DefaultCutoff;  // unreadable or empty: the 1980 cutoff stays
    }
  }
}

// Copies Options to where they are used: the comparison tree, the program-wide flags and the
// drawing style. The font goes first, since row height and legend layout are measured with it, and
// LayoutHeaders comes last, when all texts and fonts are set.
void TMainForm::ApplyOptions() {
  ComparisonTree.ShowHidden = Options.ShowHidden;
  ComparisonTree.ShowFolders = Options.ShowFolders;
  ComparisonTree.CutoffDisabled = Options.CutoffDisabled;
  ConfirmFileView = Options.ConfirmView;
  FlatButtons = Options.FlatButtons;
  ApplyFontText(Options.FontText, Style.Font, &Style.FontColor);
  Style.NewerColor = ColorFromValue(Options.NewerColor);
  Style.OlderColor = ColorFromValue(Options.OlderColor);
  Style.OlderThanColor = ColorFromValue(Options.OlderThanColor);
  Style.SingleSideColor = ColorFromValue(Options.SingleSideColor);
  Style.ColorSpots = Options.ColorSpots;
  Style.ShowArchive = Options.ShowArchive;
  ListBox->setFont(Style.Font);
  LegendBox->setFont(Style.Font);
  // A font 15 pixels high gives rows of 20.
  ListBox->SetItemHeight(QFontMetrics(Style.Font).height() + 5);
  QPalette palette = ListBox->viewport()->palette();
  Style.Background = palette.color(QPalette::Base);
  Style.Highlight = palette.color(QPalette::Highlight);
  Style.HighlightText = palette.color(QPalette::HighlightedText);
  Style.PenColor = palette.color(QPalette::Text);
  QColor systemWindow = QApplication::palette().color(QPalette::Base);
  // On white or the system's own window colour the divider is light grey; on other backgrounds it
  // is a darker grey.
  bool plain = Style.Background == systemWindow || Style.Background == QColor(Qt::white);
  Style.DividerColor = plain ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
  RecaptionCutoff();
  UpdateTimeZoneButtons();
  UpdateCommands();
  LayoutHeaders();
}

void TMainForm::WriteSettings() {
  TSettingsFile ini;
  const char* section = keys::DirectoryWindow;
  ini.WriteString(section, keys::WindowPosKey, WindowPosText(this));
  ini.WriteBool(section, keys::MakeBackupsKey, BackupItem->isChecked());
  ini.WriteBool(section, keys::ToolbarKey, ToolbarItem->isChecked());
  ini.WriteBool(section, keys::StatusbarKey, StatusbarItem->isChecked());
  ini.WriteBool(section, keys::LegendKey, LegendItem->isChecked());
  // A disabled cutoff is stored as the word for none, so its time is not kept for the next start.
  ini.WriteString(
      section, keys::CutoffKey,
      ComparisonTree.CutoffDisabled ? keys::CutoffNone : FileTimeText(ComparisonTree.Cutoff));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A window that was never shown has not read its settings, and writing them would replace the
  // stored ones with initial values.
  if (Shown) {
    try {
      WriteSettings();
    } catch (const std::exception& e) {
      // A failed save is reported, but the window closes all the same.
      MessageDlg(e.what(), mkError, mbOK);
    }
  }
  FindFilename->hide();
  event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // This event also comes when the window loses activation, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMainForm::FormActivate() {
  // Called from the activation event and from the call posted in showEvent; whichever comes first
  // after FormShow does the work. An activation before that is ignored without using up the first
  // one.
  if (!FirstActivation || !Shown) return;
  // Cleared before anything is loaded, because the count at the end of a comparison handles events
  // and could bring in a second activation.
  FirstActivation = false;
  // A StartMode within the session list is an index into it. Otherwise come, in this order, the
  // two folders given at start, the session dialog if AutoPick is set, and the first session of
  // the list.
  if (StartMode >= 0 && StartMode < SessionList.Count()) {
    LoadSessionAt(StartMode);
  } else if (StartMode == StartTwoFolders) {
    CurrentSession.ResetToUntitled();
    CurrentSession.SetLeftFolder(FirstArgument);
    // A single folder is compared with itself.
    CurrentSession.SetRightFolder(SecondArgument.empty() ? FirstArgument : SecondArgument);
    CurrentSession.CheckBaseFolders();
    SetCaption();
    // Draws the window at once, since the comparison that follows holds up normal painting.
    repaint();
    StartComparison();
  } else if (Options.AutoPick) {
    // Posted, so that the dialog opens after the activation has been dealt with and not inside it.
    QTimer::singleShot(0, this, [this] { RunCommand([this] { SessionSettingsClick(); }); });
  } else if (SessionList.Count() > 0) {
    LoadSessionAt(0);
  }
  ListBox->setFocus();
}

void TMainForm::LoadSessionAt(int index) {
  CurrentSession.LoadFromList(index);
  CurrentSession.MoveToTop();
  // Rebuilt after MoveToTop, so that the menu follows the order it leaves.
  RebuildSessionMenu();
  CurrentSession.CheckBaseFolders();
  SetCaption();
  repaint();
  AfterSessionLoad();
}

void TMainForm::AfterSessionLoad() {
  UpdateTimeZoneButtons();
  SetFilterButtons();
  StartComparison();
  // Expanding needs the rows that StartComparison has just made.
  if (CurrentSession.OpenAllOnLoad()) ExpandAllClick();
}

void TMainForm::SetCaption() {
  setWindowTitle(QString("%1 - \"%2\"").arg(ApplicationTitle, ToQString(CurrentSession.Name)));
}

void TMainForm::ReadFreeSpace() {
  // Kept for the status texts, so that a count does not have to ask the disks again.
  FreeSpace = BaseFreeSpace(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
}

void TMainForm::StartComparison() {
  // Without a session name there is nothing to compare, and the present rows stay.
  if (CurrentSession.Name.empty()) return;
  SetBusyCursor(true);
  // Restores the cursor however the function is left, by an exception too.
  TScopeExit idle([] { SetBusyCursor(false); });
  // Filters and base folders must be in the tree before the root is expanded below, since that
  // produces the new rows.
  ComparisonTree.FileMasks = CurrentSession.Filters;
  ComparisonTree.SetBaseFolders(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
  ReadFreeSpace();
  Items.Clear();
  // What referred to the old rows is dropped with them. PressedRow is an index into Items, and -1
  // makes RowAt return null.
  ClearLink();
  PendingRow.Clear();
  PressedRow = -1;
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  ListBox->SetTopIndex(0);
  UpdateCommands();
  SelectOlderNext = false;
  LayoutHeaders();
  UpdateHeaders();
}

// --- rows, headers, legend, status bar ---------------------------------------------------------

TEntryCompare* TMainForm::RowAt(int index) const {
  // Any index outside the list gives null, so callers can pass -1 for no row.
  return index >= 0 && index < Items.Count() ? Items.Row(index) : nullptr;
}

TEntryCompare* TMainForm::FocusedRow() const {
  return RowAt(Items.FocusIndex);
}

TEntryCompare* TMainForm::PressedRowObject() const {
  return RowAt(PressedRow);
}

void TMainForm::DrawRow(QPainter& painter, const QRect& rect, int index, bool selected) {
  // No range check here: the list paints only indexes below its count.
  DrawCompareRow(painter, rect, *Items.Row(index), selected, Style, Link);
}

void TMainForm::UpdateHeaders() {
  bool any = Items.SelectedCount() > 0;
  // The focused row counts only while something is selected; otherwise null is passed along with
  // the base folder.
  const TEntryCompare* focused = any ? FocusedRow() : nullptr;
  for (TSide side : {sdLeft, sdRight}) {
    std::string folder = HeaderFolder(focused, side, BaseFolderOf(side));
    QLabel* header = Header[side];
    // What is left beside the browse button and 6 pixels of margin: a header 320 wide with a
    // button of 22 leaves 292.
    int width = std::max(header->width() - Browse[side]->width() - 6, 0);
    QString text = ShortenPath(FileNameToQString(folder), header->fontMetrics(), width);
    // The leading spaces keep the path clear of the browse button, which lies on top of the label.
    header->setText("        " + text);
    header->setToolTip(FileNameToQString(folder));
    bool active = side == ActiveSide;
    QPalette palette = header->palette();
    const QPalette& app = QApplication::palette();
    palette.setColor(QPalette::Window, app.color(active ? QPalette::Highlight : QPalette::Button));
    palette.setColor(QPalette::WindowText,
                     app.color(active ? QPalette::HighlightedText : QPalette::ButtonText));
    header->setPalette(palette);
    // The button keeps its own face and text colours: the header's highlight text on a button
    // face would be unreadable.
    QPalette zone = TimeZoneAdjust[side]->palette();
    for (QPalette::ColorRole role :
         {QPalette::Button, QPalette::ButtonText, QPalette::Window, QPalette::WindowText})
      zone.setColor(role, app.color(role));
    TimeZoneAdjust[side]->setPalette(zone);
  }
}

// Splits the headers at the middle of the list's viewport, which is narrower than the panel when a
// scroll bar shows. With a viewport of 600 and a panel of 620 the left header covers 0 to 300 and
// the right one starts at 304, 316 wide.
void TMainForm::LayoutHeaders() {
  int half = ListBox->viewport()->width() / 2;
  int panel = HeaderPanel->width();
  Header[sdLeft]->setGeometry(0, 0, half, HeaderPanel->height());
  int second = std::max(panel - half - 4, 0);
  Header[sdRight]->setGeometry(panel - second, 0, second, HeaderPanel->height());
  for (TSide side : {sdLeft, sdRight}) {
    QToolButton* zone = TimeZoneAdjust[side];
    // Placed 2 pixels from the header's right edge, so it has to follow each change of the
    // header's width.
    zone->move(Header[side]->width() - zone->width() - 2,
               std::max((Header[side]->height() - zone->height()) / 2, 0));
  }
  // The caption and the legend's height from their fonts.
  const int legendHeight = std::max(
      {21, QFontMetrics(Style.Font).height() + 6, LegendCaption->fontMetrics().height() + 4});
  if (Legend->height() != legendHeight) Legend->setFixedHeight(legendHeight);
  const int panelLeft = LegendPanelLeft();
  LegendCaption->setGeometry(4, 0, panelLeft - 4, Legend->height());
  LegendPanel->setGeometry(panelLeft, 1, std::max(Legend->width() - panelLeft, 0),
                           Legend->height() - 2);
  // Set after the panel's geometry, because the area inside its border depends on it.
  LegendBox->setGeometry(LegendPanel->contentsRect());
  UpdateHeaders();
  ListBox->viewport()->update();
  Statusbar->update();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutHeaders();
}

void TMainForm::UpdateTimeZoneButtons() {
  for (TSide side : {sdLeft, sdRight}) {
    int offset = CurrentSession.TimeZone(side);
    QToolButton* zone = TimeZoneAdjust[side];
    // An offset in force is shown even when the buttons are switched off, so that the user can see
    // it.
    zone->setVisible(offset != 0 || Options.TimeButtons);
    zone->setText(ToQString(TimeZoneButtonText(offset)));
  }
}

int TMainForm::LegendPanelLeft() const {
  return std::max(55, LegendCaption->fontMetrics().horizontalAdvance(LegendCaption->text()) + 8);
}

// Shares the room left by the texts among the gaps between items: 60 spare pixels and four items
// give three gaps of 20, and 90 would give 30, cut to 25. The least is MinLegendGap, even if the
// items then do not fit. A single item has no gap, so the division is skipped.
int TMainForm::LegendGap(int boxWidth) const {
  QFontMetrics metrics(Style.Font);
  const std::vector<TLegendItem> items = LegendItems(ComparisonTree);
  int texts = 10;
  for (const TLegendItem& item : items)
    texts += 12 + metrics.horizontalAdvance(ToQString(item.Text));
  const int gaps = static_cast<int>(items.size()) - 1;
  return gaps > 0 ? std::clamp((boxWidth - LegendMargin - texts) / gaps, MinLegendGap, 25) : 25;
}

// The width needed for a given gap. The start of 10 and the 12 before each text must agree with
// LegendGap and PaintLegend, or the window would be sized for another layout than the one drawn.
int TMainForm::LegendWidth(int gap) const {
  QFontMetrics metrics(Style.Font);
  const std::vector<TLegendItem> items = LegendItems(ComparisonTree);
  int x = 10;
  for (const TLegendItem& item : items)
    x += 12 + metrics.horizontalAdvance(ToQString(item.Text)) + gap;
  // The loop adds a gap after the last item too, which is taken off again here.
  return x - gap + LegendMargin;
}

void TMainForm::PaintLegend(QPainter& painter) {
  painter.setFont(Style.Font);
  QFontMetrics metrics(Style.Font);
  int middle = LegendBox->height() / 2;
  int x = 10;
  // The gaps between the items shrink before any text would be cut at the box's end.
  const int gap = LegendGap(LegendBox->width());
  const int baseline = (LegendBox->height() - metrics.height()) / 2 + metrics.ascent();
  for (const TLegendItem& item : LegendItems(ComparisonTree)) {
    // Matching files in the legend's text colour, not the list's.
    QColor colour = item.Look == hlPlain ? LegendBox->palette().color(QPalette::WindowText)
                                         : LookColor(item.Look, Style);
    QString text = ToQString(item.Text);
    // A rectangle made of two corner points includes both, so the mark is 7 wide and 8 high.
    painter.fillRect(QRect(QPoint(x + 2, middle - 3), QPoint(x + 8, middle + 4)), colour);
    painter.setPen(colour);
    painter.drawText(QPoint(x + 12, baseline), text);
    x += 12 + metrics.horizontalAdvance(text) + gap;
  }
}

void TMainForm::PaintStatusbar(QPainter& painter) {
  PaintTwoPartBar(painter, Statusbar, ListBox, StatusText[sdLeft], StatusText[sdRight], false,
                  ActiveSide);
}

void TMainForm::CountStatus() {
  // A call that arrives while events run inside the loop below only leaves a request. The running
  // count sees it and stops.
  if (Counting) {
    CountWanted = true;
    return;
  }
  Counting = true;
  CountWanted = false;
  // Becomes null if the window is destroyed while events run, and so can be tested without
  // touching a member.
  QPointer<TMainForm> self(this);
  TBySide<TSideCount> counts;
  bool selection = Items.SelectedCount() > 0;
  for (int i = 0; i < Items.Count(); ++i) {
    // With a selection only the selected rows count, otherwise all of them.
    if (!selection || Items.Selected(i)) CountRow(*Items.Row(i), counts);
    ProcessMessages();
    // The window may be gone, or a command may have changed the list; a new count follows.
    if (!self) return;
    // CountWanted stays set, so that the timer starts afresh. The counts so far are thrown away,
    // and the status bar keeps its old texts until a count completes.
    if (CountWanted) {
      Counting = false;
      return;
    }
  }
  for (TSide side : {sdLeft, sdRight})
    StatusText[side] = SideStatusText(BaseFolderOf(side), counts[side], FreeSpace[side], selection);
  Counting = false;
  Statusbar->update();
}

void TMainForm::TimerTimer() {
  // The timer can also fire from within a running count, which is then left alone.
  if (!CountWanted || Counting) return;
  CountWanted = false;
  CountStatus();
}

// --- commands' enabling ------------------------------------------------------------------------

const std::string& TMainForm::BaseFolderOf(TSide side) const {
  return side == sdLeft ? CurrentSession.LeftBaseFolder : CurrentSession.RightBaseFolder;
}

void TMainForm::UpdateCommands() {
  bool tools = OpenWithToolsListed(SendToList, PluginList);
  // All the decisions are made in this one call from the selection, active side and link; the
  // lines below only hand them to the menu items and their popup twins.
  TFolderCommands c = FolderCommands(Items, ActiveSide, Link, ComparisonTree.CutoffDisabled, tools);
  QString openCaption = ToQString(c.OpenCaption);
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
  // The caption is replaced only while a link is active; without one the item keeps its old text.
  if (Link.Active()) LinkOpenItem->setText(FileNameToQString(c.LinkOpenCaption));
  AcquireCutoffItem->setVisible(c.AcquireCutoffVisible);
  ExpandSubfoldersItem->setVisible(c.ExpandSubfoldersVisible);
  SetBaseFolderItem->setVisible(c.SetBaseFolderVisible);
  PopupSeparator->setVisible(c.PopupSeparatorVisible);
  // The toolbar, status bar and legend follow the check marks of their menu items.
  MainToolbar->setVisible(ToolbarItem->isChecked());
  Statusbar->setVisible(StatusbarItem->isChecked());
  Legend->setVisible(LegendItem->isChecked());
  // Comes last because counting lets events run; by then the commands already show their new
  // state.
  CountStatus();
}

}  // namespace duovex
