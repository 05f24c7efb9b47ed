/*
 * Lets the user pick, edit and store sessions, each with two folders, filters and compare rules.
 * ShowSession copies Working to the controls, ApplyControls copies them back, and CurrentSession
 * changes only in OkBtnClick. Loading is raised while code fills the controls, so that
 * ControlChanged marks edits and not the filling. While IsModified is set, UpdateButtons locks the
 * session choice, OK and Cancel until the edits are saved, used as untitled or discarded.
 */
#include "core/ui/PickDirs.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/SettingsKeys.h"
#include "core/ui/FolderList.h"
#include "core/ui/HelpContext.h"
#include "core/ui/PathEdit.h"
#include "fileops/ui/AnswerDialog.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/WindowSettings.h"

namespace duovex {

namespace {

QPushButton* NewButton(QWidget* parent, const QString& text, const char* name, int help,
                       const QString& hint = QString()) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would then
  // take Enter. UpdateButtons alone decides the default button.
  button->setAutoDefault(false);
  // Zero means no context of its own, as for OK and Cancel; F1 there uses the nearest parent that
  // has one.
  if (help) SetHelpContext(button, help);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

// A settings write the system refuses is shown, and the dialog stays as it is.
template <typename... Args>
std::function<void(Args...)> Guarded(TPickDirs* dialog, void (TPickDirs::*handler)(Args...)) {
  // Args follow the handler's signature: SessionChoicesClick gives a function taking the int that
  // activated sends, while the button handlers give one without arguments, so the bool of clicked
  // is dropped. The catch has to be here because exceptions must not travel through Qt's signal
  // delivery.
  return [dialog, handler](Args... args) {
    try {
      (dialog->*handler)(args...);
    } catch (const EDuovexError& e) {
      MessageDlg(e.what(), mkError, mbOK);
    }
  };
}

// Works on its own copy and keeps the length: "a=b" becomes "a-b".
std::string ReplaceEquals(std::string name) {
  for (char& c : name)
    if (c == '=') c = '-';
  return name;
}

}  // namespace

TPickDirs::TPickDirs(QWidget* parent) : THelpDialog(parent) {
  setObjectName("TPickDirs");
  setWindowTitle(TTr::tr("Session Settings"));
  SetHelpContext(this, 3);

  SessionChoices = new QComboBox(this);
  SessionChoices->setObjectName("SessionChoices");
  SetHelpContext(SessionChoices, 10101);
  auto* sessionLabel = new QLabel(TTr::tr("Session:"), this);
  sessionLabel->setBuddy(SessionChoices);
  NewBtn =
      NewButton(this, TTr::tr("&New"), "NewBtn", 10102, TTr::tr("Start new, untitled session"));
  DeleteBtn = NewButton(this, TTr::tr("&Delete"), "DeleteBtn", 10103);

  // Each side: the folder as a path to type or paste, and the tree to pick it in.
  auto folderBox = [this](const QString& title, const char* suffix, int help, TFolderList*& list,
                          TPathEdit*& path) {
    // list and path are references to the dialog's members, so building a box also sets
    // DirectoryListBox1 and Path1, or the pair for the right side.
    auto* box = new QGroupBox(title, this);
    SetHelpContext(box, help);
    path = new TPathEdit(box);
    path->setObjectName(QString("Path") + suffix);
    list = new TFolderList(box);
    list->setObjectName(QString("DirectoryListBox") + suffix);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(path);
    layout->addWidget(list, 1);
    return box;
  };
  QGroupBox* leftBox = folderBox(TTr::tr("Left folder"), "1", 10104, DirectoryListBox1, Path1);
  QGroupBox* rightBox = folderBox(TTr::tr("Right folder"), "2", 10105, DirectoryListBox2, Path2);

  Filters = new QPlainTextEdit(this);
  Filters->setObjectName("Filters");
  Filters->setLineWrapMode(QPlainTextEdit::NoWrap);
  Filters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab leaves the box instead of putting a tab character into a filter.
  Filters->setTabChangesFocus(true);
  // The height follows the font: a line spacing of 16 gives 16 * 4 + 12 = 76 pixels.
  Filters->setFixedHeight(Filters->fontMetrics().lineSpacing() * 4 + 12);
  SetHelpContext(Filters, 10109);
  auto* filtersLabel = new QLabel(TTr::tr("Filters:"), this);
  filtersLabel->setBuddy(Filters);
  AllFilesBtn = NewButton(this, "*.*", "AllFilesBtn", 10110);
  ExcludesBtn = NewButton(this, TTr::tr("E&xclude"), "ExcludesBtn", 10109,
                          TTr::tr("Leave out folders that source trees often hold"));
  auto* excludes = new QMenu(ExcludesBtn);
  excludes->setObjectName("ExcludesMenu");
  // Each entry shows the very line it adds, such as "-build/". The captured pointer stays valid
  // because it points to a string literal.
  for (const char* folder : CommonExcludes())
    excludes->addAction(QString("-") + folder, this, [this, folder] { AddExclude(folder); });
  excludes->addSeparator();
  // AddExclude skips lines that are already there, so this adds only the missing ones.
  excludes->addAction(TTr::tr("All of these"), this, [this] {
    for (const char* folder : CommonExcludes()) AddExclude(folder);
  });
  ExcludesBtn->setMenu(excludes);

  RulesPick = new QComboBox(this);
  RulesPick->setObjectName("RulesPick");
  RulesPick->setToolTip(TTr::tr("File compare rules"));
  SetHelpContext(RulesPick, 10111);
  auto* rulesLabel = new QLabel(TTr::tr("&Rules:"), this);
  rulesLabel->setBuddy(RulesPick);

  SaveBtn = NewButton(this, TTr::tr("&Save"), "SaveBtn", 10115, TTr::tr("Save these settings"));
  SaveAsBtn = NewButton(this, TTr::tr("Save &As..."), "SaveAsBtn", 10116);
  UseUntitledBtn = NewButton(this, TTr::tr("&Use Untitled"), "UseUntitledBtn", 10117,
                             TTr::tr("Use these settings without saving"));
  // Two buttons read "Cancel": this one drops the pending edits and keeps the dialog open,
  // CancelBtn closes it. UpdateButtons enables only one of them at a time.
  DiscardBtn =
      NewButton(this, TTr::tr("Cancel"), "DiscardBtn", 10118, TTr::tr("Cancel changes to session"));

  StartupCheck = new QCheckBox(TTr::tr("Show this dialog on startup"), this);
  StartupCheck->setObjectName("StartupCheck");
  OkBtn = NewButton(this, TTr::tr("OK"), "OkBtn", 0);
  CancelBtn = NewButton(this, TTr::tr("Cancel"), "CancelBtn", 0);

  auto* sessionRow = new QHBoxLayout;
  sessionRow->addWidget(sessionLabel);
  sessionRow->addWidget(SessionChoices, 1);
  sessionRow->addSpacing(8);
  sessionRow->addWidget(NewBtn);
  sessionRow->addWidget(DeleteBtn);

  auto* folders = new QHBoxLayout;
  folders->addWidget(leftBox, 1);
  folders->addWidget(rightBox, 1);

  auto* criteria = new QGridLayout;
  criteria->addWidget(filtersLabel, 0, 0, Qt::AlignTop);
  criteria->addWidget(Filters, 0, 1);
  auto* filterButtons = new QVBoxLayout;
  filterButtons->addWidget(AllFilesBtn);
  filterButtons->addWidget(ExcludesBtn);
  filterButtons->addStretch();
  criteria->addLayout(filterButtons, 0, 2);
  criteria->addWidget(rulesLabel, 1, 0);
  criteria->addWidget(RulesPick, 1, 1, 1, 2);
  criteria->setColumnStretch(1, 1);
  auto* editButtons = new QGridLayout;
  editButtons->addWidget(SaveBtn, 0, 0);
  editButtons->addWidget(SaveAsBtn, 0, 1);
  editButtons->addWidget(UseUntitledBtn, 1, 0);
  editButtons->addWidget(DiscardBtn, 1, 1);
  auto* editBox = new QVBoxLayout;
  editBox->addLayout(editButtons);
  editBox->addStretch();
  auto* lower = new QHBoxLayout;
  lower->addLayout(criteria, 1);
  lower->addSpacing(12);
  lower->addLayout(editBox);

  auto* dialogRow = new QHBoxLayout;
  dialogRow->addWidget(StartupCheck);
  dialogRow->addStretch();
  dialogRow->addWidget(OkBtn);
  dialogRow->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sessionRow);
  layout->addLayout(folders, 1);
  layout->addLayout(lower);
  layout->addLayout(dialogRow);
  resize(511, 398);

