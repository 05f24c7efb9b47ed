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
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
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
  Style.ClosedFolder = WithTransparentCorner(QPixmap(":/duovex/FLDRCLSD"));
  Style.OpenFolder = WithTransparentCorner(QPixmap(":/duovex/FLDROPND"));
  CreateLayout();
  CreateMenus();
  CreatePopups();
  CreateToolbar();
  FindFilename = new TFindFilename(this);
  ComparisonTree.AttachList(&Items);
  ListBox->SetList(&Items);
  Platform().EnableMainWindow = [this](bool on) { setEnabled(on); };
  ApplyWindowPos(this, TSettingsFile().ReadString(keys::DirectoryWindow, keys::WindowPosKey, ""));
}

TMainForm::~TMainForm() {
  Platform().EnableMainWindow = nullptr;
  ListBox->SetList(nullptr);
  Items.Clear();
  if (ComparisonTree.List == &Items) ComparisonTree.AttachList(nullptr);
}

void TMainForm::CreateLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  HeaderPanel = new QWidget(central);
  HeaderPanel->setObjectName("HeaderPanel");
  HeaderPanel->setFixedHeight(24);
  HeaderPanel->installEventFilter(this);
  static const char* browseHints[3] = {"", "Select left base folder", "Select right base folder"};
  for (int side = 1; side <= 2; ++side) {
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
    browse->setToolTip(browseHints[side]);
    browse->setIcon(QIcon(Style.ClosedFolder));
    browse->setAutoRaise(true);
    browse->setFocusPolicy(Qt::NoFocus);
    connect(browse, &QToolButton::clicked, this, [this, side] { SetActiveSide(side); });
    Browse[side] = browse;
    QToolButton* zone = new QToolButton(header);
    zone->setObjectName(QString("TimeZoneAdjust%1").arg(side));
    zone->resize(41, 18);
    zone->setFocusPolicy(Qt::NoFocus);
    connect(zone, &QToolButton::clicked, this, [this, side] { TimeZoneClick(side); });
    TimeZoneAdjust[side] = zone;
  }
  column->addWidget(HeaderPanel);

  ListBox = new TCompareList(central);
  ListBox->setObjectName("ListBox");
  ListBox->DrawItem = [this](QPainter& p, const QRect& r, int i, bool s) { DrawRow(p, r, i, s); };
  connect(ListBox, &TCompareList::Pressed, this, &TMainForm::ListPressed);
  connect(ListBox, &TCompareList::SelectionChanged, this, &TMainForm::ListClicked);
  connect(ListBox, &TCompareList::DoubleClicked, this,
          [this] { RunCommand([this] { OpenClick(); }); });
  connect(ListBox, &TCompareList::CommandKey, this, [this](QKeyEvent* event, bool& handled) {
    RunCommand([this, event, &handled] { ListKey(event, handled); });
  });
  column->addWidget(ListBox, 1);

  Legend = new QFrame(central);
  Legend->setObjectName("Legend");
  Legend->setFixedHeight(21);
  auto* legendCaption = new QLabel("Legend:", Legend);
  legendCaption->setGeometry(4, 0, 51, 21);
  LegendPanel = new QFrame(Legend);
  LegendPanel->setObjectName("LegendPanel");
  LegendPanel->setFrameShape(QFrame::Box);
  LegendPanel->setLineWidth(1);
  LegendPanel->setAutoFillBackground(true);
  LegendPanel->setBackgroundRole(QPalette::Base);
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
  Timer->setInterval(500);
  connect(Timer, &QTimer::timeout, this, &TMainForm::TimerTimer);
  Timer->start();
}

// --- settings and start ------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (Shown) return;
  FormShow();
  // The first activation may not be reported (no window manager); the posted call stands in.
  QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::FormShow() {
  RebuildSessionMenu();
  ReadSettings();
  ApplyOptions();
  BuildOpenWithMenus();
  if (!Activation) Activation = new TActivationWatch([this] { ReevaluatePending(); }, this);
  Shown = true;
}

