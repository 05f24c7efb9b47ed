#pragma once
// TCutOffForm: the "Set Cutoff Date, Time" dialog. OK reads the text as a date-time (empty: the
// earliest file time); a text that does not read keeps the dialog open with a beep.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace duovex {

class TCutOffForm : public QDialog {
  Q_OBJECT

 public:
  TCutOffForm(int32_t cutoff, bool disabled, QWidget* parent = nullptr);

  QLineEdit* Edit;
  QCheckBox* DisableCheck;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  // The values confirmed with OK.
  int32_t Cutoff;
  bool Disabled;

 public slots:
  void OkBtnClick();
};

}  // namespace duovex