  // activated is sent only for the user's choice, so the setCurrentIndex calls in the handlers do
  // not load a session again.
  connect(SessionChoices, &QComboBox::activated, this,
          Guarded(this, &TPickDirs::SessionChoicesClick));
  connect(NewBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::NewBtnClick));
  connect(DeleteBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::DeleteBtnClick));
  connect(AllFilesBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::AllFilesBtnClick));
  connect(SaveBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::SaveBtnClick));
  connect(SaveAsBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::SaveAsBtnClick));
  connect(DiscardBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::DiscardBtnClick));
  connect(UseUntitledBtn, &QPushButton::clicked, this,
          Guarded(this, &TPickDirs::UseUntitledBtnClick));
  connect(OkBtn, &QPushButton::clicked, this, Guarded(this, &TPickDirs::OkBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // setPlainText sends textChanged too, which is how AllFilesBtnClick and AddExclude mark the
  // session as modified without touching the flag themselves.
  connect(Filters, &QPlainTextEdit::textChanged, this, &TPickDirs::ControlChanged);
  // Unlike activated, this signal also comes when code changes the index, so filling RulesPick has
  // to happen with Loading raised.
  connect(RulesPick, &QComboBox::currentIndexChanged, this, &TPickDirs::ControlChanged);
  for (int side : {1, 2}) {
    TFolderList* list = side == 1 ? DirectoryListBox1 : DirectoryListBox2;
    TPathEdit* path = side == 1 ? Path1 : Path2;
    // FolderChanged is sent for a picked folder, never by SetFolder, so showing a session does not
    // pass through here.
    connect(list, &TFolderList::FolderChanged, this, [this, side] {
      FolderShown(side);
      ControlChanged();
    });
    // Enter goes round through the tree: PickFolder shows the folder and sends FolderChanged,
    // which writes the path back into the edit and marks the session as modified. The round ends
    // there, because ShowFolder's setText sends no textEdited.
    connect(path, &TPathEdit::Applied, list,
            [list, path] { list->PickFolder(path->TypedFolder()); });
    // Typing counts as an edit at once, before Enter; ApplyControls picks up a path that was never
    // applied.
    connect(path, &QLineEdit::textEdited, this, &TPickDirs::ControlChanged);
  }
}

void TPickDirs::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event can come again, for example after the window was minimized; filling the controls
  // then would drop the user's edits.
  if (Shown) return;
  Shown = true;
  try {
    FormShow();
  } catch (const EDuovexError& e) {
    // FormShow may have stopped before ShowSession lowered the flag, and ControlChanged would then
    // ignore every later edit.
    Loading = false;
    MessageDlg(e.what(), mkError, mbOK);
  }
  // Centred over the owner once filled (filling changes the size), also at the first start,
  // when the owner has only just been placed.
  if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
    // The rectangle takes the dialog's size, and only its centre is moved to the owner's.
    QRect bounds(QPoint(), size());
    bounds.moveCenter(owner->frameGeometry().center());
    move(ClampToScreen(bounds, owner->screen()).topLeft());
  }
}