void TMainForm::ReadSettings() {
  TSettingsFile ini;
  const char* section = keys::DirectoryWindow;
  AutoPick = ini.ReadBool(section, keys::AutoPickKey, keys::AutoPickDefault);
  BackupItem->setChecked(ini.ReadBool(section, keys::MakeBackupsKey, keys::DirMakeBackupsDefault));
  ComparisonTree.ShowHidden = ini.ReadBool(section, keys::ShowHiddenKey, keys::ShowHiddenDefault);
  ComparisonTree.ShowFolders =
      ini.ReadBool(section, keys::SubdirectoriesKey, keys::SubdirectoriesDefault);
  ShowArchive = ini.ReadBool(section, keys::ShowArchiveKey, keys::ShowArchiveDefault);
  ConfirmCopy = ini.ReadBool(section, keys::ConfirmCopyKey, keys::ConfirmCopyDefault);
  ConfirmCreate = ini.ReadBool(section, keys::ConfirmCreateKey, keys::ConfirmCreateDefault);
  ConfirmReadonly = ini.ReadBool(section, keys::ConfirmReadonlyKey, keys::ConfirmReadonlyDefault);
  ToolbarItem->setChecked(ini.ReadBool(section, keys::ToolbarKey, keys::ToolbarDefault));
  StatusbarItem->setChecked(ini.ReadBool(section, keys::StatusbarKey, keys::StatusbarDefault));
  TimeButtons = ini.ReadBool(section, keys::TimeButtonsKey, keys::TimeButtonsDefault);
  LegendItem->setChecked(ini.ReadBool(section, keys::LegendKey, keys::LegendDefault));
  QColor fontColor = Qt::black;
  QFont font = QApplication::font();
  ApplyFontText(ini.ReadString(section, keys::FontKey, keys::DirFontDefault), font, &fontColor);
  Style.Font = font;
  Style.FontColor = fontColor;
  ini.ReadString(section, keys::ReportFontKey, keys::ReportFontDefault);
  Style.NewerColor =
      ColorFromValue(ini.ReadInteger(section, keys::NewerColorKey, keys::NewerColorDefault));
  Style.OlderColor =
      ColorFromValue(ini.ReadInteger(section, keys::OlderColorKey, keys::OlderColorDefault));
  Style.OlderThanColor = ColorFromValue(
      ini.ReadInteger(section, keys::OlderThanColorKey, keys::OlderThanColorDefault));
  Style.SingleSideColor = ColorFromValue(
      ini.ReadInteger(section, keys::SingleSideColorKey, keys::SingleSideColorDefault));
  ColorSpots = ini.ReadBool(section, keys::ColorSpotsKey, keys::ColorSpotsDefault);
  ComparisonTree.Cutoff = DefaultCutoff;
  ComparisonTree.CutoffDisabled = false;
  std::string cutoff = ini.ReadString(section, keys::CutoffKey, "");
  if (cutoff == keys::CutoffNone) {
    ComparisonTree.CutoffDisabled = true;
  } else {
    try {
      ComparisonTree.Cutoff = ParseFileTime(cutoff);
    } catch (const std::exception&) {
      ComparisonTree.Cutoff = DefaultCutoff;  // unreadable or empty: the 1980 cutoff stays
    }
  }
}

