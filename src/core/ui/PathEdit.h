#pragma once
// TPathEdit: a folder path typed or pasted beside a folder tree. It offers the names of the
// folders that complete the text, and Enter applies it without pressing the dialog's default
// button.
#include <QLineEdit>
#include <QStringList>
#include <string>

class QCompleter;
class QStringListModel;

namespace duovex {

class TPathEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TPathEdit(QWidget* parent = nullptr);

  // Shows the folder, telling nothing.
  void ShowFolder(const std::string& folder);
  // The folder the text names: the shown folder's own bytes while the text is as shown; else
  // the text with "~" at its start standing for the home folder and without trailing "/".
  std::string TypedFolder() const;
  // The folders that complete text: the subfolders of the folder its last "/" ends whose names
  // start with what follows it (hidden ones only when that starts with "."), as text starts.
  static QStringList Completions(const QString& text);

 signals:
  // Enter was pressed.
  void Applied();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateCompletions(const QString& text);

  std::string Shown;
  QString ShownText;
  QString ListedFolder;  // the folder part the completions were listed for
  QStringListModel* Model;
  QCompleter* Completer;
};

}  // namespace duovex
