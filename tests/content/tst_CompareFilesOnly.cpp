#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/StartUp.h"
#include "content/ui/CompareFilesOnly.h"
#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/WindowTest.h"

using namespace duovex;

// Qt Test calls init before and cleanup after each test function, and once per row for a
// data-driven one. The temporary folder lives as long as the object, so later tests overwrite
// files of the same name.
class CompareFilesOnlyTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  TScriptedMessages* script = nullptr;
  std::vector<std::pair<std::string, std::string>> opened;

  // Closing happens when f is destroyed on return, so the bytes are written out before a window
  // reads the file.
  std::string Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return dir.filePath(name).toStdString();
  }

  // Shows the window and lets its first-show work run.
  void ShowAndSettle(TCompareFilesOnly& w) {
    // Set before show, because with ConfirmFileView off the first show already calls the opener.
    w.PairOpener = [this](const std::string& a, const std::string& b) {
      opened.emplace_back(a, b);
      return 0;
    };
    w.show();
    QCoreApplication::processEvents();
    // The second pass runs events that were posted while the first was being handled.
    QCoreApplication::processEvents();
  }

 private slots:
  void init() {
    script = new TScriptedMessages;
    Platform().Messages = script;
    opened.clear();
    // Two of the tests leave this global false, so it has to be turned on again here.
    ConfirmFileView = true;
    // Selects the binary comparison, since the mode is taken from the current session.
    CurrentSession.FolderRules.Set(fcTextContents, false);
  }
  void cleanup() {
    ResetWindowTestState();
    delete script;
  }

  // Qt Test finds the rows for a test by the _data suffix, so both names must change together.
  void showsTheResultAndStaysOpen_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QString>("status");
    QTest::newRow("identical") << QByteArray("abc\n") << QByteArray("abc\n")
                               << "Files are identical";
    QTest::newRow("different") << QByteArray("abc\n") << QByteArray("abd\n")
                               << "Files DO NOT match";
  }
  void showsTheResultAndStaysOpen() {
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(QString, status);
    TCompareFilesOnly w(Write("l.txt", left), Write("r.txt", right));
    ShowAndSettle(w);
    QCOMPARE(w.windowTitle(), QString("Duovex"));
    QCOMPARE(w.Status->text(), status);
    QVERIFY(w.isVisible());
    QVERIFY(opened.empty());
    QVERIFY(w.ViewBtn->isDefault());
    QCOMPARE(w.ViewBtn->text(), QString("&View Files"));
    QVERIFY(!w.ProgramIcon->pixmap().isNull());
  }

  void longNamesAreShortenedInTheMiddle() {
    std::string longName = Write(QString(120, 'a') + "-end.txt", "x");
    TCompareFilesOnly w(longName, Write("r.txt", "x"));
    ShowAndSettle(w);
    QString shown = w.FirstFile->text();
    QVERIFY(shown.size() < int(longName.size()));
    QVERIFY(shown.startsWith(dir.path().left(5)));
    QVERIFY(shown.endsWith("-end.txt"));
    // The shortened text is measured in the label's own font and must leave 2 pixels free.
    QVERIFY(w.FirstFile->fontMetrics().horizontalAdvance(shown) <= w.FirstFile->width() - 2);
    QCOMPARE(w.SecondFile->text(), dir.filePath("r.txt"));
  }

  void missingSecondFileFails() {
    TCompareFilesOnly w(Write("l.txt", "x"), dir.filePath("absent").toStdString());
    ShowAndSettle(w);
    QCOMPARE(w.Status->text(), QString("Quick compare failed"));
    QCOMPARE(script->Asked.size(), size_t(1));
    // rfind with position 0 can only match at the start, which makes this a prefix test.
    QVERIFY(script->Asked[0].Text.rfind("Can't open ", 0) == 0);
  }

  void viewFilesHandsThePairOnAndCloses() {
    std::string l = Write("l.txt", "x"), r = Write("r.txt", "y");
    TCompareFilesOnly w(l, r);
    ShowAndSettle(w);
    QTest::mouseClick(w.ViewBtn, Qt::LeftButton);
    QCOMPARE(opened.size(), size_t(1));
    QCOMPARE(opened[0].first, l);
    QCOMPARE(opened[0].second, r);
    QVERIFY(!w.isVisible());
  }

  void withoutConfirmationTheViewerOpensAtOnce() {
    ConfirmFileView = false;
    TCompareFilesOnly w(Write("l.txt", "x"), Write("r.txt", "x"));
    ShowAndSettle(w);
    QCOMPARE(opened.size(), size_t(1));
    QVERIFY(w.Status->text().isEmpty());  // no comparison ran
    QVERIFY(!w.isVisible());
  }

  // With nothing to compare, the window goes straight to the opener, passing the empty name on,
  // and the change to the global outlives the window.
  void anEmptySecondNameTurnsTheConfirmationOff() {
    TCompareFilesOnly w(Write("l.txt", "x"), "");
    ShowAndSettle(w);
    QCOMPARE(opened.size(), size_t(1));
    QCOMPARE(opened[0].second, std::string());
    QVERIFY(!ConfirmFileView);
    QVERIFY(script->Asked.empty());
  }
};

// A Q_OBJECT class declared in a source file needs its moc output included after the class.
DUOVEX_QTEST_MAIN(CompareFilesOnlyTest)
#include "tst_CompareFilesOnly.moc"
