#pragma once
// The small dialogs of the file viewer: TGoToLine, TClipboardDlg and the find dialog.
#include <QDialog>

#include "platform/Side.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace duovex {

// "Go To Line": a line number (digits only) and the side it is on.
class TGoToLine : public QDialog {
  Q_OBJECT

 public:
  explicit TGoToLine(QWidget* parent = nullptr);
  // The text read as a decimal number; 0 when it is not one.
  int LineNumber() const;
  TSide Side() const;

  QLineEdit* LineNumberEdit;
  QRadioButton* LeftSide;
  QRadioButton* RightSide;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Copy to Clipboard": which side's lines to copy. Choice 0 (Cancel) until a button is pressed.
class TClipboardDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TClipboardDlg(QWidget* parent = nullptr);
  int Choice = 0;
  QPushButton* JustLeftBtn;
  QPushButton* JustRightBtn;
  QPushButton* BothBtn;
};

// The find dialog: search down, with a match-case option.
class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFindDialog(QWidget* parent = nullptr);
  QLineEdit* FindEdit;
  QCheckBox* MatchCase;
  QPushButton* FindNextBtn;
};

}  // namespace duovex
