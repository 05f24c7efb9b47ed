#pragma once
// "Path Not Found": names a base folder that does not exist and offers a replacement in an edit
// box. Shown by the session's base-folder check through the message service ("TPathWarning").
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace duovex {

class TPathLabel;

class TPathWarning : public QDialog {
  Q_OBJECT

 public:
  TPathWarning(const QString& missingFolder, const QString& proposed, QWidget* parent = nullptr);

  QLabel* Icon;
  TPathLabel* MissingFolder;
  QLineEdit* NewPath;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace duovex
