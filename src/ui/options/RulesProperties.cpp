/*
 * Edits one rules set in a five-page dialog and saves it. The constructor builds the pages, which
 * fill in the control pointers, then FormShow copies the caller's TFolderCompareRules and
 * TRulesObject into the controls. No edit flows back until OK, when Store writes the controls into
 * those same two objects and then into the settings file. FormShow and Store mirror each other
 * flag by flag, so an option added to one needs its counterpart in the other. EditRules is the
 * entry point that runs the dialog and reports whether OK was chosen.
 */
#include "ui/options/RulesProperties.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "core/ui/HelpContext.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

namespace duovex {

namespace {

QLineEdit* Number(const QString& name, int maxLength, int help, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  edit->setFixedWidth(56);
  AcceptDigitsOnly(edit);
  SetHelpContext(edit, help);
  return edit;
}

QGroupBox* Group(const QString& title, QWidget* parent) {
  return new QGroupBox(title, parent);
}

void SetNumber(QLineEdit* edit, int value) {
  edit->setText(QString::number(value));
}

// The text may be empty or out of range, since the field limits only its characters: five digits
// allow 99999, above the 32767 that Store passes as a highest value. The range of each number is
// therefore stated where Store reads it.
int NumberOf(const QLineEdit* edit, int low, int high) {
  return RangedNumber(FromQString(edit->text()), low, high);
}

}  // namespace

// Keeps references to both rules objects, not copies, so they must outlive the dialog. The order
// of steps matters: the page functions set the control pointers that the connections use,
// LayOutPages sets Pages and must find every control to watch its page keys, and FormShow needs
// both the controls and Pages.
TRulesProperties::TRulesProperties(const std::string& iniFileName, TFolderCompareRules& folderRules,
                                   TRulesObject& textRules, QWidget* parent)
    : TOptionsDialog(parent),
      IniFileName(iniFileName),
      FolderRules(folderRules),
      TextRules(textRules) {
  setObjectName("RulesProperties");
  auto* pages = new QTabWidget(this);
  pages->setObjectName("Notebook");
  pages->addTab(CriteriaPage(), TTr::tr("Criteria"));
  pages->addTab(TextSyncPage(), TTr::tr("Text Sync"));
  pages->addTab(DefineMinorPage(), TTr::tr("Define Minor"));
  pages->addTab(WeightsPage(), TTr::tr("Line Weights"));
  pages->addTab(MiscPage(), TTr::tr("Miscellaneous"));
  SetPageHelpContexts(pages, 30100);

  // clicked is emitted for the user's clicks but not for setChecked, so loading the controls does
  // not run UpdateEnabling for each box; FormShow calls it once at the end.
  for (QCheckBox* box : {CheckTimestamp, CheckContents, TokenComments})
    connect(box, &QCheckBox::clicked, this, &TRulesProperties::UpdateEnabling);
  // Returning true after a failure closes the dialog with OK once the message has been shown; the
  // rules objects are updated before the file is written.
  LayOutPages(pages, false, [this] {
    try {
      Store();
    } catch (const std::exception& e) {
      MessageDlg(e.what(), mkError, mbOK);
    }
    return true;
  });
  resize(500, 360);
  FormShow();
}

// The 20-pixel left margins place options under the check box they depend on: the time tolerance
// under the timestamp, the comparison method under the contents.
QWidget* TRulesProperties::CriteriaPage() {
  auto* page = new QWidget;
  auto* group = Group(TTr::tr("Mark Files As Different If Following Differ:"), page);
  CheckTimestamp = Check("CheckTimestamp", TTr::tr("Timestamp"), 30101, group);
  UseTimeTolerance = Check("UseTimeTolerance", TTr::tr("At Least 2 Seconds Apart"), 30102, group);
  CheckSize = Check("CheckSize", TTr::tr("Size"), 30103, group);
  CheckExtension = Check("CheckExtension", TTr::tr("File Type (extension)"), 30104, group);
  CheckArchive = Check("CheckArchive", TTr::tr("Archive Attribute"), 30105, group);
  CheckSystem = Check("CheckSystem", TTr::tr("System Attribute"), 30106, group);
  CheckHidden = Check("CheckHidden", TTr::tr("Hidden Attribute"), 30107, group);
  CheckReadonly = Check("CheckReadonly", TTr::tr("Readonly Attribute"), 30108, group);
  CheckContents = Check("CheckContents", TTr::tr("Contents"), 30109, group);
  // Radio buttons with the same parent exclude each other, so the shared group is what makes these
  // two a pair.
  UseBinaryCompare = Radio("UseBinaryCompare", TTr::tr("Compare Entire Contents"), 30110, group);
  UseCRCCompare = Radio("UseCRCCompare", TTr::tr("Compare CRC Values"), 30111, group);
  UseTextBasedQC =
      Check("UseTextBasedQC", TTr::tr("Use &Text-Based Content Comparison"), 30112, page);
  auto* grid = new QGridLayout(group);
  grid->addWidget(CheckTimestamp, 0, 0);
  auto* tolerance = new QHBoxLayout;
  tolerance->setContentsMargins(20, 0, 0, 0);
  tolerance->addWidget(UseTimeTolerance);
  grid->addLayout(tolerance, 1, 0);
  grid->addWidget(CheckSize, 2, 0);
  grid->addWidget(CheckExtension, 3, 0);
  grid->addWidget(CheckContents, 4, 0);
  grid->addWidget(CheckArchive, 0, 1);
  grid->addWidget(CheckSystem, 1, 1);
  grid->addWidget(CheckHidden, 2, 1);
  grid->addWidget(CheckReadonly, 3, 1);
  auto* contents = new QVBoxLayout;
  contents->setContentsMargins(20, 0, 0, 0);
  contents->addWidget(UseBinaryCompare);
  contents->addWidget(UseCRCCompare);
  grid->addLayout(contents, 5, 0, 1, 2);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addWidget(UseTextBasedQC);
  layout->addStretch();
  return page;
}

QWidget* TRulesProperties::TextSyncPage() {
  auto* page = new QWidget;
  auto* tabs = Group(TTr::tr("Tab Stops"), page);
  auto* every = new QLabel(TTr::tr("&Every"), tabs);
  TabStopEdit = Number("TabStopEdit", 2, 30201, tabs);
  every->setBuddy(TabStopEdit);
  auto* tabRow = new QHBoxLayout(tabs);
  tabRow->addWidget(every);
  tabRow->addWidget(TabStopEdit);
  tabRow->addWidget(new QLabel(TTr::tr("character positions"), tabs));
  tabRow->addStretch();

  auto* sync = Group(TTr::tr("Synchronization"), page);
  MinMatchEdit = Number("MinMatchEdit", 5, 30202, sync);
  ToleranceEdit = Number("ToleranceEdit", 5, 30203, sync);
  auto* minLabel = new QLabel(TTr::tr("&Initial Match Requirement"), sync);
  minLabel->setBuddy(MinMatchEdit);
  auto* tolLabel = new QLabel(TTr::tr("&Skew Tolerance (how far to look for match)"), sync);
  tolLabel->setBuddy(ToleranceEdit);
  SuppressRecursion = Check("SuppressRecursion", TTr::tr("Suppress &Recursion"), 30204, sync);
  auto* grid = new QGridLayout(sync);
  grid->addWidget(MinMatchEdit, 0, 0);
  grid->addWidget(minLabel, 0, 1);
  grid->addWidget(ToleranceEdit, 1, 0);
  grid->addWidget(tolLabel, 1, 1);
  grid->addWidget(SuppressRecursion, 2, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  IgnoreMinorDiff = Check("IgnoreMinorDiff", TTr::tr("Ignore Minor &Differences"), 30205, page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(tabs);
  layout->addWidget(sync);
  layout->addWidget(IgnoreMinorDiff);
  layout->addStretch();
  return page;
}

// The check boxes here, and IgnoreMinorDiff on the Text Sync page, all map to md flags of the one
// TRulesObject, read with GetMinor and written with SetMinor. The literal boxes use the same calls
// although their group title calls such differences major.
QWidget* TRulesProperties::DefineMinorPage() {
  auto* page = new QWidget;
  auto* space = Group(TTr::tr("Minor Differences"), page);
  IgnoreCase = Check("IgnoreCase", TTr::tr("&Case"), 30301, space);
  IgnoreLeadingWS = Check("IgnoreLeadingWS", TTr::tr("&Leading Whitespace"), 30302, space);
  IgnoreTrailingWS = Check("IgnoreTrailingWS", TTr::tr("&Trailing Whitespace"), 30303, space);
  IgnoreEmbeddedWS = Check("IgnoreEmbeddedWS", TTr::tr("&Embedded Whitespace"), 30304, space);
  auto* spaceGrid = new QGridLayout(space);
  spaceGrid->addWidget(IgnoreCase, 0, 0);
  spaceGrid->addWidget(IgnoreLeadingWS, 1, 0);
  spaceGrid->addWidget(IgnoreTrailingWS, 0, 1);
  spaceGrid->addWidget(IgnoreEmbeddedWS, 1, 1);

  auto* comments = Group(TTr::tr("Comments"), page);
  SlashStarComments =
      Check("SlashStarComments", TTr::tr("/* Text Within Slash-Asterisk */"), 30305, comments);
  ParenStarComments =
      Check("ParenStarComments", TTr::tr("(* Text Within Paren-Asterisk *)"), 30306, comments);
  CurlyBraceComments =
      Check("CurlyBraceComments", TTr::tr("{ Text Within Curly Braces }"), 30307, comments);
  TokenComments = Check("TokenComments", TTr::tr("Text Beginning With:"), 30308, comments);
  // A plain edit field rather than Number, because a comment token is not limited to digits; it
  // takes up to four characters and is enabled only while TokenComments is checked.
  CommentToken = new QLineEdit(comments);
  CommentToken->setObjectName("CommentToken");
  CommentToken->setMaxLength(4);
  CommentToken->setFixedWidth(56);
  SetHelpContext(CommentToken, 30309);
  FortranComments = Check("FortranComments", TTr::tr("Fortran Comments"), 30310, comments);
  auto* commentGrid = new QGridLayout(comments);
  commentGrid->addWidget(SlashStarComments, 0, 0, 1, 2);
  commentGrid->addWidget(ParenStarComments, 1, 0, 1, 2);
  commentGrid->addWidget(CurlyBraceComments, 2, 0, 1, 2);
  commentGrid->addWidget(TokenComments, 3, 0);
  commentGrid->addWidget(CommentToken, 3, 1, Qt::AlignLeft);
  commentGrid->addWidget(FortranComments, 4, 0, 1, 2);
  commentGrid->setColumnStretch(1, 1);

  auto* literals = Group(TTr::tr("Literals (differences are major)"), page);
  LiteralsInQuotes =
      Check("LiteralsInQuotes", TTr::tr("'Enclosed in Single Quotes'"), 30311, literals);
  LiteralsInDblQuotes =
      Check("LiteralsInDblQuotes", TTr::tr("\"Enclosed in Double Quotes\""), 30312, literals);
  auto* literalRow = new QHBoxLayout(literals);
  literalRow->addWidget(LiteralsInQuotes);
  literalRow->addWidget(LiteralsInDblQuotes);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(space);
  layout->addWidget(comments);
  layout->addWidget(literals);
  layout->addStretch();
  return page;
}

QWidget* TRulesProperties::WeightsPage() {
  auto* page = new QWidget;
  auto* label = new QLabel(TTr::tr("Weight/Match String (one per line):"), page);
  EditWeights = new QPlainTextEdit(page);
  EditWeights->setObjectName("EditWeights");
  // Without wrapping, each row on screen is one entry, matching Store, which splits the text at
  // line breaks only.
  EditWeights->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetHelpContext(EditWeights, 30401);
  label->setBuddy(EditWeights);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addWidget(EditWeights);
  return page;
}

// The two termination buttons exclude each other through their shared group, so Store needs to
// read only FlexibleTerm: unchecked means consistent.
QWidget* TRulesProperties::MiscPage() {
  auto* page = new QWidget;
  auto* term = Group(TTr::tr("Line Termination"), page);
  ConsistentTerm = Radio("ConsistentTerm", TTr::tr("C&onsistent"), 30501, term);
  FlexibleTerm = Radio("FlexibleTerm", TTr::tr("&Flexible"), 30502, term);
  auto* termRow = new QVBoxLayout(term);
  termRow->addWidget(ConsistentTerm);
  termRow->addWidget(FlexibleTerm);

  auto* columns = Group(TTr::tr("Columns"), page);
  StartColEdit = Number("StartColEdit", 5, 30511, columns);
  StopColEdit = Number("StopColEdit", 5, 30512, columns);
  auto* startLabel = new QLabel(TTr::tr("&Starting Column"), columns);
  startLabel->setBuddy(StartColEdit);
  auto* stopLabel = new QLabel(TTr::tr("&Ending Column (use zero for end of line)"), columns);
  stopLabel->setBuddy(StopColEdit);
  auto* grid = new QGridLayout(columns);
  grid->addWidget(StartColEdit, 0, 0);
  grid->addWidget(startLabel, 0, 1);
  grid->addWidget(StopColEdit, 1, 0);
  grid->addWidget(stopLabel, 1, 1);
  grid->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(term);
  layout->addWidget(columns);
  layout->addStretch();
  return page;
}

// Each showing starts on the first page again, while the controls keep their contents, since
// loading them is FormShow's work. Pages is tested because it is null until LayOutPages has set
// it.
void TRulesProperties::showEvent(QShowEvent* event) {
  TOptionsDialog::showEvent(event);
  if (Pages) Pages->setCurrentIndex(0);
}

// Loads the title and the controls from the two rules objects, replacing any edits not yet stored.
// Pages must already be set, since it is used here without a test.
void TRulesProperties::FormShow() {
  setWindowTitle(TTr::tr("File Comparison Rules - %1").arg(ToQString(TextRules.Name)));
  Pages->setCurrentIndex(0);
  const TFolderCompareRules& f = FolderRules;
  CheckTimestamp->setChecked(f.Get(fcTimestamp));
  UseTimeTolerance->setChecked(f.Get(fcTimeTolerance));
  CheckSize->setChecked(f.Get(fcSize));
  // This flag has the opposite sense to its box: the box asks whether extensions count, the flag
  // whether they are ignored. With fcIgnoreExtension set the box is clear, and Store inverts it
  // again, so an untouched box gives back the same flag.
  CheckExtension->setChecked(!f.Get(fcIgnoreExtension));
  CheckArchive->setChecked(f.Get(fcArchive));
  CheckSystem->setChecked(f.Get(fcSystem));
  CheckHidden->setChecked(f.Get(fcHidden));
  CheckReadonly->setChecked(f.Get(fcReadonly));
  CheckContents->setChecked(f.Get(fcContents));
  UseBinaryCompare->setChecked(true);
  UseTextBasedQC->setChecked(f.Get(fcTextContents));

  const TRulesObject& t = TextRules;
  SetNumber(TabStopEdit, t.GetTabStop());
  SetNumber(MinMatchEdit, t.GetInitialMatch());
  SetNumber(ToleranceEdit, t.GetSkewTolerance());
  SuppressRecursion->setChecked(t.GetSuppressRecursion());
  IgnoreMinorDiff->setChecked(t.GetMinor(mdIgnoreMinor));
  IgnoreCase->setChecked(t.GetMinor(mdCase));
  IgnoreLeadingWS->setChecked(t.GetMinor(mdLeadingSpace));
  IgnoreTrailingWS->setChecked(t.GetMinor(mdTrailingSpace));
  IgnoreEmbeddedWS->setChecked(t.GetMinor(mdEmbeddedSpace));
  SlashStarComments->setChecked(t.GetMinor(mdSlashStarComments));
  ParenStarComments->setChecked(t.GetMinor(mdParenStarComments));
  CurlyBraceComments->setChecked(t.GetMinor(mdBraceComments));
  TokenComments->setChecked(t.GetMinor(mdTokenComments));
  FortranComments->setChecked(t.GetMinor(mdBangComments));
  CommentToken->setText(ToQString(t.CommentToken));
  LiteralsInQuotes->setChecked(t.GetMinor(mdSingleQuoteLiterals));
  LiteralsInDblQuotes->setChecked(t.GetMinor(mdDoubleQuoteLiterals));
  QStringList weights;
  for (const std::string& line : WeightLines(t)) weights << ToQString(line);
  EditWeights->setPlainText(weights.join('\n'));
  (t.GetFlexibleTermination() ? FlexibleTerm : ConsistentTerm)->setChecked(true);
  SetNumber(StartColEdit, t.GetStartColumn());
  SetNumber(StopColEdit, t.GetEndColumn());
  // Must come after the boxes are set, because the enabled states are derived from them.
  UpdateEnabling();
}

// Disabling a control leaves its value alone, and Store reads it regardless: with Timestamp clear
// and the tolerance box checked, fcTimestamp is stored as false and fcTimeTolerance as true, so
// the tolerance choice is still there when Timestamp is checked again.
void TRulesProperties::UpdateEnabling() {
  UseTimeTolerance->setEnabled(CheckTimestamp->isChecked());
  UseBinaryCompare->setEnabled(CheckContents->isChecked());
  UseCRCCompare->setEnabled(false);
  const bool token = TokenComments->isChecked();
  CommentToken->setEnabled(token);
  QPalette palette = CommentToken->palette();
  palette.setColor(QPalette::Base, palette.color(token ? QPalette::Active : QPalette::Disabled,
                                                 token ? QPalette::Base : QPalette::Button));
  CommentToken->setPalette(palette);
}

// Changes the caller's objects in place and does not roll them back, so an exception from the file
// steps at the end leaves the new rules in force for this run.
void TRulesProperties::Store() {
  TFolderCompareRules& f = FolderRules;
  f.Set(fcTimestamp, CheckTimestamp->isChecked());
  f.Set(fcTimeTolerance, UseTimeTolerance->isChecked());
  f.Set(fcSize, CheckSize->isChecked());
  f.Set(fcIgnoreExtension, !CheckExtension->isChecked());
  f.Set(fcArchive, CheckArchive->isChecked());
  f.Set(fcSystem, CheckSystem->isChecked());
  f.Set(fcHidden, CheckHidden->isChecked());
  f.Set(fcReadonly, CheckReadonly->isChecked());
  f.Set(fcContents, CheckContents->isChecked());
  f.Set(fcTextContents, UseTextBasedQC->isChecked());

  TRulesObject& t = TextRules;
  t.SetSuppressRecursion(SuppressRecursion->isChecked());
  t.SetMinor(mdIgnoreMinor, IgnoreMinorDiff->isChecked());
  t.SetMinor(mdCase, IgnoreCase->isChecked());
  t.SetMinor(mdLeadingSpace, IgnoreLeadingWS->isChecked());
  t.SetMinor(mdTrailingSpace, IgnoreTrailingWS->isChecked());
  t.SetMinor(mdEmbeddedSpace, IgnoreEmbeddedWS->isChecked());
  t.SetMinor(mdSlashStarComments, SlashStarComments->isChecked());
  t.SetMinor(mdParenStarComments, ParenStarComments->isChecked());
  t.SetMinor(mdBraceComments, CurlyBraceComments->isChecked());
  t.SetMinor(mdTokenComments, TokenComments->isChecked());
  t.SetMinor(mdBangComments, FortranComments->isChecked());
  t.SetMinor(mdSingleQuoteLiterals, LiteralsInQuotes->isChecked());
  t.SetMinor(mdDoubleQuoteLiterals, LiteralsInDblQuotes->isChecked());
  t.SetFlexibleTermination(FlexibleTerm->isChecked());

  // The limits differ by meaning: the ending column may be 0, which its label gives as end of
  // line, while the starting column begins at 1. The initial match has the one small upper limit,
  // 50; the other numbers share 32767.
  t.SetTabStop(NumberOf(TabStopEdit, 0, 32767));
  t.SetInitialMatch(NumberOf(MinMatchEdit, 1, 50));
  t.SetSkewTolerance(NumberOf(ToleranceEdit, 1, 32767));
  t.SetStartColumn(NumberOf(StartColEdit, 1, 32767));
  t.SetEndColumn(NumberOf(StopColEdit, 0, 32767));
  t.CommentToken = FromQString(CommentToken->text());

  std::vector<std::string> lines;
  // split keeps empty parts, so a cleared editor yields one empty line rather than none, and a
  // text ending in a line break yields an empty last line: two entries, each followed by a break,
  // become three strings. SetWeightsFromLines receives them all.
  for (const QString& line : EditWeights->toPlainText().split('\n'))
    lines.push_back(FromQString(line));
  SetWeightsFromLines(t, lines);

  TSettingsFile ini(IniFileName);
  StoreRulesSet(ini, f, t);
}

// An unnamed set gets the default name before the dialog opens, because the title shows it, and
// keeps that name after Cancel; the rules themselves change only on OK. True means that OK was
// chosen, not that the settings file was written.
bool EditRules(TFolderCompareRules& folderRules, TRulesObject& textRules, QWidget* parent) {
  if (textRules.Name.empty()) textRules.Name = settings::DefaultRulesName;
  TRulesProperties dialog(settings::FileName, folderRules, textRules, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace duovex
