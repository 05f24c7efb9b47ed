#pragma once
// A dialog whose F1 shows the help topic of the focused control.
#include <QDialog>

namespace duovex {

class THelpDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace duovex
