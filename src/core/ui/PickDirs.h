#pragma once
// "Session Settings": pick a saved session or edit one (base folders, filters, rules). The dialog
// works on its own copy of a session and hands it to the current session only on OK; every Save,
// Save As, New, Use Untitled and Delete writes the session list at once.
#include <vector>

#include "core/Session.h"
#include "ui/common/HelpDialog.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace duovex {

class TFolderList;
class TPathEdit;

class TPickDirs : public THelpDialog {
  Q_OBJECT

 public:
  explicit TPickDirs(QWidget* parent = nullptr);

  // Fills the controls from the working session (storing it as "<untitled>" when its name is
  // not among the saved ones).
  void ShowSession();
  // Copies the controls into the working session.
  void ApplyControls();
  // Enables the buttons by the modified state.
  void UpdateButtons();

  const TSession& WorkingSession() const { return Working; }
  bool Modified() const { return IsModified; }

  QComboBox* SessionChoices;
  QPushButton* NewBtn;
  QPushButton* DeleteBtn;
  TFolderList* DirectoryListBox1;
  TPathEdit* Path1;  // the folder typed or pasted; Enter shows it in the tree
  TFolderList* DirectoryListBox2;
  TPathEdit* Path2;
  QPlainTextEdit* Filters;
  QPushButton* AllFilesBtn;
  QPushButton* ExcludesBtn;  // its menu adds the common folder excludes to the filters
  QComboBox* RulesPick;
  QPushButton* SaveBtn;
  QPushButton* SaveAsBtn;
  QPushButton* UseUntitledBtn;
  QPushButton* DiscardBtn;
  QCheckBox* StartupCheck;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  void FillSessionChoices();
  void ControlChanged();
  void FolderShown(int side);
  void SessionChoicesClick(int index);
  void NewBtnClick();
  void DeleteBtnClick();
  void AllFilesBtnClick();
  void AddExclude(const QString& folder);
  void SaveBtnClick();
  void SaveAsBtnClick();
  void DiscardBtnClick();
  void UseUntitledBtnClick();
  void OkBtnClick();

  TSession Working;
  bool Loading = false;
  bool IsModified = false;
  bool Shown = false;
};

// The folders the Exclude menu offers to leave out, as folder masks ("node_modules/").
const std::vector<const char*>& CommonExcludes();

// Shows the Session Settings dialog modally; true when it closed with OK, the current session
// then being replaced and the session list written.
bool ShowSessionSettings(QWidget* parent);

}  // namespace duovex
