/*
 * Builds the two buttons as children of the dialog and hands them back through the reference
 * parameters. The returned row has no parent, so the caller must add it to a layout.
 */
#include "ui/common/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt/Tr.h"

namespace duovex {

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         std::function<void()> onOk) {
  ok = new QPushButton(TTr::tr("OK"), dialog);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  cancel = new QPushButton(TTr::tr("Cancel"), dialog);
  cancel->setObjectName("CancelBtn");
  // A given onOk replaces accept, so it must close the dialog itself.
  if (!onOk) onOk = [dialog] { dialog->accept(); };
  QObject::connect(ok, &QPushButton::clicked, dialog, onOk);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace duovex
