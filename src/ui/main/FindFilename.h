#pragma once
// TFindFilename: the small "Find Filename" window that stays on top without blocking the folder
// window; every change of its text asks the folder window to select the first matching file.
#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace duovex {

class TFindFilename : public QDialog {
  Q_OBJECT

 public:
  explicit TFindFilename(QWidget* parent = nullptr);

  // Empties and focuses the edit box, then shows the window.
  void ShowEmpty();

  QLineEdit* Edit;
  QPushButton* CloseBtn;
  std::function<void(const std::string&)> OnFind;
};

}  // namespace duovex