void TPickDirs::keyPressEvent(QKeyEvent* event) {
  // Escape is the dialog's Cancel, which is not available while edits are pending.
  if (event->key() == Qt::Key_Escape && !CancelBtn->isEnabled()) return;
  THelpDialog::keyPressEvent(event);
}

void TPickDirs::FormShow() {
  // Stays raised until ShowSession lowers it at its end, since clearing and filling RulesPick
  // sends currentIndexChanged.
  Loading = true;
  TSettingsFile settings;
  StartupCheck->setChecked(settings.ReadBool(settings::DirectoryWindow, settings::AutoPickKey,
                                             settings::AutoPickDefault));
  RulesPick->clear();
  // The rows must keep the order of RulesList, because ShowSession and ApplyControls use the row
  // number as an index into it. They are filled before ShowSession, which selects one of them.
  for (int i = 0; i < RulesList.Count(); ++i) RulesPick->addItem(ToQString(RulesList.Name(i)));
  FillSessionChoices();
  // The session in use comes first, then the first one in the list, and an untitled one only when
  // both are lacking.
  if (!CurrentSession.Name.empty())
    Working.Assign(CurrentSession);
  else if (!SessionList.Empty())
    Working.LoadFromList(0);
  else
    Working.ResetToUntitled();
  ShowSession();
  UpdateButtons();
  SessionChoices->setFocus();
}

// The names have to come in the order of SessionList, because the combo box index is used as a
// list index. Refilling puts the box on its first entry, so the callers set the index again
// afterwards.
void TPickDirs::FillSessionChoices() {
  TStringList names;
  FillSessionNames(names);
  bool wasLoading = Loading;
  Loading = true;
  SessionChoices->clear();
  for (const std::string& name : names.Lines) SessionChoices->addItem(ToQString(name));
  // Put back and not lowered: FormShow and ShowSession call this with the flag raised and still
  // have controls to fill.
  Loading = wasLoading;
}

