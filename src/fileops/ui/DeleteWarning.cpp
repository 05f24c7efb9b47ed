#include "fileops/ui/DeleteWarning.h"

#include <QVBoxLayout>

#include "platform/qt/DialogRegistry.h"
#include "platform/qt/MessageTranslation.h"
#include "ui/WindowBindings.h"

namespace duovex {

// Escape and closing the window answer Cancel, not No.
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
  // Without "No to All", matching the buttons DeleteWarningMessage lists.
  NoButton = LayOutWarning(texts, false);
  setMinimumWidth(360);
}

void TDeleteWarning::Load(const TMessage& message) {
  setWindowTitle(TranslateMessage(DisplayText(message.Caption)));
  FileSpecLabel->SetPath(message.Fields.empty() ? QString() : DisplayText(message.Fields[0]));
  Msg->setText(TranslateMessage(DisplayText(message.Text)));
}

void RegisterDeleteWarning() {
  RegisterDialog("TDeleteWarning", [](TMessage& message, QWidget* parent) {
    TDeleteWarning dialog(parent);
    dialog.Load(message);
    return dialog.exec();
  });
}

}  // namespace duovex
