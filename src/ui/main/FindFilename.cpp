#include "ui/main/FindFilename.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
  label->setGeometry(10, 12, 60, 20);
  Edit = new QLineEdit(this);
  Edit->setObjectName("Edit");
  Edit->setGeometry(72, 10, 218, 22);
  Edit->setToolTip(TTr::tr("Part of a file name, or a mask such as *.cpp"));
  label->setBuddy(Edit);
  Status = new QLabel(this);
  Status->setObjectName("Status");
  Status->setGeometry(10, 42, 100, 20);
  FindNextBtn = new QPushButton(TTr::tr("&Find Next"), this);
  FindNextBtn->setObjectName("FindNextBtn");
  FindNextBtn->setGeometry(112, 40, 98, 24);
  FindNextBtn->setDefault(true);
  FindNextBtn->setToolTip(
      TTr::tr("Search every folder, closed ones too, from the focused row on (F3)"));
  CloseBtn = new QPushButton(TTr::tr("Close"), this);
  CloseBtn->setObjectName("CloseBtn");
  CloseBtn->setGeometry(215, 40, 75, 24);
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
