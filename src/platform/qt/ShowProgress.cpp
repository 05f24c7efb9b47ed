/*
 * Shows what a long operation is working on and lets the user ask for it to stop. The button,
 * Escape and closing the window all lead to CancelBtnClick, which just sets the shared
 * CancelRequested flag; the window stays up until Hide is called.
 */
#include "platform/qt/ShowProgress.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/CancelRequested.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

TShowProgress::TShowProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("ShowProgress");
  setWindowTitle(TTr::tr("Doing..."));
  setFixedSize(282, 83);
  DisplayLabel = new QLabel(this);
  DisplayLabel->setObjectName("DisplayLabel");
  DisplayLabel->setAlignment(Qt::AlignCenter);
  DisplayLabel->setGeometry(4, 12, 274, 18);
  CancelBtn = new QPushButton(TTr::tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry((282 - 89) / 2, 44, 89, 27);
  // Push buttons in a dialog are auto-default, so Enter would otherwise press Cancel.
  CancelBtn->setAutoDefault(false);
  connect(CancelBtn, &QPushButton::clicked, this, &TShowProgress::CancelBtnClick);
}

void TShowProgress::SetCaption(const std::string& caption) {
  setWindowTitle(TranslateMessage(ToQString(caption)));
}

void TShowProgress::SetItem(const std::string& text) {
  QString full = FileNameToQString(text);  // the file being worked on
  DisplayLabel->setToolTip(full);
  DisplayLabel->setText(
      DisplayLabel->fontMetrics().elidedText(full, Qt::ElideMiddle, DisplayLabel->width() - 2));
}

void TShowProgress::Show() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // For an area of 1920 by 1040 at the origin the centres are (959, 519) and (140, 41), which
    // puts the window at (819, 478).
    move(area.center() - rect().center());
  }
  show();
  raise();
}

void TShowProgress::Hide() {
  hide();
}

void TShowProgress::CancelBtnClick() {
  CancelRequested = true;
}

// QDialog's own reject would hide the window while the operation still runs.
void TShowProgress::reject() {
  CancelBtnClick();
}

void TShowProgress::closeEvent(QCloseEvent* event) {
  CancelBtnClick();
  event->ignore();
}

}  // namespace duovex
