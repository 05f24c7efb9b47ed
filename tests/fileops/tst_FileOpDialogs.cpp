// The file operations' question dialogs, driven offscreen through their registered factories.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "fileops/FileOpDialogs.h"
#include "fileops/ui/QxLogo.h"
#include "platform/qt/DialogRegistry.h"
#include "support/WindowTest.h"

using namespace duovex;

namespace {

// Shows the dialog registered under the message's Dialog and runs act on it once it is open. A
// failed check inside act closes the dialog, so the test fails instead of hanging.
int Run(TMessage& message, const std::function<void(QDialog*)>& act) {
  // The factory blocks until the dialog closes, so the timer has to be queued first; it then fires
  // inside the dialog's own event loop.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) QFAIL("no dialog open");
    act(dialog);
    // The test macros return only from the function they stand in, so a check that fails in act
    // still brings control here. A dialog that act has already closed is no longer visible and
    // keeps its answer.
    if (dialog->isVisible()) dialog->reject();
  });
  TDialogFactory factory = FindDialog(message.Dialog);
  if (!factory) return -1;
  return factory(message, nullptr);
}

// The text must match exactly, ampersand included, so "&No" does not find "N&o to All". The result
// is null when no button has the text.
QPushButton* Button(QDialog* dialog, const QString& text) {
  for (auto* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// A missing label yields a text such as "<no Prompt>", so the comparison fails with a readable
// message instead of reading through a null pointer.
QString LabelText(QDialog* dialog, const char* name) {
  auto* label = dialog->findChild<QLabel*>(name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

// A missing button fails the test and returns from Click alone; the caller's remaining steps still
// run, and Run then rejects the dialog.
void Click(QDialog* dialog, const QString& text) {
  QPushButton* b = Button(dialog, text);
  QVERIFY2(b, qPrintable(text));
  b->click();
}

}  // namespace

// The dialog tests build a TMessage, pass it to Run with the steps to perform, and check the code
// returned. Where the user can enter something, they also check message.Input, through which the
// dialog hands the entry back.
class tst_FileOpDialogs : public QObject {
  Q_OBJECT

 private slots:
  void copyWarningShowsThePairWithNoFocused() {
    TMessage m = CopyWarningMessage("/right/a.txt", "12/21/26 11:40:00 pm", "/left/a.txt",
                                    "01/02/03 04:05:06 am");
    int answer = Run(m, [](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Confirm Copy Operation"));
      QCOMPARE(LabelText(d, "TargetLabel"), QString("/right/a.txt"));
      QCOMPARE(LabelText(d, "TargetFileDate"), QString("12/21/26 11:40:00 pm"));
      QCOMPARE(LabelText(d, "SourceLabel"), QString("/left/a.txt"));
      QCOMPARE(LabelText(d, "SourceFileDate"), QString("01/02/03 04:05:06 am"));
      QVERIFY(!d->findChild<QLabel*>("Icon")->pixmap().isNull());
      QCOMPARE(d->focusWidget(), Button(d, "&No"));
      QVERIFY(Button(d, "&No")->isDefault());
      // Return goes to the default button, so confirming without reading answers No and the target
      // is not overwritten.
      QTest::keyClick(d, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrNo));
  }

  // Each row names a dialog, a button text and the code expected. An empty button text stands for
  // pressing Escape, which in both of these dialogs answers mrCancel.
  void questionButtonsAnswerTheirCodes_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    const QString copy = "TCopyWarning", warn = "TDeleteWarning";
    QTest::newRow("copy yes") << copy << "&Yes" << int(mrYes);
    QTest::newRow("copy yes to all") << copy << "Yes to &All" << int(mrYesToAll);
    QTest::newRow("copy no to all") << copy << "N&o to All" << int(mrNoToAll);
    QTest::newRow("copy cancel") << copy << "Cancel" << int(mrCancel);
    QTest::newRow("copy escape") << copy << "" << int(mrCancel);
    QTest::newRow("warning yes") << warn << "&Yes" << int(mrYes);
    QTest::newRow("warning yes to all") << warn << "Yes to &All" << int(mrYesToAll);
    QTest::newRow("warning no") << warn << "&No" << int(mrNo);
    QTest::newRow("warning cancel") << warn << "Cancel" << int(mrCancel);
    QTest::newRow("warning escape") << warn << "" << int(mrCancel);
  }
  void questionButtonsAnswerTheirCodes() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(int, answer);
    // The message texts are arbitrary, since only the answer code is compared.
    TMessage m = dialog == "TCopyWarning" ? CopyWarningMessage("t", "d", "s", "d")
                                          : DeleteWarningMessage("Caption", "/p", "text");
    int got = Run(m, [button](QDialog* d) {
      if (button.isEmpty())
        QTest::keyClick(d, Qt::Key_Escape);
      else
        Click(d, button);
    });
    QCOMPARE(got, answer);
  }

  void deleteWarningShortensThePathInTheMiddle() {
    // The path is 224 characters long (11 + 40 * 5 + 13), so that it has to be shortened to fit
    // the label.
    QString longPath = "/home/user/" + QString("deep/").repeated(40) + "last-file.txt";
    TMessage m = DeleteWarningMessage("Confirm Delete Readonly", longPath.toStdString(),
                                      "is READONLY.\r\rDelete anyway?");
    Run(m, [longPath](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Confirm Delete Readonly"));
      // The message separates its lines with carriage returns; the label shows them as newlines.
      QCOMPARE(LabelText(d, "Msg"), QString("is READONLY.\n\nDelete anyway?"));
      auto* spec = d->findChild<QLabel*>("FileSpecLabel");
      QVERIFY(spec->text().startsWith("/home/"));
      QVERIFY(spec->text().endsWith("last-file.txt"));
      // U+2026 is the single ellipsis character, so three separate dots would not pass.
      QVERIFY(spec->text().contains(QChar(0x2026)));
      // The width is measured in the label's own font, and the shortened text must leave at least
      // two pixels free.
      QVERIFY(spec->fontMetrics().horizontalAdvance(spec->text()) <= spec->width() - 2);
      // The tooltip keeps the whole path, so the part cut from the label can still be read.
      QCOMPARE(spec->toolTip(), longPath);
      QCOMPARE(d->focusWidget(), Button(d, "&No"));
      Click(d, "&No");
    });
  }

  void deleteConfirmOpensOnTheOneSideWithItems() {
    // Only the left side has an item, and the dialog opens with that side already checked and Yes
    // enabled and focused.
    TMessage m = DeleteConfirmMessage(1, 0, 1);
    int answer = Run(m, [](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Confirm File Deletion"));
      QCOMPARE(LabelText(d, "Prompt"), QString("Are you sure you want to delete these 1 items?"));
      QCOMPARE(LabelText(d, "LeftItems"), QString("1 item(s)"));
      QCOMPARE(LabelText(d, "RightItems"), QString("0 item(s)"));
      QVERIFY(d->findChild<QCheckBox*>("DeleteLeft")->isChecked());
      QVERIFY(!d->findChild<QCheckBox*>("DeleteRight")->isChecked());
      QVERIFY(d->findChild<TQxLogo*>("DeleteLeftGlyph")->isVisible());
      QVERIFY(!d->findChild<TQxLogo*>("DeleteRightGlyph")->isVisible());
      QVERIFY(Button(d, "&Yes")->isEnabled());
      QCOMPARE(d->focusWidget(), Button(d, "&Yes"));
      QVERIFY(!d->findChild<QLabel*>("Icon")->pixmap().isNull());
      // Unlike in the copy warning, Return confirms here, because Yes has the focus.
      QTest::keyClick(d, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrYes));
    // Input carries the chosen side back to the caller; with only the left one checked it is "1".
    QCOMPARE(m.Input, std::string("1"));
  }

  void deleteConfirmPromptAndGlyphsFollowTheSides() {
    // With 2 items on the left and 3 on the right, neither side is checked at first, and Yes stays
    // disabled until one is. The prompt counts the checked sides only: 2 for the left, then 2 + 3
    // = 5 for both.
    TMessage m = DeleteConfirmMessage(2, 3, 0);
    int answer = Run(m, [](QDialog* d) {
      auto* left = d->findChild<QCheckBox*>("DeleteLeft");
      auto* leftPanel = d->findChild<QWidget*>("LeftPanel");
      auto* rightPanel = d->findChild<QWidget*>("RightPanel");
      auto* rightGlyph = d->findChild<TQxLogo*>("DeleteRightGlyph");
      QCOMPARE(LabelText(d, "Prompt"), QString("Select side to delete items from"));
      QVERIFY(!Button(d, "&Yes")->isEnabled());
      // A panel toggles its side on a plain left click only.
      QTest::mouseClick(leftPanel, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 50));
      QTest::mouseClick(leftPanel, Qt::RightButton, Qt::NoModifier, QPoint(5, 50));
      QVERIFY(!left->isChecked());
      QTest::mouseClick(leftPanel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 50));
      QVERIFY(left->isChecked());
      QCOMPARE(LabelText(d, "Prompt"), QString("Are you sure you want to delete these 2 items?"));
      QTest::mouseClick(rightPanel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 50));
      QVERIFY(rightGlyph->isVisible());
      QCOMPARE(LabelText(d, "Prompt"), QString("Are you sure you want to delete these 5 items?"));
      // A press on the glyph goes on to its panel: one toggle, not two.
      QTest::mouseClick(rightGlyph, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
      // The right side was on before this press, so one toggle turns it off; a second toggle would
      // have left the glyph visible.
      QVERIFY(!rightGlyph->isVisible());
      QVERIFY(!d->findChild<QCheckBox*>("DeleteRight")->isChecked());
      // The left side is the only one still checked, so clearing it disables Yes again.
      left->click();
      QVERIFY(!Button(d, "&Yes")->isEnabled());
      left->click();
      QVERIFY(Button(d, "&Yes")->isEnabled());
      Click(d, "&Yes");
    });
    QCOMPARE(answer, int(mrYes));
    // Only the final state counts: the right side was on for a while but is off when Yes is
    // clicked.
    QCOMPARE(m.Input, std::string("1"));
  }

  // Escape answers mrNo in this dialog, the same as its No button, and not mrCancel as in the copy
  // and delete warnings.
  void deleteConfirmNoAndEscapeAnswerNo() {
    for (bool escape : {false, true}) {
      TMessage m = DeleteConfirmMessage(1, 1, 0);
      int answer = Run(m, [escape](QDialog* d) {
        if (escape)
          QTest::keyClick(d, Qt::Key_Escape);
        else
          Click(d, "&No");
      });
      QCOMPARE(answer, int(mrNo));
    }
  }

  void glyphPaintsItsBottomLeftColourTransparent() {
    // A grey square with one white and one red pixel; the bottom-left pixel, (0, 3), is grey, so
    // grey becomes the transparent colour.
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(QColor(192, 192, 192));
    glyph.setPixel(1, 1, qRgb(255, 255, 255));
    glyph.setPixel(2, 2, qRgb(255, 0, 0));
    TQxLogo logo;
    QCOMPARE(logo.size(), QSize(100, 75));
    QVERIFY(logo.Translate3D());
    // Translation is on by default and would replace the white pixel, so it is switched off while
    // the glyph's own colours are checked.
    logo.SetTranslate3D(false);
    logo.SetGlyph(glyph);
    QImage painted = logo.Painted().toImage();
    QCOMPARE(qAlpha(painted.pixel(0, 3)), 0);
    // Setting the alpha bits on the painted pixel limits the comparison to its colour.
    QCOMPARE(painted.pixel(1, 1) | 0xFF000000u, qRgb(255, 255, 255));
    QCOMPARE(painted.pixel(2, 2) | 0xFF000000u, qRgb(255, 0, 0));
    // The same glyph is painted again without being set anew; its white now becomes the palette's
    // Light colour.
    logo.SetTranslate3D(true);
    painted = logo.Painted().toImage();
    QCOMPARE(painted.pixel(1, 1), logo.palette().color(QPalette::Light).rgb());
  }

  void renameProposesTheOldName() {
    TMessage m = RenameMessage("OLD.TXT");
    int answer = Run(m, [](QDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Rename File"));
      auto* oldName = d->findChild<QLineEdit*>("OldName");
      auto* newName = d->findChild<QLineEdit*>("NewName");
      QCOMPARE(oldName->text(), QString("OLD.TXT"));
      // The old name is there for reference only: it can be neither edited nor focused.
      QVERIFY(oldName->isReadOnly() && !oldName->isEnabled());
      QCOMPARE(newName->text(), QString("OLD.TXT"));
      QCOMPARE(d->focusWidget(), newName);
      newName->setText("new name.txt");
      // Return in the edit field accepts the dialog as OK does.
      QTest::keyClick(newName, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrOk));
    QCOMPARE(m.Input, std::string("new name.txt"));

    // Text typed before Cancel must not reach the message, so Input still holds the old name.
    TMessage cancelled = RenameMessage("OLD.TXT");
    answer = Run(cancelled, [](QDialog* d) {
      d->findChild<QLineEdit*>("NewName")->setText("other");
      Click(d, "Cancel");
    });
    QCOMPARE(answer, int(mrCancel));
    QCOMPARE(cancelled.Input, std::string("OLD.TXT"));
  }

  // A name that is not valid UTF-8 shows its bytes as Latin-1; confirmed unchanged, it keeps them.
  void latin1NamesShowDecodedAndKeepTheirBytes() {
    const QString cafe = QString::fromUtf8("café.txt");
    TMessage copy = CopyWarningMessage("/r/caf\xE9.txt", "d1", "/l/caf\xE9.txt", "d2");
    Run(copy, [&](QDialog* d) {
      QCOMPARE(LabelText(d, "TargetLabel"), "/r/" + cafe);
      QCOMPARE(LabelText(d, "SourceLabel"), "/l/" + cafe);
    });
    // Byte E9 alone is é in Latin-1 but is not valid UTF-8 here. Writing the shown text back as
    // UTF-8 would give the two bytes C3 A9 and so change the file's name even though the user
    // changed nothing.
    TMessage rename = RenameMessage("caf\xE9.txt");
    int answer = Run(rename, [&](QDialog* d) {
      QCOMPARE(d->findChild<QLineEdit*>("OldName")->text(), cafe);
      QCOMPARE(d->findChild<QLineEdit*>("NewName")->text(), cafe);
      Click(d, "OK");
    });
    QCOMPARE(answer, int(mrOk));
    QCOMPARE(rename.Input, std::string("caf\xE9.txt"));
  }
};

DUOVEX_QTEST_MAIN(tst_FileOpDialogs)
#include "tst_FileOpDialogs.moc"
