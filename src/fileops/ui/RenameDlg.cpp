#include "fileops/ui/RenameDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "fileops/FileOpDialogs.h"
#include "platform/qt/DialogRegistry.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/Tr.h"
#include "ui/WindowBindings.h"

namespace duovex {

TRenameDlg::TRenameDlg(QWidget* parent) : TAnswerDialog(parent, mrCancel) {
  setObjectName("TRenameDlg");
  setWindowTitle(TranslateMessage(RenameCaption));
  OldName = new QLineEdit(this);
  OldName->setObjectName("OldName");
  OldName->setReadOnly(true);
  OldName->setEnabled(false);
  NewName = new QLineEdit(this);
  NewName->setObjectName("NewName");
  auto* form = new QFormLayout;
  form->addRow(TTr::tr("Old name:"), OldName);
  form->addRow(TTr::tr("New name:"), NewName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddButton(buttons, TTr::tr("OK"), mrOk);
  ok->setDefault(true);
  AddButton(buttons, TTr::tr("Cancel"), mrCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  setMinimumWidth(320);
}

void TRenameDlg::Load(const TMessage& message) {
  OldName->setText(DisplayText(message.Input));
}

void TRenameDlg::showEvent(QShowEvent* event) {
  TAnswerDialog::showEvent(event);
  // Runs at each show, so text put into NewName before exec is replaced.
  NewName->setText(OldName->text());
  NewName->setFocus();
}

// Cancel, or OK with the name unedited, leaves Input as it came in. The comparison is between the
// two boxes' texts, not with Input, because both hold the decoded form.
void RegisterRenameDlg() {
  RegisterDialog("TRenameDlg", [](TMessage& message, QWidget* parent) {
    TRenameDlg dialog(parent);
    dialog.Load(message);
    int answer = dialog.exec();
    // An unchanged name keeps its bytes (a name that is not valid UTF-8 is shown decoded).
    if (answer == mrOk && dialog.NewName->text() != dialog.OldName->text())
      message.Input = dialog.NewName->text().toStdString();
    return answer;
  });
}

}  // namespace duovex
