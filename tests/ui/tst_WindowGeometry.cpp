// Every window opens whole within the screen's available area, at any scale factor, and a stored
// position from a larger screen restores within it; rows are as tall as their font needs. Run as
// well at QT_SCALE_FACTOR=2 on a 1920x1080 screen (960x540 device-independent pixels), where the
// designed sizes of the viewer and the help window do not fit.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "core/CommonServices.h"
#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/SettingsFile.h"
#include "support/WindowTest.h"
#include "ui/common/WindowSettings.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/AboutBox.h"
#include "ui/main/CompareList.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

QRect Area() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window's frame (its client area where no frame is known) lies within the area.
bool Fits(const QWidget& window) {
  return Area().contains(window.frameGeometry().united(window.geometry()));
}

std::string StoredPos(const QRect& r) {
  return WindowPosText(TWindowPlacement{false, r.x(), r.y(), r.width(), r.height()});
}

QString Where(const QWidget& window) {
  const QRect g = window.frameGeometry();
  const QRect a = Area();
  return QString("%1 at %2,%3 %4x%5 on %6x%7")
      .arg(window.objectName())
      .arg(g.x())
      .arg(g.y())
      .arg(g.width())
      .arg(g.height())
      .arg(a.width())
      .arg(a.height());
}

}  // namespace

class WindowGeometryTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    SetUpTrees({{"a.txt", "a", 1262347200}}, {{"a.txt", "b", 1262347200}});
  }
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  // The screen the run was set up with (DUOVEX_EXPECT_SCREEN, "960x540"), so that a run meant
  // for a large screen at a large scale does not pass on the small default one.
  void screenIsTheOneAskedFor() {
    const QByteArray expected = qgetenv("DUOVEX_EXPECT_SCREEN");
    if (expected.isEmpty()) QSKIP("no screen size asked for");
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QString("%1x%2").arg(size.width()).arg(size.height()), QString(expected));
  }

  // First start, and a position stored on a larger screen.
  void folderWindowFitsTheScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::newRow("first start") << QRect();
    QTest::newRow("larger screen") << QRect(100, 80, 2400, 1600);
    QTest::newRow("off to the right") << QRect(3000, 10, 700, 400);
  }
  void folderWindowFitsTheScreen() {
    QFETCH(QRect, stored);
    if (!stored.isNull())
      TSettingsFile().WriteString("Directory Window", "WindowPos", StoredPos(stored));
    Open(Left->Root(), Right->Root());
    QVERIFY2(Fits(*Form), qPrintable(Where(*Form)));
    QVERIFY(Form->ListBox->ItemHeight() > QFontMetrics(Form->ListBox->font()).height());
  }

  // The viewer's designed size, a stored size larger than the screen, and a large font.
  void viewerFitsTheScreen_data() {
    QTest::addColumn<QRect>("stored");
    QTest::newRow("designed size") << QRect();
    QTest::newRow("larger screen") << QRect(0, 0, 2400, 1600);
  }
  void viewerFitsTheScreen() {
    QFETCH(QRect, stored);
    test::ViewerFixture viewer;  // its own settings folder
    TSettingsFile ini;
    if (!stored.isNull()) ini.WriteString("Viewer Window", "WindowPos", StoredPos(stored));
    ini.WriteString("Viewer Window", "Font", "DejaVu Sans Mono;20");
    TViewerForm& form = viewer.OpenTexts(test::Numbered(3), test::Numbered(4));
    QVERIFY2(Fits(form), qPrintable(Where(form)));
    QVERIFY(form.ListBox->ItemHeight >= QFontMetrics(form.ListBox->font()).height());
    QVERIFY(form.ListBox->font().pointSize() == 20);
  }

  // Dialogs of designed sizes, shown on their own.
  void dialogsFitTheScreen() {
    THelpWindow help;
    TAboutBox about;
    TCutOffForm cutoff(0, true);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&help, &about, &cutoff}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      QVERIFY2(Fits(*dialog), qPrintable(Where(*dialog)));
      dialog->hide();
    }
  }
};

DUOVEX_QTEST_MAIN(WindowGeometryTest)
#include "tst_WindowGeometry.moc"
