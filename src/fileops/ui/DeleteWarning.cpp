#include "fileops/ui/DeleteWarning.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/DialogRegistry.h"

namespace duovex {

TDeleteWarning::TDeleteWarning(QWidget* parent) : TAnswerDialog(parent, mrCancel) {
  setObjectName("TDeleteWarning");
  FileSpecLabel = new TPathLabel(this);
  FileSpecLabel->setObjectName("FileSpecLabel");
  Msg = new QLabel(this);
  Msg->setObjectName("Msg");
  Msg->setWordWrap(true);
  auto* texts = new QVBoxLayout;
  texts->addWidget(FileSpecLabel);
  texts->addWidget(Msg);
  auto* top = new QHBoxLayout;
  top->addWidget(IconLabel(QStyle::SP_MessageBoxWarning));
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  AddButton(buttons, "&Yes", mrYes);
  AddButton(buttons, "Yes to &All", mrYesToAll);
  NoButton = AddButton(buttons, "&No", mrNo);
  AddButton(buttons, "Cancel", mrCancel);
  NoButton->setDefault(true);
  NoButton->setFocus();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  setMinimumWidth(360);
}

void TDeleteWarning::Load(const Message& message) {
  setWindowTitle(DisplayText(message.Caption));
  FileSpecLabel->SetPath(message.Fields.empty() ? QString() : DisplayText(message.Fields[0]));
  Msg->setText(DisplayText(message.Text));
}

namespace {
const DialogRegistration Registration("TDeleteWarning", [](Message& message, QWidget* parent) {
  TDeleteWarning dialog(parent);
  dialog.Load(message);
  return dialog.exec();
});
}  // namespace

}  // namespace duovex
