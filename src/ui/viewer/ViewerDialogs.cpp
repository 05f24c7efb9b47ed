/*
 * Builds three small dialogs entirely in code, wires their buttons to QDialog's accept and reject,
 * and leaves the answers on the dialog object for the caller to read once it has closed. The
 * go-to-line answer is worked out on demand from the edit and the radio buttons, the clipboard
 * answer is stored by the button pressed, and the find answer stays in its public widgets. Input
 * is restricted while the user types, by an event filter in the first dialog and by disabling the
 * default button in the last.
 */
#include "ui/viewer/ViewerDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/Tr.h"

namespace duovex {

TGoToLine::TGoToLine(QWidget* parent) : QDialog(parent) {
  setObjectName("GoToLine");
  setWindowTitle(TTr::tr("Go To Line"));
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(TTr::tr("Line #:"), this);
  LineNumberEdit = new QLineEdit(this);
  LineNumberEdit->setObjectName("LineNumberEdit");
  label->setBuddy(LineNumberEdit);
  // Key presses go to the focused edit, not to the dialog, so the dialog has to filter them there.
  LineNumberEdit->installEventFilter(this);
  LeftSide = new QRadioButton(TTr::tr("At &Left"), this);
  LeftSide->setObjectName("LeftSide");
  LeftSide->setChecked(true);
  RightSide = new QRadioButton(TTr::tr("At &Right"), this);
  RightSide->setObjectName("RightSide");
  auto* ok = new QPushButton(TTr::tr("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(TTr::tr("Cancel"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(label, 0, 0);
  layout->addWidget(LineNumberEdit, 0, 1);
  layout->addWidget(LeftSide, 1, 0);
  layout->addWidget(RightSide, 1, 1);
  layout->addWidget(ok, 2, 0);
  layout->addWidget(cancel, 2, 1);
}

bool TGoToLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LineNumberEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // isDigit also accepts the digits of other scripts, which toInt in LineNumber would not read,
    // hence the limit to ASCII.
    const bool digit = text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128;
    // Arrows, Home and lone modifiers carry no text and pass through isEmpty; Backspace, Enter,
    // Escape and Tab carry a control character and so are named.
    const bool control = key->key() == Qt::Key_Backspace || text.isEmpty() ||
                         key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab;
    if (!digit && !control) {
      QApplication::beep();
      // True ends the event here, so the edit never sees the character.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int TGoToLine::LineNumber() const {
  bool ok = false;
  // Text can also arrive without a key press, so the conversion is still checked: "42" gives 42,
  // while an empty edit or a number too large for int gives 0.
  int value = LineNumberEdit->text().toInt(&ok, 10);
  return ok ? value : 0;
}

TSide TGoToLine::Side() const {
  // Radio buttons under one parent exclude each other and the left one starts checked, so testing
  // one is enough.
  return RightSide->isChecked() ? sdRight : sdLeft;
}

TClipboardDlg::TClipboardDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ClipboardDlg");
  setWindowTitle(TTr::tr("Copy to Clipboard"));
  auto* layout = new QVBoxLayout(this);
  JustLeftBtn = new QPushButton(TTr::tr("Just &Left Side"), this);
  JustLeftBtn->setObjectName("JustLeftBtn");
  JustRightBtn = new QPushButton(TTr::tr("Just &Right Side"), this);
  JustRightBtn->setObjectName("JustRightBtn");
  BothBtn = new QPushButton(TTr::tr("&Both Sides (w/Tab)"), this);
  BothBtn->setObjectName("BothBtn");
  auto* cancel = new QPushButton(TTr::tr("Cancel"), this);
  for (QPushButton* b : {JustLeftBtn, JustRightBtn, BothBtn, cancel}) layout->addWidget(b);
  // Choice is set before accept, so it is already in place when the dialog's result reaches the
  // caller. The slots below copy this lambda because it is a local that ends with the constructor.
  auto choose = [this](int choice) {
    Choice = choice;
    accept();
  };
  connect(JustLeftBtn, &QPushButton::clicked, this, [choose] { choose(1); });
  connect(JustRightBtn, &QPushButton::clicked, this, [choose] { choose(2); });
  connect(BothBtn, &QPushButton::clicked, this, [choose] { choose(3); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("FindDialog");
  setWindowTitle(TTr::tr("Find"));
  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(TTr::tr("Fi&nd what:"), this);
  FindEdit = new QLineEdit(this);
  FindEdit->setObjectName("FindEdit");
  label->setBuddy(FindEdit);
  MatchCase = new QCheckBox(TTr::tr("Match &case"), this);
  MatchCase->setObjectName("MatchCase");
  FindNextBtn = new QPushButton(TTr::tr("&Find Next"), this);
  FindNextBtn->setObjectName("FindNextBtn");
  FindNextBtn->setDefault(true);
  auto* cancel = new QPushButton(TTr::tr("Cancel"), this);
  connect(FindNextBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FindEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { FindNextBtn->setEnabled(!text.isEmpty()); });
  // textChanged does not fire for an edit that starts empty, so the first state is set by hand.
  // While the default button is disabled, Enter does not accept the dialog either.
  FindNextBtn->setEnabled(false);
  layout->addWidget(label, 0, 0);
  layout->addWidget(FindEdit, 0, 1);
  layout->addWidget(FindNextBtn, 0, 2);
  layout->addWidget(MatchCase, 1, 0, 1, 2);
  layout->addWidget(cancel, 1, 2);
}

}  // namespace duovex
