#include "ui/main/FindFilename.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/ui/HelpContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

TFindFilename::TFindFilename(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("FindFilename");
  setWindowTitle(TTr::tr("Find Filename"));
  SetHelpContext(this, 40301);
  setModal(false);
  setFixedSize(300, 70);
  auto* label = new QLabel(TTr::tr("Filename:"), this);
  // The label as wide as its text in the user's language; the edit box takes the rest.
  const int labelWidth = std::max(60, label->sizeHint().width());
  label->setGeometry(10, 12, labelWidth, 20);
  Edit = new QLineEdit(this);
  Edit->setObjectName("Edit");
  Edit->setGeometry(12 + labelWidth, 10, 278 - labelWidth, 22);
  Edit->setToolTip(TTr::tr("Part of a file name, or a mask such as *.cpp"));
  label->setBuddy(Edit);
  Status = new QLabel(this);
  Status->setObjectName("Status");
  FindNextBtn = new QPushButton(TTr::tr("&Find Next"), this);
  FindNextBtn->setObjectName("FindNextBtn");
  FindNextBtn->setDefault(true);
  FindNextBtn->setToolTip(
      TTr::tr("Search every folder, closed ones too, from the focused row on (F3)"));
  CloseBtn = new QPushButton(TTr::tr("Close"), this);
  CloseBtn->setObjectName("CloseBtn");
  // The buttons end at the right edge, as wide as their captions need; the status takes the rest.
  const int closeWidth = std::max(75, CloseBtn->sizeHint().width());
  const int findWidth = std::max(98, FindNextBtn->sizeHint().width());
  CloseBtn->setGeometry(290 - closeWidth, 40, closeWidth, 24);
  FindNextBtn->setGeometry(285 - closeWidth - findWidth, 40, findWidth, 24);
  Status->setGeometry(10, 42, 273 - closeWidth - findWidth, 20);
  CloseBtn->setAutoDefault(false);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::hide);
  // F3 here is the folder window's Find Again, whose shortcuts reach its tool windows.
  connect(FindNextBtn, &QPushButton::clicked, this, [this] {
    if (OnFindNext) OnFindNext();
  });
  connect(Edit, &QLineEdit::textChanged, this, [this](const QString& text) {
    SetStatus(QString());
    if (!text.isEmpty() && OnFind) OnFind(FromQString(text));
  });
}

void TFindFilename::ShowEmpty() {
  Edit->clear();
  SetStatus(QString());
  show();
  raise();
  activateWindow();
  Edit->setFocus();
}

std::string TFindFilename::Text() const {
  return FromQString(Edit->text());
}

void TFindFilename::SetStatus(const QString& text) {
  Status->setText(text);
}

}  // namespace duovex
