// File names that are not valid UTF-8 as the windows show them: each byte outside a valid
// sequence as its Latin-1 character (as the folder report writes it), never U+FFFD.
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>
#include <fstream>

#include "platform/qt/QtMessages.h"
#include "platform/qt/QtText.h"
#include "support/WindowTest.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/RowPainter.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

// A paint device that keeps the texts drawn on it.
class TTextRecorder : public QPaintDevice {
 public:
  explicit TTextRecorder(QSize size) : Size(size) {}
  QPaintEngine* paintEngine() const override { return &Engine; }
  // Qt may hand one drawn name to the engine in several runs, so they are joined with nothing
  // between them; a search for the whole name then still finds it.
  QString Drawn() const { return Engine.Texts.join(QString()); }  // runs split by script

 protected:
  // QPainter and QWidget::render ask these for size and resolution. The millimetres follow from
  // the 96 dpi given below: at 25.4 mm an inch, 800 pixels are 800 * 254 / 960 = 211 mm. The two
  // must agree if one is changed.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return Size.width();
      case PdmHeight:
        return Size.height();
      case PdmWidthMM:
        return Size.width() * 254 / 960;
      case PdmHeightMM:
        return Size.height() * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class TEngine : public QPaintEngine {
   public:
    // With all features claimed, QPainter hands text on as text instead of emulating what an
    // engine lacks.
    TEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    // The one override that keeps anything; shapes and pictures are dropped, so Drawn holds text
    // alone, in painting order.
    void drawTextItem(const QPointF&, const QTextItem& item) override { Texts << item.text(); }
    Type type() const override { return User; }
    QStringList Texts;
  };
  // paintEngine is const but must give out a pointer through which the painter changes the engine,
  // hence mutable.
  mutable TEngine Engine;
  QSize Size;
};

// U+FFFD is what Qt's own UTF-8 decoding puts in place of bytes it cannot read, so finding it
// means a name went through the plain conversion.
const QString Replacement(QChar(0xFFFD));

}  // namespace

class NameTextTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

 private slots:
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  void invalidBytesShowAsLatin1_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("latin-1") << QByteArray("caf\xE9.txt") << QString::fromUtf8("café.txt");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9.txt") << QString::fromUtf8("café.txt");
    // D0 BF is a valid pair and becomes one letter. The first E9 would open a three-byte sequence,
    // but "t" cannot continue it, and the last E9 has nothing after it, so both stand for
    // themselves.
    QTest::newRow("both") << QByteArray("\xD0\xBF/\xE9t\xE9") << QString::fromUtf8("п/été");
    // E2 announces three bytes and only one follows; each of the two left is shown as its own
    // character.
    QTest::newRow("cut sequence") << QByteArray("a\xE2\x82") << QString::fromUtf8("a\u00E2\u0082");
    // C0 AF would be "/" written in two bytes, which UTF-8 forbids, so it must not turn into a
    // slash.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QString::fromUtf8("\u00C0\u00AF");
    // These three bytes would decode to U+D800, half of a surrogate pair and no character in
    // UTF-8.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80")
                               << QString::fromUtf8("\u00ED\u00A0\u0080");
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("😀");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void invalidBytesShowAsLatin1() {
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(FileNameToQString(name.toStdString()), shown);
  }

  // The rows and the headers of the folder window; the folder itself is named in Latin-1.
  void folderWindowRowsAndHeaders() {
    SetUpHome();
    SetUpTrees({{"caf\xE9/", ""}, {"caf\xE9/n\xE9.txt", "x"}}, {{"r/", ""}});
    Open(Left->Path("caf\xE9"), Right->Path("r"));
    // The list keeps the raw bytes of the name; only what is drawn or put into a widget is
    // converted.
    QCOMPARE(Names(), std::vector<std::string>{"n\xE9.txt"});
    QVERIFY2(Form->Header[sdLeft]->toolTip().endsWith(QString::fromUtf8("/café/")),
             qPrintable(Form->Header[sdLeft]->toolTip()));
    QVERIFY(!Form->Header[sdLeft]->text().contains(Replacement));

    const QRect rect(0, 0, 800, 20);
    TTextRecorder recorder(rect.size());
    QPainter painter(&recorder);
    TRowStyle style;
    style.Font = Form->ListBox->font();
    // The row is painted straight onto the recorder with the list's font, so the check sees the
    // text drawn and needs no picture compared.
    DrawCompareRow(painter, rect, *List().Row(0), false, style, Form->Link);
    painter.end();
    QVERIFY2(recorder.Drawn().contains(QString::fromUtf8("né.txt")), qPrintable(recorder.Drawn()));
    QVERIFY(!recorder.Drawn().contains(Replacement));
  }

  // The viewer's header shows both file names, in a folder named in UTF-8.
  void viewerHeader() {
    test::ViewerFixture viewer;
    // The folder is valid UTF-8 and the file in it is not, so a single path needs both ways of
    // decoding.
    const std::string folder = viewer.Dir.path().toStdString() + "/\xD0\xBF";
    QVERIFY(mkdir(folder.c_str(), 0755) == 0);
    const std::string left = folder + "/caf\xE9.txt", right = folder + "/plain.txt";
    std::ofstream(left) << "one\n";
    std::ofstream(right) << "two\n";
    TViewerForm& form = viewer.Open(left, right);
    // Shows that the file was found under its raw bytes before its header is looked at.
    QVERIFY(form.Document.Side(sdLeft).Stream);
    TTextRecorder recorder(form.Header->size());
    form.Header->render(&recorder);
    QVERIFY2(recorder.Drawn().contains(QString::fromUtf8("/п/café.txt/")),
             qPrintable(recorder.Drawn()));
    QVERIFY(!recorder.Drawn().contains(Replacement));
    viewer.Form.reset();
    // rmdir removes an empty folder only, so both files go first.
    for (const std::string& path : {left, right}) unlink(path.c_str());  // QDir cannot name them
    rmdir(folder.c_str());
  }

  // A message naming a file keeps the rest of its text as UTF-8.
  void messageBoxNamingAFile() {
    TMessage message;
    message.Kind = mkError;
    // E9 is followed by "." and becomes a Latin-1 letter, while D0 BF before it stays a UTF-8
    // pair: one bad byte must not switch the whole message to Latin-1.
    message.Text = "Error loading /tmp/\xD0\xBF/caf\xE9.txt: No such file or directory";
    QMessageBox box;
    PrepareMessageBox(box, message);
    QCOMPARE(box.text(),
             QString::fromUtf8("Error loading /tmp/п/café.txt: No such file or directory"));
  }
};

DUOVEX_QTEST_MAIN(NameTextTest)
#include "tst_NameText.moc"