void TPickDirs::ShowSession() {
  Loading = true;
  int index = SessionList.ExactIndexOfName(Working.Name);
  // The combo box can only show sessions that are in the list, so one that is missing there is
  // stored as untitled first. This is the case when FormShow finds an empty list.
  if (index < 0) {
    Working.Name = settings::UntitledName;
    index = Working.SaveToList();
    FillSessionChoices();
  }
  SessionChoices->setCurrentIndex(index);
  DirectoryListBox1->SetFolder(Working.LeftBaseFolder);
  DirectoryListBox2->SetFolder(Working.RightBaseFolder);
  // SetFolder sends no FolderChanged, so the path edits are brought in line by hand.
  FolderShown(1);
  FolderShown(2);
  QStringList filters;
  for (const std::string& filter : Working.Filters.Lines) filters << ToQString(filter);
  Filters->setPlainText(filters.join('\n'));
  for (int i = 0; i < RulesList.Count(); ++i)
    if (RulesList.Name(i) == Working.TextRules.Name) {
      RulesPick->setCurrentIndex(i);
      break;
    }
  // Showing Working again is also how edits are dropped: DiscardBtnClick does just this and then
  // updates the buttons.
  IsModified = false;
  Loading = false;
}

// Makes Working match the controls but stores nothing; the callers set the name and call
// SaveToList themselves.
void TPickDirs::ApplyControls() {
  // A path typed but not yet applied with Enter is taken as it is.
  for (auto [list, path] :
       {std::pair(DirectoryListBox1, Path1), std::pair(DirectoryListBox2, Path2)})
    if (path->TypedFolder() != list->Folder()) list->SetFolder(path->TypedFolder());
  Working.SetLeftFolder(DirectoryListBox1->Folder());
  Working.SetRightFolder(DirectoryListBox2->Folder());
  // Blank lines are no filters; a list left without any means every file, as a reload gives.
  Working.Filters.Clear();
  // trimmed() serves only the test for blank lines. The lines "*.cpp", "" and "*.h" give two
  // filters, each stored as typed.
  for (const QString& line : Filters->toPlainText().split('\n'))
    if (!line.trimmed().isEmpty()) Working.Filters.Add(FromQString(line));
  if (Working.Filters.Empty()) Working.Filters.Add("*.*");
  // With no rules name picked (the session's set is gone) the session keeps its own name.
  if (RulesPick->currentIndex() >= 0) {
    // The row gives the name and the name gives the stored value; folder and text rules are both
    // loaded from that one string.
    const std::string rules = RulesList.Name(RulesPick->currentIndex());
    Working.TextRules.Name = rules;
    Working.FolderRules.LoadFromString(RulesList.Value(rules));
    Working.TextRules.LoadFromString(RulesList.Value(rules));
  }
  // The buttons still show the old state here, so each caller has to run UpdateButtons afterwards.
  IsModified = false;
}

void TPickDirs::UpdateButtons() {
  const bool untitled = Working.Name == settings::UntitledName;
  for (QWidget* w : {static_cast<QWidget*>(SessionChoices), static_cast<QWidget*>(NewBtn),
                     static_cast<QWidget*>(DeleteBtn), static_cast<QWidget*>(OkBtn),
                     static_cast<QWidget*>(CancelBtn)})
    w->setEnabled(!IsModified);
  // An untitled session has no name to save under, so its edits go through Save As or Use
  // Untitled. With a named session all three are open while edits are pending.
  SaveBtn->setEnabled(IsModified && !untitled);
  UseUntitledBtn->setEnabled(IsModified);
  DiscardBtn->setEnabled(IsModified);
  // Enter in the dialog thus presses OK when nothing is pending and Use Untitled otherwise.
  OkBtn->setDefault(!IsModified);
  UseUntitledBtn->setDefault(IsModified);
}

void TPickDirs::ControlChanged() {
  if (Loading) return;
  IsModified = true;
  UpdateButtons();
}

void TPickDirs::FolderShown(int side) {
  TFolderList* list = side == 1 ? DirectoryListBox1 : DirectoryListBox2;
  (side == 1 ? Path1 : Path2)->ShowFolder(list->Folder());
}

void TPickDirs::SessionChoicesClick(int index) {
  if (index < 0 || index >= SessionList.Count()) return;
  // The combo box is disabled while edits are pending, so loading another session loses none.
  Working.LoadFromList(index);
  ShowSession();
  UpdateButtons();
}

void TPickDirs::NewBtnClick() {
  // Only the name changes: the untitled session starts with the folders, filters and rules shown
  // just before, so the controls need no refill.
  Working.Name = settings::UntitledName;
  int index = Working.SaveToList();
  FillSessionChoices();
  SessionChoices->setCurrentIndex(index);
  UpdateButtons();
  DirectoryListBox1->setFocus();
}

