/*
 * Builds the main window's options dialog and carries values between its controls and the running
 * options. The constructor creates the pages, and FormShow fills them from Running and the global
 * rules, plugin and Open With lists. Fonts picked on the way wait in SampleFont and
 * ReportFontText; Apply checks the Open With text, copies the controls back into Running and the
 * lists, writes the settings file and reports through Applied whether a restart is needed. Check
 * boxes and most colours travel both ways through two tables that pair a control with an option
 * field.
 */
#include "ui/options/MainProperties.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "core/ui/HelpContext.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/WindowSettings.h"
#include "ui/options/NewPlugin.h"
#include "ui/options/NewRules.h"
#include "ui/options/RulesProperties.h"

namespace duovex {

// The page functions create the controls that FormShow fills, so FormShow has to come last.
// Running is a reference to the caller's options: Apply changes them in place, and they must
// outlive the dialog.
TMainProperties::TMainProperties(TMainOptions& running, const QColor& background, QWidget* parent)
    : TOptionsDialog(parent), Running(running) {
  setObjectName("MainProperties");
  setWindowTitle(TTr::tr("Main Window Options"));
  auto* pages = new QTabWidget(this);
  pages->setObjectName("Notebook");
  pages->addTab(GeneralPage(), TTr::tr("General"));
  pages->addTab(RulesPage(), TTr::tr("Rules"));
  pages->addTab(AppearancePage(background), TTr::tr("Appearance"));
  pages->addTab(ReportPage(), TTr::tr("Report"));
  pages->addTab(PluginsPage(), TTr::tr("Plugins"));
  pages->addTab(OpenWithPage(), TTr::tr("Open With"));
  // The controls' help numbers follow the tab order, from 201xx on General to 206xx on Open With;
  // a page moved or inserted upsets that pattern.
  SetPageHelpContexts(pages, 20100);

  // Gives the new-rules dialog the names now in the list. On Cancel it returns false with name and
  // copyFrom untouched; on OK the answers are read while the local dialog still exists.
  AskNewRules = [this](QString& name, QString& copyFrom) {
    QStringList names;
    for (int i = 0; i < RulesList->count(); ++i) names << RulesList->item(i)->text();
    TNewRules dialog(names, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.RulesName->text();
    copyFrom = dialog.CopyFrom->currentText();
    return true;
  };
  EditRulesSet = [this](TFolderCompareRules& folder, TRulesObject& text) {
    return EditRules(folder, text, this);
  };
  AskPluginName = [this](QString& name) {
    TNewPlugin dialog(this);
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.PluginName->text();
    return true;
  };

  LayOutPages(pages, true, [this] { return Apply(); });
  resize(540, 400);
  FormShow();
}

// Only creates the boxes. Their values arrive in FormShow and leave in Apply by way of
// OptionBoxes, so a box added here also needs its row there, or it neither shows nor saves its
// option.
QWidget* TMainProperties::GeneralPage() {
  auto* page = new QWidget;
  AutoPick = Check("AutoPick", TTr::tr("\"Session Settings\" &Dialog on Startup"), 20101, page);
  ShowHidden = Check("ShowHidden", TTr::tr("Show Hidden/&System Files"), 20102, page);
  ShowFolders = Check("ShowFolders", TTr::tr("Show &Folders"), 20103, page);
  ShowArchive = Check("ShowArchive", TTr::tr("Show A&rchive Attribute"), 20104, page);
  DisableCutoff =
      Check("DisableCutoff", TTr::tr("Disable \"&Older Than\" Cutoff Feature"), 20105, page);
  auto* confirm = new QGroupBox(TTr::tr("Confirmations"), page);
  ConfirmCopy = Check("ConfirmCopy", TTr::tr("Confirm File &Copy"), 20106, confirm);
  ConfirmCreate = Check("ConfirmCreate", TTr::tr("Confirm Creating Folders"), 20107, confirm);
  ConfirmReadonly =
      Check("ConfirmReadonly", TTr::tr("Confirm Copy Over Readonly Files"), 20108, confirm);
  ConfirmView = Check("ConfirmView", TTr::tr("Confirm File &Viewing  (command line operation)"),
                      20109, confirm);
  auto* confirmLayout = new QVBoxLayout(confirm);
  for (QCheckBox* box : {ConfirmCopy, ConfirmCreate, ConfirmReadonly, ConfirmView})
    confirmLayout->addWidget(box);
  auto* layout = new QVBoxLayout(page);
  for (QCheckBox* box : {AutoPick, ShowHidden, ShowFolders, ShowArchive, DisableCutoff})
    layout->addWidget(box);
  layout->addWidget(confirm);
  layout->addStretch();
  return page;
}

QWidget* TMainProperties::RulesPage() {
  auto* page = new QWidget;
  auto* label = new QLabel(TTr::tr("File Comparison Rules:"), page);
  RulesList = new QListWidget(page);
  RulesList->setObjectName("RulesList");
  SetHelpContext(RulesList, 20201);
  NewRulesBtn = Button("NewRulesBtn", TTr::tr("&New..."), 20202, page);
  ModifyRulesBtn = Button("ModifyRulesBtn", TTr::tr("&Modify..."), 20203, page);
  DeleteRulesBtn = Button("DeleteRulesBtn", TTr::tr("&Delete"), 20204, page);
  connect(NewRulesBtn, &QPushButton::clicked, this, &TMainProperties::NewRulesClick);
  connect(ModifyRulesBtn, &QPushButton::clicked, this, &TMainProperties::ModifyRulesClick);
  connect(DeleteRulesBtn, &QPushButton::clicked, this, &TMainProperties::DeleteRulesClick);
  // Keeps the buttons in step with the selection; FormShow makes the same call once after
  // refilling the list.
  connect(RulesList, &QListWidget::itemSelectionChanged, this,
          &TMainProperties::UpdateRulesButtons);
  connect(RulesList, &QListWidget::itemDoubleClicked, this, &TMainProperties::ModifyRulesClick);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(NewRulesBtn);
  buttons->addWidget(ModifyRulesBtn);
  buttons->addWidget(DeleteRulesBtn);
  buttons->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(RulesList);
  row->addLayout(buttons);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addLayout(row);
  return page;
}

QWidget* TMainProperties::AppearancePage(const QColor& background) {
  auto* page = new QWidget;
  auto* colours = new QGroupBox(TTr::tr("Colors"), page);
  auto* grid = new QGridLayout(colours);
  // Holds the addresses of the five members, so that the loop can store each new box in its own
  // one. Captions, object names and help numbers go by the same index: i = 3 makes ComboBox4 with
  // the cutoff caption and help number 20304.
  TColorCombo** boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
  // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the translation itself is
  // looked up in the loop below.
  const char* captions[] = {QT_TRANSLATE_NOOP("Duovex", "&Matching Files:"),
                            QT_TRANSLATE_NOOP("Duovex", "&Newer Files:"),
                            QT_TRANSLATE_NOOP("Duovex", "&Older Files:"),
                            QT_TRANSLATE_NOOP("Duovex", "Files Older Than &Cutoff:"),
                            QT_TRANSLATE_NOOP("Duovex", "&Single Side (Orphaned) Files:")};
  for (int i = 0; i < 5; ++i) {
    auto* box = new TColorCombo("duovex.exe", background, colours);
    box->setObjectName(QString("ComboBox%1").arg(i + 1));
    SetHelpContext(box, 20301 + i);
    auto* label = new QLabel(TTr::tr(captions[i]), colours);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    *boxes[i] = box;
  }
  FontBtn = Button("FontBtn", TTr::tr("&Font..."), 20306, page);
  connect(FontBtn, &QPushButton::clicked, this, &TMainProperties::FontClick);
  Sample = new QLabel(TTr::tr("Sample"), page);
  Sample->setObjectName("Sample");
  Sample->setFrameShape(QFrame::StyledPanel);
  Sample->setAlignment(Qt::AlignCenter);
  Sample->setMinimumHeight(32);
  // The sample's text follows the matching-files colour. An index of -1 means that no entry is
  // chosen, and the colour in the running font text is shown instead. Connected while the page is
  // built, so that it is in place when FormShow sets the box.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
    QPalette palette = Sample->palette();
    palette.setColor(QPalette::WindowText, index >= 0 ? PaletteColor(index) : MatchingColor());
    Sample->setPalette(palette);
  });
  ColorSpots = Check("ColorSpots", TTr::tr("Color Spots"), 20307, page);
  FlatButtons = Check("FlatButtons", TTr::tr("Flat &Toolbar Buttons"), 20308, page);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(FontBtn);
  fontRow->addWidget(Sample, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(colours);
  layout->addLayout(fontRow);
  layout->addWidget(ColorSpots);
  layout->addWidget(FlatButtons);
  layout->addStretch();
  return page;
}

// The label shows the pending font's description; the button replaces it, and Running keeps the
// old font until Apply.
QWidget* TMainProperties::ReportPage() {
  auto* page = new QWidget;
  ReportFontBtn = Button("ReportFontBtn", TTr::tr("&Report Font..."), 20401, page);
  connect(ReportFontBtn, &QPushButton::clicked, this, &TMainProperties::ReportFontClick);
  ReportFontLabel = new QLabel(page);
  ReportFontLabel->setObjectName("ReportFontLabel");
  auto* row = new QHBoxLayout;
  row->addWidget(ReportFontBtn);
  row->addWidget(ReportFontLabel, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addStretch();
  return page;
}

QWidget* TMainProperties::PluginsPage() {
  auto* page = new QWidget;
  InstalledPlugins = new QListWidget(page);
  InstalledPlugins->setObjectName("InstalledPlugins");
  // Rows can be dragged to a new place within the list but not out of it. The order matters: Apply
  // rebuilds PluginList from top to bottom as shown.
  InstalledPlugins->setDragDropMode(QAbstractItemView::InternalMove);
  InstalledPlugins->setDefaultDropAction(Qt::MoveAction);
  SetHelpContext(InstalledPlugins, 20501);
  PluginName = new QLabel(page);
  PluginName->setObjectName("PluginName");
  QFont bold = PluginName->font();
  bold.setBold(true);
  PluginName->setFont(bold);
  PluginInfo = new QLabel(page);
  PluginInfo->setObjectName("PluginInfo");
  PluginInfo->setWordWrap(true);
  PluginInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetHelpContext(PluginInfo, 20502);
  FileTypesEdit = new QLineEdit(page);
  FileTypesEdit->setObjectName("FileTypesEdit");
  SetHelpContext(FileTypesEdit, 20503);
  auto* typesLabel = new QLabel(TTr::tr("&File Extensions:"), page);
  typesLabel->setBuddy(FileTypesEdit);
  InstallPluginBtn = Button("InstallPluginBtn", TTr::tr("Install &New Plugin"), 20504, page);
  RemovePluginBtn = Button("RemovePluginBtn", TTr::tr("&Remove Plugin"), 20505, page);
  connect(InstalledPlugins, &QListWidget::itemSelectionChanged, this,
          &TMainProperties::PluginSelected);
  // textEdited fires for the user's typing only, not for setText or clear, so filling the field
  // from code does not count as an edit.
  connect(FileTypesEdit, &QLineEdit::textEdited, this, &TMainProperties::FileTypesEdited);
  connect(InstallPluginBtn, &QPushButton::clicked, this, &TMainProperties::InstallPluginClick);
  connect(RemovePluginBtn, &QPushButton::clicked, this, &TMainProperties::RemovePluginClick);

  auto* details = new QVBoxLayout;
  details->addWidget(PluginName);
  details->addWidget(PluginInfo, 1);
  details->addWidget(typesLabel);
  details->addWidget(FileTypesEdit);
  details->addWidget(
      new QLabel(TTr::tr("(use a forward slash to represent a null extension)"), page));
  auto* top = new QHBoxLayout;
  top->addWidget(InstalledPlugins, 1);
  top->addLayout(details, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(InstallPluginBtn);
  buttons->addWidget(RemovePluginBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addLayout(buttons);
  return page;
}

QWidget* TMainProperties::OpenWithPage() {
  auto* page = new QWidget;
  auto* label = new QLabel(TTr::tr("&External Applications"), page);
  ExternalAppsEdit = new QPlainTextEdit(page);
  ExternalAppsEdit->setObjectName("ExternalAppsEdit");
  // Each entry is one line of text, so a long command must not look like two entries.
  ExternalAppsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetHelpContext(ExternalAppsEdit, 20601);
  // A label cannot take the focus itself; as its buddy, the edit field gets it when the label's
  // shortcut is pressed.
  label->setBuddy(ExternalAppsEdit);
  auto* notes = new QGridLayout;
  notes->addWidget(new QLabel(TTr::tr("Parameters:"), page), 0, 0);
  notes->addWidget(new QLabel(TTr::tr("%f"), page), 0, 1);
  notes->addWidget(new QLabel(TTr::tr("filename (clicked over)"), page), 0, 2);
  notes->addWidget(new QLabel(TTr::tr("%l"), page), 1, 1);
  notes->addWidget(new QLabel(TTr::tr("current line number (when in viewer)"), page), 1, 2);
  notes->addWidget(
      new QLabel(
          TTr::tr("(To pass both left and right filenames to application, specify %f twice)"),
          page),
      2, 0, 1, 3);
  notes->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addWidget(ExternalAppsEdit, 1);
  layout->addLayout(notes);
  return page;
}

// The matching files' colour has no option field of its own: it is stored inside the font text.
// The font parsed along with it is discarded here, and black stands if no colour is written.
QColor TMainProperties::MatchingColor() const {
  QFont font;
  QColor colour = Qt::black;
  ApplyFontText(Running.FontText, font, &colour);
  return colour;
}

std::vector<TMainProperties::TOptionBox> TMainProperties::OptionBoxes() const {
  return {{AutoPick, &TMainOptions::AutoPick},
          {ShowHidden, &TMainOptions::ShowHidden},
          {ShowFolders, &TMainOptions::ShowFolders},
          {ShowArchive, &TMainOptions::ShowArchive},
          {DisableCutoff, &TMainOptions::CutoffDisabled},
          {ConfirmCopy, &TMainOptions::ConfirmCopy},
          {ConfirmCreate, &TMainOptions::ConfirmCreate},
          {ConfirmReadonly, &TMainOptions::ConfirmReadonly},
          {ConfirmView, &TMainOptions::ConfirmView},
          {ColorSpots, &TMainOptions::ColorSpots},
          {FlatButtons, &TMainOptions::FlatButtons}};
}

// ComboBox1 is absent because its colour lives in the font text; FormShow and Apply treat it
// separately.
std::vector<TMainProperties::TOptionColour> TMainProperties::OptionColours() const {
  return {{ComboBox2, &TMainOptions::NewerColor},
          {ComboBox3, &TMainOptions::OlderColor},
          {ComboBox4, &TMainOptions::OlderThanColor},
          {ComboBox5, &TMainOptions::SingleSideColor}};
}

// Refills the controls from the running options and lists, replacing whatever was entered but not
// applied.
void TMainProperties::FormShow() {
  const TMainOptions& r = Running;
  for (const TOptionBox& b : OptionBoxes()) b.Box->setChecked(r.*b.Field);
  for (const TOptionColour& c : OptionColours()) c.Box->SetColorValue(r.*c.Field);

  RulesList->clear();
  // The qualifier is needed: inside the class, plain RulesList is the list widget, which hides the
  // global list of rules.
  for (int i = 0; i < duovex::RulesList.Count(); ++i)
    RulesList->addItem(ToQString(duovex::RulesList.Name(i)));

  // SampleFont is the pending choice, changed by FontClick and written by Apply. It starts from
  // the label's own font, to which the stored font text is then applied.
  SampleFont = Sample->font();
  ApplyFontText(r.FontText, SampleFont);
  Sample->setFont(SampleFont);
  ComboBox1->SetColorValue(ValueOfColor(MatchingColor()));

  ReportFontText = r.ReportFont;
  ReportFontLabel->setText(ToQString(ReportFontText));

  InstalledPlugins->clear();
  for (const std::string& line : PluginList.Lines) InstalledPlugins->addItem(ToQString(line));
  // The details stay blank until a plugin is selected.
  PluginName->clear();
  PluginInfo->clear();
  FileTypesEdit->clear();
  QStringList apps;
  for (const std::string& line : SendToList.Lines) apps << ToQString(line);
  ExternalAppsEdit->setPlainText(apps.join('\n'));
  UpdateRulesButtons();
}

// Checks that each line that is not blank has a name and a command around its first equals sign;
// later ones belong to the command. "Edit=vi %f" has the sign at 4 and passes, while "Edit" (-1),
// "=vi" (0) and "Edit=" (nothing after it) fail. Stops at the first bad line, shows it to the user
// and returns false.
bool TMainProperties::OpenWithEntriesComplete() {
  const QStringList lines = ExternalAppsEdit->toPlainText().split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty()) continue;
    const qsizetype equals = line.indexOf('=');
    if (equals > 0 && !line.left(equals).trimmed().isEmpty() &&
        !line.mid(equals + 1).trimmed().isEmpty())
      continue;
    // The settings file keeps no entry without a command: it would be gone at the next start.
    Pages->setCurrentWidget(ExternalAppsEdit->parentWidget());
    // In plain text each line is one block, so the index from the split is also the block number.
    // The cursor starts at the block's beginning, and moving it to the end with the anchor kept
    // selects the line, which is then marked while the message is open.
    QTextCursor cursor(ExternalAppsEdit->document()->findBlockByNumber(int(i)));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    ExternalAppsEdit->setTextCursor(cursor);
    ExternalAppsEdit->setFocus();
    MessageDlg("The Open With entry \"" + FromQString(line.trimmed()) +
                   "\" has no command. Write each entry as name=command line.",
               mkError, mbOK);
    return false;
  }
  return true;
}

bool TMainProperties::Apply() {
  // Comes before the first assignment, so a refused entry leaves the options, the lists and the
  // settings file as they were.
  if (!OpenWithEntriesComplete()) return false;
  // Has to be a copy: r refers to Running itself, and RestartNeeded compares the values from
  // before and after.
  const TMainOptions before = Running;
  TMainOptions& r = Running;
  for (const TOptionBox& b : OptionBoxes()) r.*b.Field = b.Box->isChecked();
  // Without a chosen palette entry the present colour is kept. MatchingColor reads it from the
  // running font text, so this must be worked out before the next statement overwrites that text.
  const QColor matching =
      ComboBox1->HasColor() ? PaletteColor(ComboBox1->currentIndex()) : MatchingColor();
  r.FontText = FontToText(SampleFont, matching);
  // A box without a colour leaves its option unchanged instead of storing an empty one.
  for (const TOptionColour& c : OptionColours())
    if (c.Box->HasColor()) r.*c.Field = c.Box->ColorValue();
  r.ReportFont = ReportFontText;

  PluginList.Clear();
  for (int i = 0; i < InstalledPlugins->count(); ++i)
    PluginList.Add(FromQString(InstalledPlugins->item(i)->text()));
  std::vector<std::string> apps;
  for (const QString& line : ExternalAppsEdit->toPlainText().split('\n'))
    apps.push_back(FromQString(line));
  SendToList = SendToFromLines(apps);
  // The memo shows what is stored: blank lines dropped.
  QStringList stored;
  for (const std::string& line : SendToList.Lines) stored << ToQString(line);
  // Replaces the text only if it differs, since setPlainText also resets the cursor and the undo
  // history. "A=x", a blank line and "B=y" become two lines; text already in stored form is left
  // alone.
  if (stored.join('\n') != ExternalAppsEdit->toPlainText())
    ExternalAppsEdit->setPlainText(stored.join('\n'));
  ReloadSessionRules();

  // The running options and lists are already changed at this point. A failed write is shown to
  // the user, but the new values stay in force, so Applied is still called and the result is still
  // true.
  try {
    TSettingsFile ini;
    WriteListSection(ini, settings::PluginsSection, PluginList);
    WriteListSection(ini, settings::SendToSection, SendToList);
    WriteMainOptions(ini, r);
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
  // Applied may be unset, hence the test.
  if (Applied) Applied(RestartNeeded(before, r));
  return true;
}

// Works on a copy, so a cancelled chooser leaves the pending font alone. The choice reaches the
// options only through Apply.
void TMainProperties::FontClick() {
  QFont font = SampleFont;
  if (!FontChooser()(font, false, this)) return;
  SampleFont = font;
  Sample->setFont(SampleFont);
}

// The pending report font is kept as text, so it is turned into a font for the chooser and back
// into text afterwards. On Cancel both the text and the label stay as they were.
void TMainProperties::ReportFontClick() {
  QFont font;
  ApplyFontText(ReportFontText, font);
  if (!FontChooser()(font, true, this)) return;
  ReportFontText = FontToText(font);
  ReportFontLabel->setText(ToQString(ReportFontText));
}

}  // namespace duovex
