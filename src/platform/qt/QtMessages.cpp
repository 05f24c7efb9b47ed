#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/DialogRegistry.h"
#include "platform/qt/QtText.h"

namespace duovex {

namespace {

struct ButtonText {
  MsgButton Button;
  const char* Text;
  QMessageBox::ButtonRole Role;
};

// In the order the buttons stand in the box.
const ButtonText Buttons[] = {
    {mbYes, "&Yes", QMessageBox::YesRole},
    {mbYesToAll, "Yes to &All", QMessageBox::YesRole},
    {mbNo, "&No", QMessageBox::NoRole},
    {mbNoToAll, "N&o to All", QMessageBox::NoRole},
    {mbOK, "OK", QMessageBox::AcceptRole},
    {mbCancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, "&Abort", QMessageBox::RejectRole},
    {mbRetry, "&Retry", QMessageBox::AcceptRole},
    {mbIgnore, "&Ignore", QMessageBox::AcceptRole},
    {mbAll, "&All", QMessageBox::AcceptRole},
};

QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Error:
      return QMessageBox::Critical;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Confirmation:
      return QMessageBox::Question;
    case MsgKind::Custom:
      break;
  }
  return QMessageBox::NoIcon;
}

const char* AnswerProperty = "duovexAnswer";

}  // namespace

const char* MessageCaption(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return "Warning";
    case MsgKind::Error:
      return "Error";
    case MsgKind::Information:
      return "Information";
    case MsgKind::Confirmation:
      return "Confirm";
    case MsgKind::Custom:
      break;
  }
  return "Duovex";
}

void PrepareMessageBox(QMessageBox& box, const Message& message) {
  box.setIcon(IconOf(message.Kind));
  box.setWindowTitle(message.Caption.empty() ? QString(MessageCaption(message.Kind))
                                             : ToQString(message.Caption));
  box.setTextFormat(Qt::PlainText);
  QString text = ToQString(message.Text);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(text);
  unsigned wanted = message.Buttons ? message.Buttons : unsigned(mbOK);
  QPushButton* first = nullptr;
  QPushButton* escape = nullptr;
  for (const ButtonText& b : Buttons) {
    if (!(wanted & b.Button)) continue;
    QPushButton* button = box.addButton(QString::fromUtf8(b.Text), b.Role);
    button->setProperty(AnswerProperty, AnswerOfButton(b.Button));
    if (!first) first = button;
    if (b.Button == mbCancel || (b.Button == mbNo && !escape) || (b.Button == mbOK && !escape))
      escape = button;
  }
  box.setDefaultButton(first);
  if (escape) box.setEscapeButton(escape);
}

int AnswerOfBox(const QMessageBox& box) {
  QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return mrCancel;
  return clicked->property(AnswerProperty).toInt();
}

int QtMessages::Ask(Message& message) {
  QWidget* parent = QApplication::activeWindow();
  if (!message.Dialog.empty())
    if (DialogFactory factory = FindDialog(message.Dialog)) return factory(message, parent);
  QMessageBox box(parent);
  PrepareMessageBox(box, message);
  box.exec();
  return AnswerOfBox(box);
}

}  // namespace duovex
