/*
 * Asks for a name in an editable list and returns it through the message it was asked with. The
 * registered handler turns the message's fields into the offered names and runs the dialog
 * modally. The name isn't checked here, so an empty or already used one reaches the caller as
 * typed.
 */
#include "core/ui/SaveSession.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ui/HelpContext.h"
#include "platform/qt/DialogRegistry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/WindowBindings.h"
#include "ui/common/DialogButtons.h"

namespace duovex {

TSaveSession::TSaveSession(const QStringList& names, const QString& text, QWidget* parent)
    : THelpDialog(parent) {
  setObjectName("TSaveSession");
  setWindowTitle(TTr::tr("Save Session"));
  auto* label = new QLabel(TTr::tr("Save current settings as:"), this);
  SessionName = new QComboBox(this);
  SessionName->setObjectName("SessionName");
  SessionName->setEditable(true);
  // Enter in the edit field must not add the typed text to the offered names.
  SessionName->setInsertPolicy(QComboBox::NoInsert);
  SessionName->addItems(names);
  // Set after addItems, which selects the first name in an empty box and would overwrite this
  // text.
  SessionName->setEditText(text);
  SetHelpContext(this, 41001);
  label->setBuddy(SessionName);

  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(SessionName);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(317, 96);
  SessionName->setFocus();
}

QString TSaveSession::Text() const {
  return SessionName->currentText();
}

void RegisterSaveSession() {
  RegisterDialog("TSaveSession", [](TMessage& message, QWidget* parent) {
    QStringList names;
    for (const std::string& name : message.Fields) names << ToQString(name);
    TSaveSession dialog(names, ToQString(message.Input), parent);
    // On cancel, Input still holds the caller's text.
    if (dialog.exec() != QDialog::Accepted) return int(mrCancel);
    message.Input = FromQString(dialog.Text());
    return int(mrOk);
  });
}

}  // namespace duovex
