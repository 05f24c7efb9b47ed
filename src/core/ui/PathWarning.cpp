/*
 * Builds the dialog that reports a missing folder and lets the user edit a replacement, and
 * registers it for the message service. The registered function fills the dialog from a TMessage,
 * runs it modally and answers mrOk or mrCancel. Input is rewritten only when the user accepts a
 * text other than the proposed one.
 */
#include "core/ui/PathWarning.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "fileops/ui/AnswerDialog.h"
#include "platform/qt/DialogRegistry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/WindowBindings.h"
#include "ui/common/DialogButtons.h"

namespace duovex {

TPathWarning::TPathWarning(const QString& missingFolder, const QString& proposed, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
  setObjectName("TPathWarning");
  setWindowTitle(TTr::tr("Path Not Found"));

  Icon = new QLabel(this);
  Icon->setObjectName("Icon");
  QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
  int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  Icon->setPixmap(icon.pixmap(size, size));
  Icon->setAlignment(Qt::AlignTop);

  MissingFolder = new TPathLabel(this);
  MissingFolder->setObjectName("MissingFolder");
  MissingFolder->SetPath(missingFolder);
  auto* notAvailable = new QLabel(TTr::tr("Folder not available."), this);
  auto* insteadLabel = new QLabel(TTr::tr("Instead, use:"), this);
  NewPath = new QLineEdit(proposed, this);
  NewPath->setObjectName("NewPath");
  insteadLabel->setBuddy(NewPath);

  auto* texts = new QVBoxLayout;
  texts->addWidget(MissingFolder);
  texts->addWidget(notAvailable);
  texts->addSpacing(8);
  texts->addWidget(insteadLabel);
  texts->addWidget(NewPath);
  auto* top = new QHBoxLayout;
  top->addWidget(Icon);
  top->addSpacing(8);
  top->addLayout(texts, 1);
  // OkBtn and CancelBtn get their buttons here; showEvent needs OkBtn.
  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(388, 163);
}

// The focus starts on OK and not in the edit box, so the proposed folder can be accepted straight
// away.
void TPathWarning::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OkBtn->setFocus();
}

// TMessage::Fields[0] (else Text) names the missing folder; Input brings the proposed folder and
// takes back the confirmed text.
void RegisterPathWarning() {
  RegisterDialog("TPathWarning", [](TMessage& message, QWidget* parent) {
    // This refers into message and is read only while the dialog is built. The proposed text below
    // is a separate copy, because it is compared with the edit box after the dialog has closed.
    const std::string& missing = message.Fields.empty() ? message.Text : message.Fields[0];
    const QString proposed = FileNameToQString(message.Input);
    TPathWarning dialog(FileNameToQString(missing), proposed, parent);
    // Cancelling, or closing the window, leaves message.Input as it came.
    if (dialog.exec() != QDialog::Accepted) return int(mrCancel);
    // An unchanged path keeps its bytes (a name that is not valid UTF-8 is shown decoded).
    if (dialog.NewPath->text() != proposed)
      message.Input = QFile::encodeName(dialog.NewPath->text()).toStdString();
    return int(mrOk);
  });
}

}  // namespace duovex
