/*
 * Checks how a TMessage turns into a QMessageBox and how a clicked button turns back into an
 * answer code. PrepareMessageBox fills a box the test owns, so icon, caption, text and escape
 * button can be read without a modal loop, and AnswerOfBox reads the result after a click. The
 * last test takes the other path: Ask passes a message with a Dialog name to the factory
 * registered under that name.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "platform/qt/DialogRegistry.h"
#include "platform/qt/QtMessages.h"
#include "support/WindowTest.h"

using namespace duovex;

class QtMessagesTest : public QObject {
  Q_OBJECT

  static QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons()) texts << b->text();
    // Sorting frees the comparison from the order in which the box returns its buttons. "&" sorts
    // before letters, so "&Yes" stands ahead of "Cancel" in the expected list.
    texts.sort();
    return texts;
  }

 private slots:
  void kindsHaveTheirIconAndCaption_data() {
    // Both enums travel as int, which the data table already knows as a type; the kind is cast
    // back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::newRow("warning") << int(mkWarning) << int(QMessageBox::Warning) << "Warning";
    QTest::newRow("error") << int(mkError) << int(QMessageBox::Critical) << "Error";
    QTest::newRow("information") << int(mkInformation) << int(QMessageBox::Information)
                                 << "Information";
    QTest::newRow("confirmation") << int(mkConfirmation) << int(QMessageBox::Question) << "Confirm";
    QTest::newRow("custom") << int(mkCustom) << int(QMessageBox::NoIcon) << "Duovex";
  }
  void kindsHaveTheirIconAndCaption() {
    QFETCH(int, kind);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    TMessage m;
    m.Kind = static_cast<TMsgKind>(kind);
    // The text carries two traps: each \r must come out as \n, and <b> must stay visible as
    // characters, which needs the plain text format checked below.
    m.Text = "Can't open /a <b>\r\rFile skipped.";
    QMessageBox box;
    PrepareMessageBox(box, m);
    QCOMPARE(int(box.icon()), icon);
    QCOMPARE(box.windowTitle(), caption);
    QCOMPARE(box.text(), QString("Can't open /a <b>\n\nFile skipped."));
    QCOMPARE(box.textFormat(), Qt::PlainText);
  }

  void everyButtonAnswersItsCode() {
    TMessage m;
    m.Buttons = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll | mbNoToAll |
                mbYesToAll;
    QMessageBox probe;
    PrepareMessageBox(probe, m);
    QCOMPARE(ButtonTexts(probe), QStringList({"&Abort", "&All", "&Ignore", "&No", "&Retry", "&Yes",
                                              "Cancel", "N&o to All", "OK", "Yes to &All"}));
    const std::pair<QString, int> answers[] = {{"&Yes", mrYes},
                                               {"&No", mrNo},
                                               {"OK", mrOk},
                                               {"Cancel", mrCancel},
                                               {"&Abort", mrAbort},
                                               {"&Retry", mrRetry},
                                               {"&Ignore", mrIgnore},
                                               {"&All", mrAll},
                                               {"N&o to All", mrNoToAll},
                                               {"Yes to &All", mrYesToAll}};
    for (const auto& [text, code] : answers) {
      // A fresh box for each row keeps the click of the previous row from counting as this one's
      // answer.
      QMessageBox box;
      PrepareMessageBox(box, m);
      box.show();
      for (QAbstractButton* b : box.buttons())
        if (b->text() == text) b->click();
      QCOMPARE(AnswerOfBox(box), code);
    }
  }

  void escapeGivesCancelOrNo() {
    TMessage m;
    m.Buttons = mbYes | mbNo | mbCancel;
    QMessageBox box;
    PrepareMessageBox(box, m);
    QCOMPARE(box.escapeButton()->text(), QString("Cancel"));
    QCOMPARE(box.defaultButton()->text(), QString("&Yes"));
    // Without a Cancel button the escape role falls to No; with both present, as above, Cancel
    // wins.
    m.Buttons = mbYes | mbNo;
    QMessageBox yesNo;
    PrepareMessageBox(yesNo, m);
    QCOMPARE(yesNo.escapeButton()->text(), QString("&No"));
  }

  void namedDialogsGoToTheirFactory() {
    // The factory gets the message by reference, so the text it writes to Input reaches the caller
    // of Ask along with the returned code.
    RegisterDialog("TTestDialog", [](TMessage& message, QWidget*) {
      message.Input = "answered";
      return int(mrYesToAll);
    });
    TMessage m;
    m.Dialog = "TTestDialog";
    TQtMessages service;
    QCOMPARE(service.Ask(m), int(mrYesToAll));
    QCOMPARE(m.Input, std::string("answered"));
  }
};

DUOVEX_QTEST_MAIN(QtMessagesTest)
#include "tst_QtMessages.moc"