void TMainForm::ApplyOptions() {
  ListBox->setFont(Style.Font);
  LegendBox->setFont(Style.Font);
  ListBox->SetItemHeight(QFontMetrics(Style.Font).height() + 5);
  QPalette palette = ListBox->viewport()->palette();
  Style.Background = palette.color(QPalette::Base);
  Style.Highlight = palette.color(QPalette::Highlight);
  Style.HighlightText = palette.color(QPalette::HighlightedText);
  Style.PenColor = palette.color(QPalette::Text);
  QColor systemWindow = QApplication::palette().color(QPalette::Base);
  bool plain = Style.Background == systemWindow || Style.Background == QColor(Qt::white);
  Style.DividerColor = plain ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
  Style.ColorSpots = ColorSpots;
  Style.ShowArchive = ShowArchive;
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
  ini.WriteString(
      section, keys::CutoffKey,
      ComparisonTree.CutoffDisabled ? keys::CutoffNone : FileTimeText(ComparisonTree.Cutoff));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (Shown) {
    try {
      WriteSettings();
    } catch (const std::exception& e) {
      MessageDlg(e.what(), MsgKind::Error, mbOK);
    }
  }
  FindFilename->hide();
  event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMainForm::FormActivate() {
  if (!FirstActivation || !Shown) return;
  FirstActivation = false;
  if (StartMode >= 0 && StartMode < SessionList.Count()) {
    LoadSessionAt(StartMode);
  } else if (StartMode == StartTwoFolders) {
    CurrentSession.ResetToUntitled();
    CurrentSession.SetLeftFolder(FirstArgument);
    CurrentSession.SetRightFolder(SecondArgument.empty() ? FirstArgument : SecondArgument);
    CurrentSession.CheckBaseFolders();
    SetCaption();
    repaint();
    StartComparison();
  } else if (AutoPick) {
    QTimer::singleShot(0, this, [this] { RunCommand([this] { SessionSettingsClick(); }); });
  } else if (SessionList.Count() > 0) {
    LoadSessionAt(0);
  }
  ListBox->setFocus();
}

void TMainForm::LoadSessionAt(int index) {
  CurrentSession.LoadFromList(index);
  CurrentSession.MoveToTop();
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
  if (CurrentSession.OpenAllOnLoad()) ExpandAllClick();
}

void TMainForm::SetCaption() {
  setWindowTitle(QString("%1 - \"%2\"").arg(ApplicationTitle, ToQString(CurrentSession.Name)));
}

void TMainForm::ReadFreeSpace() {
  FreeSpace[1] = duovex::FreeSpace(CurrentSession.LeftBaseFolder);
  FreeSpace[2] = duovex::FreeSpace(CurrentSession.RightBaseFolder);
}

void TMainForm::StartComparison() {
  if (CurrentSession.Name.empty()) return;
  SetBusyCursor(true);
  try {
    ComparisonTree.FileMasks = CurrentSession.Filters;
    ComparisonTree.SetBaseFolders(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
    ReadFreeSpace();
    Items.Clear();
    ClearLink();
    PendingRow.Clear();
    PressedRow = -1;
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    ListBox->SetTopIndex(0);
    UpdateCommands();
  } catch (...) {
    SetBusyCursor(false);
    throw;
  }
  SelectOlderNext = false;
  LayoutHeaders();
  UpdateHeaders();
  SetBusyCursor(false);
}

// --- rows, headers, legend, status bar ---------------------------------------------------------

TEntryCompare* TMainForm::RowAt(int index) const {
  return index >= 0 && index < Items.Count() ? Items.Row(index) : nullptr;
}

TEntryCompare* TMainForm::FocusedRow() const {
  return RowAt(Items.FocusIndex);
}

TEntryCompare* TMainForm::PressedRowObject() const {
  return RowAt(PressedRow);
}

void TMainForm::DrawRow(QPainter& painter, const QRect& rect, int index, bool selected) {
  Style.LinkSide = LinkSide;
  Style.LinkEntry = LinkEntry;
  DrawCompareRow(painter, rect, *Items.Row(index), selected, Style);
}

void TMainForm::UpdateHeaders() {
  bool any = Items.SelectedCount() > 0;
  const TEntryCompare* focused = any ? FocusedRow() : nullptr;
  for (int side = 1; side <= 2; ++side) {
    const TEntry* entry = focused ? focused->EntryOn(side) : nullptr;
    std::string folder = entry ? ExtractFilePath(FullPath(*entry))
                               : AddBackslash(side == 1 ? CurrentSession.LeftBaseFolder
                                                        : CurrentSession.RightBaseFolder);
    QLabel* header = Header[side];
    int width = std::max(header->width() - Browse[side]->width() - 6, 0);
    QString text = ShortenPath(FileNameToQString(folder), header->fontMetrics(), width);
    header->setText("        " + text);
    header->setToolTip(FileNameToQString(folder));
    bool active = side == ActiveSide;
    QPalette palette = header->palette();
    const QPalette& app = QApplication::palette();
    palette.setColor(QPalette::Window, app.color(active ? QPalette::Highlight : QPalette::Button));
    palette.setColor(QPalette::WindowText,
                     app.color(active ? QPalette::HighlightedText : QPalette::ButtonText));
    header->setPalette(palette);
    QPalette zone = TimeZoneAdjust[side]->palette();
    zone.setColor(QPalette::ButtonText, palette.color(QPalette::WindowText));
    TimeZoneAdjust[side]->setPalette(zone);
  }
}

void TMainForm::LayoutHeaders() {
  int half = ListBox->viewport()->width() / 2;
  int panel = HeaderPanel->width();
  Header[1]->setGeometry(0, 0, half, HeaderPanel->height());
  int second = std::max(panel - half - 4, 0);
  Header[2]->setGeometry(panel - second, 0, second, HeaderPanel->height());
  for (int side = 1; side <= 2; ++side) {
    QToolButton* zone = TimeZoneAdjust[side];
    zone->move(Header[side]->width() - zone->width() - 2, 2);
  }
  LegendPanel->setGeometry(55, 1, std::max(Legend->width() - 55, 0), Legend->height() - 2);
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
  for (int side = 1; side <= 2; ++side) {
    int offset = CurrentSession.TimeZone(side);
    QToolButton* zone = TimeZoneAdjust[side];
    zone->setVisible(offset != 0 || TimeButtons);
    zone->setText(offset == 0 ? QString()
                              : QString("%1%2:00").arg(offset > 0 ? "+" : "").arg(offset));
  }
}

void TMainForm::PaintLegend(QPainter& painter) {
  struct LegendEntry {
    QString Text;
    QColor Colour;
  };
  std::vector<LegendEntry> entries = {{"Matching files", palette().color(QPalette::WindowText)},
                                      {"Newer files", Style.NewerColor},
                                      {"Older files", Style.OlderColor}};
  if (!ComparisonTree.CutoffDisabled)
    entries.push_back(
        {"Older than " + ToQString(FileTimeText(ComparisonTree.Cutoff)), Style.OlderThanColor});
  entries.push_back({"Orphaned files", Style.SingleSideColor});
  painter.setFont(Style.Font);
  QFontMetrics metrics(Style.Font);
  int middle = LegendBox->height() / 2;
  int x = 10;
  for (const LegendEntry& entry : entries) {
    painter.fillRect(QRect(QPoint(x + 2, middle - 3), QPoint(x + 8, middle + 4)), entry.Colour);
    painter.setPen(entry.Colour);
    painter.drawText(QPoint(x + 12, 1 + metrics.ascent()), entry.Text);
    x += 12 + metrics.horizontalAdvance(entry.Text) + 25;
  }
}

void TMainForm::PaintStatusbar(QPainter& painter) {
  PaintTwoPartBar(painter, Statusbar, ListBox, StatusText[1], StatusText[2], false, ActiveSide);
}

void TMainForm::CountStatus() {
  if (Counting) {
    CountWanted = true;
    return;
  }
  Counting = true;
  CountWanted = false;
  QPointer<TMainForm> self(this);
  std::array<int64_t, 3> files{0, 0, 0};
  std::array<int64_t, 3> bytes{0, 0, 0};
  bool selection = Items.SelectedCount() > 0;
  for (int i = 0; i < Items.Count(); ++i) {
    const TEntryCompare* row = Items.Row(i);
    if (!row->IsFolderRow() && (!selection || Items.Selected(i))) {
      for (int side = 1; side <= 2; ++side) {
        if (const TEntry* entry = row->EntryOn(side)) {
          ++files[side];
          bytes[side] += entry->Size;
        }
      }
    }
    ProcessMessages();
    // The window may be gone, or a command may have changed the list; a new count follows.
    if (!self) return;
    if (CountWanted) {
      Counting = false;
      return;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const std::string& base =
        side == 1 ? CurrentSession.LeftBaseFolder : CurrentSession.RightBaseFolder;
    std::string text;
    if (!base.empty()) {
      text = std::to_string(files[side]) + " file(s), " + SizeText(bytes[side]);
      if (FreeSpace[side] >= 0)
        text += "  (" + SizeText(FreeSpace[side]) + " free on " + MountPointOf(base) + ")";
      if (selection) text = "Selected: " + text;
    }
    StatusText[side] = text;
  }
  Counting = false;
  Statusbar->update();
}

void TMainForm::TimerTimer() {
  if (!CountWanted || Counting) return;
  CountWanted = false;
  CountStatus();
}

// --- commands' enabling ------------------------------------------------------------------------

bool TMainForm::SingleFileSelected() const {
  const TEntryCompare* row = FocusedRow();
  return Items.SelectedCount() == 1 && row && !row->IsFolderRow() && row->EntryOn(ActiveSide);
}

bool TMainForm::OnlyFoldersSelected() const {
  for (int i = 0; i < Items.Count(); ++i)
    if (Items.Selected(i) && !Items.Row(i)->IsFolderRow()) return false;
  return true;
}

void TMainForm::UpdateCommands() {
  int selected = Items.SelectedCount();
  const TEntryCompare* focused = FocusedRow();
  bool singleFile = SingleFileSelected();
  QString openCaption = "&Open in Viewer";
  if (focused && focused->IsFolderRow())
    openCaption =
        static_cast<const TFolderCompare*>(focused)->Expanded ? "Close Folder" : "&Open Folder";
  OpenItem->setText(openCaption);
  OpenItem->setEnabled(selected == 1);
  PopupOpen->setText(openCaption);
  PopupOpen->setEnabled(selected == 1);
  bool tools = SendToList.Count() > 0;
  for (int i = 0; i < PluginList.Count() && !tools; ++i) tools = PluginList.Name(i) != "<default>";
  OpenWithItem->setVisible(singleFile && tools);
  PopupOpenWith->setVisible(singleFile && tools);
  QuickCompareItem->setEnabled(selected > 0);
  LinkItem->setVisible(singleFile);
  PopupLink->setVisible(singleFile);
  CopyRightItem->setEnabled(selected > 0);
  CopyLeftItem->setEnabled(selected > 0);
  DeleteItem->setEnabled(selected > 0);
  PopupCopyRight->setEnabled(selected > 0);
  PopupCopyLeft->setEnabled(selected > 0);
  PopupDelete->setEnabled(selected > 0);
  RenameItem->setVisible(singleFile);
  PopupRename->setVisible(singleFile);
  LinkOpenItem->setVisible(LinkSide > 0 && singleFile);
  if (LinkSide > 0) {
    LinkOpenItem->setText(QString("Open in Viewer with \"%1\"")
                              .arg(FileNameToQString(LinkEntry ? LinkRelative : std::string())));
  }
  bool acquire = selected == 1 && !ComparisonTree.CutoffDisabled;
  bool expand = OnlyFoldersSelected();
  bool base = selected == 1 && focused && focused->IsFolderRow();
  AcquireCutoffItem->setVisible(acquire);
  ExpandSubfoldersItem->setVisible(expand);
  SetBaseFolderItem->setVisible(base);
  PopupSeparator->setVisible(acquire || expand || base);
  MainToolbar->setVisible(ToolbarItem->isChecked());
  Statusbar->setVisible(StatusbarItem->isChecked());
  Legend->setVisible(LegendItem->isChecked());
  CountStatus();
}

}  // namespace duovex
