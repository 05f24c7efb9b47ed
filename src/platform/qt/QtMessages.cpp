/*
 * Puts a question to the user and turns the answer into a result code. Ask lets a dialog
 * registered under the message's dialog name answer; failing that, it builds a QMessageBox, runs
 * it modally and reads the code back. PrepareMessageBox stores each button's answer code on the
 * button as a property, and AnswerOfBox reads that property from the clicked button, so both must
 * work on the same box, the second after it has closed.
 */
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/DialogRegistry.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

namespace {

// Text is only marked for translation here and is looked up when a box is built. The order of the
// rows also decides the default button: the first one wanted.
struct TButtonText {
  TMsgButton Button;
  const char* Text;
  QMessageBox::ButtonRole Role;
};

// In the order the buttons stand in the box.
const TButtonText Buttons[] = {
    {mbYes, QT_TRANSLATE_NOOP("Duovex", "&Yes"), QMessageBox::YesRole},
    {mbYesToAll, QT_TRANSLATE_NOOP("Duovex", "Yes to &All"), QMessageBox::YesRole},
    {mbNo, QT_TRANSLATE_NOOP("Duovex", "&No"), QMessageBox::NoRole},
    {mbNoToAll, QT_TRANSLATE_NOOP("Duovex", "N&o to All"), QMessageBox::NoRole},
    {mbOK, QT_TRANSLATE_NOOP("Duovex", "OK"), QMessageBox::AcceptRole},
    {mbCancel, QT_TRANSLATE_NOOP("Duovex", "Cancel"), QMessageBox::RejectRole},
    {mbAbort, QT_TRANSLATE_NOOP("Duovex", "&Abort"), QMessageBox::RejectRole},
    {mbRetry, QT_TRANSLATE_NOOP("Duovex", "&Retry"), QMessageBox::AcceptRole},
    {mbIgnore, QT_TRANSLATE_NOOP("Duovex", "&Ignore"), QMessageBox::AcceptRole},
    {mbAll, QT_TRANSLATE_NOOP("Duovex", "&All"), QMessageBox::AcceptRole},
};

QMessageBox::Icon IconOf(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return QMessageBox::Warning;
    case mkError:
      return QMessageBox::Critical;
    case mkInformation:
      return QMessageBox::Information;
    case mkConfirmation:
      return QMessageBox::Question;
    case mkCustom:
      break;
  }
  return QMessageBox::NoIcon;
}

const char* AnswerProperty = "duovexAnswer";

}  // namespace

// The text comes back untranslated, so the caller passes it through TTr::tr; mkCustom gets the
// program's name.
const char* MessageCaption(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return QT_TRANSLATE_NOOP("Duovex", "Warning");
    case mkError:
      return QT_TRANSLATE_NOOP("Duovex", "Error");
    case mkInformation:
      return QT_TRANSLATE_NOOP("Duovex", "Information");
    case mkConfirmation:
      return QT_TRANSLATE_NOOP("Duovex", "Confirm");
    case mkCustom:
      break;
  }
  return QT_TRANSLATE_NOOP("Duovex", "Duovex");
}

void PrepareMessageBox(QMessageBox& box, const TMessage& message) {
  box.setIcon(IconOf(message.Kind));
  box.setWindowTitle(message.Caption.empty()
                         ? TTr::tr(MessageCaption(message.Kind))
                         : TranslateMessage(FileNameToQString(message.Caption)));
  // Qt would otherwise guess the format, and a file name that looks like rich text could be drawn
  // as such.
  box.setTextFormat(Qt::PlainText);
  QString text = FileNameToQString(message.Text);  // messages name files
  // The pair goes first: replacing lone CRs before it would turn one CR LF into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(TranslateMessage(text));
  unsigned wanted = message.Buttons ? message.Buttons : unsigned(mbOK);
  QPushButton* first = nullptr;
  QPushButton* escape = nullptr;
  for (const TButtonText& b : Buttons) {
    if (!(wanted & b.Button)) continue;
    QPushButton* button = box.addButton(TTr::tr(b.Text), b.Role);
    button->setProperty(AnswerProperty, AnswerOfButton(b.Button));
    if (!first) first = button;
    // Cancel takes the Escape key over the others; No and OK take it only while it is free. With
    // Yes, No and Cancel, No is chosen first and then replaced; with No and OK, No stays.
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

int TQtMessages::Ask(TMessage& message) {
  QWidget* parent = QApplication::activeWindow();
  // A name with no registered dialog falls through to the plain message box.
  if (!message.Dialog.empty())
    if (TDialogFactory factory = FindDialog(message.Dialog)) return factory(message, parent);
  QMessageBox box(parent);
  PrepareMessageBox(box, message);
  box.exec();
  return AnswerOfBox(box);
}

}  // namespace duovex
