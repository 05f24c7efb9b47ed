/*
 * Builds the about dialog in its constructor: a grid with the icon on the left, three lines of
 * text beside it and a centred OK button below, which closes the dialog through accept.
 */
#include "ui/main/AboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/StartUp.h"
#include "platform/qt/Tr.h"
#include "ui/common/ProgramIcon.h"

namespace duovex {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle(TTr::tr("About %1").arg(ApplicationTitle));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 12);
  grid->setHorizontalSpacing(16);
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIconPixmap(32));
  // The icon spans the three text rows and is held at the top, so it lines up with the name.
  grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
  auto* name = new QLabel(ApplicationTitle, this);
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  name->setFont(bold);
  grid->addWidget(name, 0, 1);
  grid->addWidget(new QLabel(TTr::tr("Version %1").arg(DUOVEX_VERSION), this), 1, 1);
  grid->addWidget(
      new QLabel(TTr::tr("Compares two folder trees and two text files side by side."), this), 2,
      1);
  auto* ok = new QPushButton(TTr::tr("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(ok, 3, 0, 1, 2, Qt::AlignHCenter);
  // Comes last, because the size hint depends on all that the grid holds by then.
  setFixedSize(sizeHint());
}

}  // namespace duovex
