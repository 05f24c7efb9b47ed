#pragma once
// TFindFilename: the small "Find Filename" window that stays on top without blocking the folder
// window. Every change of its text asks the folder window to select the first shown file that
// matches; Find Next (Enter) searches the whole tree from the focused row on.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace duovex {

class TFindFilename : public QDialog {
  Q_OBJECT

 public:
  explicit TFindFilename(QWidget* parent = nullptr);

  // Empties and focuses the edit box, then shows the window.
  void ShowEmpty();
  // The text to search for.
  std::string Text() const;
  // Shows what the last search found: nothing ("") or "Not found".
  void SetStatus(const QString& text);

  QLineEdit* Edit;
  QLabel* Status;
  QPushButton* FindNextBtn;
  QPushButton* CloseBtn;
  std::function<void(const std::string&)> OnFind;
  std::function<void()> OnFindNext;
};

}  // namespace duovex
