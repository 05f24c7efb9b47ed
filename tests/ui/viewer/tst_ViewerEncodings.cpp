// The file viewer on files in other encodings than UTF-8: both sides readable, each side's
// encoding in the status bar, reopening a side in a chosen encoding, and saves in the side's own
// encoding.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "ViewerTestSupport.h"
#include "support/WindowTest.h"
#include "text/TextEncoding.h"
#include "ui/viewer/ViewerControls.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// Re-encodes UTF-8 text as the named encoding, with a byte order mark when bom is true. The value
// left in bad is not looked at, so pass only text that the encoding can hold.
QByteArray In(const char* name, const QByteArray& utf8, bool bom) {
  std::string bytes;
  int bad = 0;
  EncodeText(utf8.toStdString(), TTextEncoding{name, bom}, bytes, bad);
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

const QByteArray kText = "one\r\nzwei \xc3\xa4\r\n\xe4\xb8\xad\xe6\x96\x87\r\nfour\r\n";

}  // namespace

class ViewerEncodingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ViewerFixture> f;

 private slots:
  void init() { f = std::make_unique<ViewerFixture>(); }
  // Ends the viewer and resets the platform before the next case sets its own hooks.
  void cleanup() { f.reset(); }

  void aUtf16FileMatchesItsUtf8Copy() {
    TViewerForm& form =
        f->Open(f->Write("u8.txt", kText), f->Write("u16.txt", In("UTF-16LE", kText, true)));
    QCOMPARE(form.Summary->text(), QString("Files match"));
    QCOMPARE(form.Encoding1->text(), QString("UTF-8"));
    QCOMPARE(form.Encoding2->text(), QString("UTF-16LE BOM"));
    QVERIFY(form.Encoding2->isVisible());
    QVERIFY(form.Encoding2->width() >=
            QFontMetrics(form.Encoding2->font()).horizontalAdvance(form.Encoding2->text()));
    // Rows count from 0, so this is the third line. It comes back as UTF-8 and without its line
    // end, although the file holds UTF-16.
    QCOMPARE(QByteArray::fromStdString(std::string(form.Document.LineSource().RightText(2))),
             QByteArray("\xe4\xb8\xad\xe6\x96\x87"));
  }

  void aLineCopiedIntoUtf16IsSavedAsUtf16() {
    const QByteArray left = QByteArray(kText).replace("four", "vier \xe2\x82\xac");
    const QByteArray right = In("UTF-16BE", kText, true);
    const std::string rightPath = f->Write("u16.txt", right);
    TViewerForm& form = f->Open(f->Write("u8.txt", left), rightPath);
    f->Select({f->ItemOfLine(sdLeft, 4)});
    form.Actions.CopyRightAct->trigger();
    // The answer has to be queued before Save, which asks while it runs.
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    const QByteArray saved = f->Read(rightPath);
    // Comparing whole files checks the byte order mark, the byte order and the CRLF ends together.
    QCOMPARE(saved, In("UTF-16BE", QByteArray(kText).replace("four", "vier \xe2\x82\xac"), true));
    // "four" is encoded without a mark because it is looked up inside the text; with one, it would
    // not be found there.
    QVERIFY(saved.startsWith(right.left(right.indexOf(In("UTF-16BE", "four", false)))));
    QCOMPARE(form.Summary->text(), QString("Files match"));  // reloaded as UTF-16 again
    QCOMPARE(form.Encoding2->text(), QString("UTF-16BE BOM"));
  }

  void aCharacterTheTargetLacksStopsTheSave() {
    // The byte E9 followed by a line feed is not valid UTF-8, so this side cannot pass as UTF-8.
    const QByteArray right = "one\nzwei caf\xe9\nthree\n";  // ISO-8859-1
    const std::string rightPath = f->Write("latin1.txt", right);
    TViewerForm& form = f->Open(f->Write("u8.txt", "one\nzwei \xe4\xb8\xad\nthree\n"), rightPath);
    QVERIFY(form.Encoding2->text() != "UTF-8");
    f->Select({f->ItemOfLine(sdLeft, 2)});
    form.Actions.CopyRightAct->trigger();
    f->Script.Answer(mrYes);  // "Save changes to ...?"
    // Answers the message that names the line, the second prompt of the same Save.
    f->Script.Answer(mrOk);
    form.Saving.Save(false);
    QVERIFY2(f->Script.LastText().find("Line 2 of " + rightPath) != std::string::npos,
             f->Script.LastText().c_str());
    // The refused save leaves the file byte for byte as it was.
    QCOMPARE(f->Read(rightPath), right);
    QVERIFY(form.Document.Side(sdRight).Modified);  // the edit is still there to change
  }

  void reopeningASideInAnotherEncoding() {
    TViewerForm& form = f->Open(f->Write("a.txt", kText), f->Write("b.txt", kText));
    QString asked;
    std::string answer = "latin1";
    // Stands in for the encoding prompt. It captures answer by reference, so assigning to answer
    // further down changes what the next call returns.
    form.AskEncoding = [&](const QString& title, const std::string& current) {
      asked = title + " / " + QString::fromStdString(current);
      return answer;
    };
    // The command reopens the current side, so the side is chosen first.
    form.Layout.SetCurrentSide(sdRight);
    form.Actions.ReopenEncodingAct->trigger();
    QCOMPARE(asked, QString("Reopen with Encoding - Right Side / UTF-8"));
    QCOMPARE(form.Encoding2->text(), QString("ISO-8859-1"));
    QCOMPARE(form.Summary->text(), QString("1 section(s) different"));  // the ä and 中文 lines
    answer = "no-such-encoding";
    form.Actions.ReopenEncodingAct->trigger();
    QCOMPARE(f->Script.LastText(), std::string("Unknown encoding: no-such-encoding"));
    // A name that is not known leaves the side in the encoding it had.
    QCOMPARE(form.Encoding2->text(), QString("ISO-8859-1"));
    // A new file on the side is detected afresh.
    form.Commands.OpenFile(sdRight, f->Write("c.txt", kText));
    QCOMPARE(form.Encoding2->text(), QString("UTF-8"));
  }
};

DUOVEX_QTEST_MAIN(ViewerEncodingsTest)
#include "tst_ViewerEncodings.moc"