void TPickDirs::DeleteBtnClick() {
  const std::string name = FromQString(SessionChoices->currentText());
  int index = SessionList.ExactIndexOfName(name);
  if (index < 0) return;
  if (MessageDlg("Delete the \"" + name + "\" session?", mkConfirmation, mbYes | mbNo) != mrYes)
    return;
  SessionList.Delete(index);
  // The list is never left empty, so LoadFromList(0) below has an entry to load.
  if (SessionList.Empty()) SessionList.Add(settings::DefaultSessionLine);
  SaveSessionList();
  FillSessionChoices();
  SessionChoices->setCurrentIndex(0);
  Working.LoadFromList(0);
  ShowSession();
  UpdateButtons();
}

void TPickDirs::AllFilesBtnClick() {
  // Replaces the whole text, excluded folders included.
  Filters->setPlainText("*.*");
  RulesPick->setFocus();
  UpdateButtons();
}

const std::vector<const char*>& CommonExcludes() {
  // The names come without the leading "-", which the menu and AddExclude put in front. The list
  // is built on the first call and shared by all later ones.
  static const std::vector<const char*> folders = {".git/", "node_modules/", "build/",
                                                   "__pycache__/", "target/"};
  return folders;
}

void TPickDirs::AddExclude(const QString& folder) {
  const QString line = "-" + folder;
  QStringList lines = Filters->toPlainText().split('\n');
  // Whole lines are compared, so a folder chosen twice is added once. Blank lines at the end are
  // then cut: "*.*" followed by an empty line becomes "*.*" and "-build/".
  if (lines.contains(line)) return;
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  lines << line;
  Filters->setPlainText(lines.join('\n'));
}

void TPickDirs::SaveBtnClick() {
  // Put back after ApplyControls, so that the session goes to SaveToList under the name it had
  // before. The combo box already lists that name and needs no refill.
  const std::string name = Working.Name;
  ApplyControls();
  Working.Name = name;
  Working.SaveToList();
  UpdateButtons();
}

void TPickDirs::SaveAsBtnClick() {
  TMessage m;
  m.Dialog = "TSaveSession";
  m.Caption = "Save Session";
  m.Buttons = mbOK | mbCancel;
  m.HelpContext = 41001;
  TStringList names;
  FillSessionNames(names);
  // The dialog gets the names of the existing sessions.
  m.Fields = names.Lines;
  if (AskUser(m) != mrOk) return;
  // A session is stored as a key: "=" cannot be part of its name, and an empty key is no name.
  const std::string name = ReplaceEquals(m.Input);
  if (name.empty()) return;
  // Comes only after a usable name is given; until then Working is untouched and the edits stay
  // pending.
  ApplyControls();
  Working.Name = name;
  // The list index returned here also selects the row, once the box has been refilled with the new
  // name.
  int index = Working.SaveToList();
  FillSessionChoices();
  SessionChoices->setCurrentIndex(index);
  UpdateButtons();
}

void TPickDirs::DiscardBtnClick() {
  ShowSession();
  UpdateButtons();
}

void TPickDirs::UseUntitledBtnClick() {
  ApplyControls();
  Working.Name = settings::UntitledName;
  int index = Working.SaveToList();
  FillSessionChoices();
  SessionChoices->setCurrentIndex(index);
  UpdateButtons();
  // Called directly, so an error in it reaches the guard around this handler. If the folder check
  // is cancelled, the dialog stays open on the untitled session with no edits pending.
  OkBtnClick();
}

void TPickDirs::OkBtnClick() {
  // Cancelling the check keeps the dialog open and leaves CurrentSession as it was.
  if (Working.CheckBaseFolders() == crCancelled) return;
  CurrentSession.Assign(Working);
  // The move comes before the save, so that the order it makes is the one stored.
  CurrentSession.MoveToTop();
  SaveSessionList();
  // The check box writes the start-up option it shows, so that it does what it says.
  TSettingsFile settings;
  if (StartupCheck->isChecked() != settings.ReadBool(settings::DirectoryWindow,
                                                     settings::AutoPickKey,
                                                     settings::AutoPickDefault))
    settings.WriteBool(settings::DirectoryWindow, settings::AutoPickKey, StartupCheck->isChecked());
  // A settings error thrown above skips this, so the dialog stays open behind the message that
  // Guarded shows.
  accept();
}

bool ShowSessionSettings(QWidget* parent) {
  // The controls are filled by the first show event, which comes inside exec.
  TPickDirs dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace duovex
