// What a desktop user expects of the windows: the standard keys, the first-start size, files
// dropped from a file manager on either pane, titles, tool tips, and lists legible under light and
// dark palettes.
// With DUOVEX_SCREENSHOT_DIR set, the palette test saves the folder window under each palette.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include "core/CommonServices.h"
#include "core/Globals.h"
#include "platform/SettingsFile.h"
#include "support/WindowTest.h"
#include "ui/common/Contrast.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/WindowTitle.h"
#include "ui/main/CompareList.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"
#include "ui/options/ToolbarControl.h"
#include "ui/viewer/ViewerColours.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

const int64_t Early = 1262347200;  // 2010-01-01 12:00 UTC
const int64_t Late = Early + 86400;

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  dark.setColor(QPalette::AlternateBase, QColor(0x2A, 0x2A, 0x2A));
  dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  return dark;
}

// The share of a rectangle's pixels that are much darker than its lightest one: the text drawn.
double DarkShare(const QImage& image, const QRect& rect) {
  int dark = 0, all = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x, ++all)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return all ? double(dark) / all : 0;
}

}  // namespace

class DesktopConventionsTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

  const QPalette StartPalette = QApplication::palette();

  void OpenActive() {
    Open(Left->Root(), Right->Root());
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
  }

 private slots:
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    SetUpTrees({{"same.txt", "same", Early}, {"newer.txt", "old", Early}},
               {{"same.txt", "same", Early}, {"newer.txt", "newer", Late}});
  }
  void cleanup() {
    Form.reset();
    QApplication::setPalette(StartPalette);
    ResetWindowTestState();
  }

  void folderWindowKeys() {
    OpenActive();
    for (const char* key : {"Ctrl+F", "F3"}) {
      Form->FindFilename->hide();
      QTest::keySequence(Form->ListBox, QKeySequence(key));
      QVERIFY2(Form->FindFilename->isVisible(), key);
    }
    Form->FindFilename->hide();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keySequence(Form->ListBox, QKeySequence("Ctrl+Q"));
    QTRY_VERIFY(!Form->isVisible());
  }

  void viewerKeys() {
    test::ViewerFixture viewer;
    TViewerForm& form = viewer.OpenTexts(test::Numbered(10), "line 1\nline 2\nchanged\n");
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const int item = viewer.ItemOfLine(sdLeft, 3);
    viewer.Select({item});
    form.Actions.CopyRightAct->trigger();
    QVERIFY(form.Document.Comparison().RowMark(form.Display.ItemRow(item)) != 0);
    viewer.Select({item});  // the edit of the selected lines is undone
    QTest::keySequence(&form, QKeySequence("Ctrl+Z"));
    QCOMPARE(form.Document.Comparison().RowMark(form.Display.ItemRow(item)), 0);
    QTest::keySequence(&form, QKeySequence("Ctrl+W"));
    QTRY_VERIFY(!form.isVisible());
  }

  // Titles name what is shown: the home folder as "~", the file's last component, the session's
  // name when it has one.
  void titlesNameWhatIsShown() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/ann");
    struct {
      const char *Session, *Left, *Right, *Title;
    } cases[] = {
        {"<untitled>", "/home/ann/a", "/home/ann/b/", "~/a \u2014 ~/b \u2014 Duovex"},
        {"<untitled>", "/home/anna/a", "/", "/home/anna/a \u2014 / \u2014 Duovex"},
        {"<untitled>", "/home/ann", "/srv/x", "~ \u2014 /srv/x \u2014 Duovex"},
        {"Work", "/home/ann/a", "/home/ann/b", "Work \u2014 Duovex"},
        {"", "", "", "Duovex"},
    };
    for (const auto& c : cases)
      QCOMPARE(FolderWindowTitle(c.Session, c.Left, c.Right), QString::fromUtf8(c.Title));
    qputenv("HOME", home);
    QCOMPARE(WindowTitle({TitleFileName("/src/left.c"), TitleFileName("right.c")}),
             QString::fromUtf8("left.c \u2014 right.c \u2014 Duovex"));
    QCOMPARE(WindowTitle({TitleFileName("/src/left.c"), TitleFileName("")}),
             QString::fromUtf8("left.c \u2014 Duovex"));
  }

  // Every speed button of both windows says in its tool tip what it does (beyond the text of a
  // button that shows one: "Del L", "#"), and
  // no two display filters look alike.
  void toolbarsExplainEveryButton() {
    Open(Left->Root(), Right->Root());
    test::ViewerFixture viewer;
    TViewerForm& form = viewer.OpenTexts("a\n", "b\n");
    for (TToolbarControl* bar : {Form->MainToolbar, form.ViewerToolbar})
      for (QToolButton* button : bar->Buttons()) {
        const QString tip = button->toolTip();
        const bool textOnly = button->toolButtonStyle() == Qt::ToolButtonTextOnly;
        QVERIFY2(!tip.isEmpty() && (!textOnly || tip != button->text()),
                 qPrintable(button->objectName() + ": " + tip));
      }
    std::vector<QImage> looks;
    for (QAction* filter : Form->Menus->FilterItems) {
      const QImage look = filter->icon().pixmap(16, 16).toImage();
      for (const QImage& other : looks) {
        int differing = 0;
        for (int y = 0; y < look.height(); ++y)
          for (int x = 0; x < look.width(); ++x) differing += look.pixel(x, y) != other.pixel(x, y);
        QVERIFY2(differing >= 20 * look.devicePixelRatio(), qPrintable(filter->text()));
      }
      looks.push_back(look);
    }
  }

  // The windows show the icon the desktop entry names: the icon theme's PNGs, every size.
  void windowsShowTheInstalledIcon() {
    if (qApp->devicePixelRatio() != 1) QSKIP("the icon theme's PNGs are compared at scale 1");
    const QIcon icon = ProgramIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      const QImage installed(
          QString(DUOVEX_TEST_DATA "/../../share/icons/duovex-%1.png").arg(size));
      QVERIFY(!installed.isNull());
      QCOMPARE(
          icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
          installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
  }

  // A first start (nothing stored) takes two thirds of the screen, centred; a stored position
  // is used as it is.
  void firstStartGeometry() {
    Open(Left->Root(), Right->Root());
    const QRect area = Form->screen()->availableGeometry();
    // Never narrower than the legend needs (the offscreen screen is small).
    const int legend = Form->Display->LegendPanelLeft() + 2 +
                       Form->Display->LegendWidth(TMainDisplay::MinLegendGap);
    QVERIFY(std::abs(Form->width() - std::max(area.width() * 2 / 3, legend)) <= 2);
    QVERIFY(std::abs(Form->height() - area.height() * 2 / 3) <= 2);
    QVERIFY((Form->geometry().center() - area.center()).manhattanLength() <= 4);
    Form.reset();

    TSettingsFile().WriteString("Directory Window", "WindowPos",
                                WindowPosText(TWindowPlacement{false, 30, 40, 700, 350}));
    Open(Left->Root(), Right->Root());
    QCOMPARE(Form->size(), QSize(700, 350));
    QCOMPARE(Form->pos(), QPoint(30, 40));
  }

  // A folder dropped on a half of the list or on a header becomes that side's base folder; a
  // dropped file stands for its folder.
  void dropsOnEachPane() {
    Open(Left->Root(), Right->Root());
    test::TempTree other({{"o.txt", "o", Early}});
    const QString o = QString::fromStdString(other.Root());
    auto drop = [&](const QString& path, QPoint at) {
      QMimeData mime;
      mime.setData("text/uri-list", QUrl::fromLocalFile(path).toEncoded() + "\r\n");
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &event);
    };
    QWidget* list = Form->ListBox->viewport();
    auto inList = [&](int x) { return list->mapTo(Form.get(), QPoint(x, list->height() / 2)); };

    drop(o, inList(list->width() / 4));
    QCOMPARE(CurrentSession.LeftBaseFolder, other.Root());
    QCOMPARE(CurrentSession.RightBaseFolder, Right->Root());
    QCOMPARE(Form->ActiveSide, sdLeft);

    drop(o + "/o.txt", inList(list->width() * 3 / 4));
    QCOMPARE(CurrentSession.RightBaseFolder, other.Root());
    QCOMPARE(Form->ActiveSide, sdRight);
    QVERIFY(IndexOf("o.txt") >= 0);

    QWidget* header = Form->Header[sdLeft];
    drop(QString::fromStdString(Left->Root()), header->mapTo(Form.get(), header->rect().center()));
    QCOMPARE(CurrentSession.LeftBaseFolder, Left->Root());
    QCOMPARE(Form->ActiveSide, sdLeft);
  }

  // The lists and the legend take the palette's base and text; every colour text is drawn in
  // on a row has a contrast of 4.5 or more there, in both windows, under a light and a dark
  // palette; a colour the user set is drawn as set.
  void listsLegibleUnderLightAndDarkPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void listsLegibleUnderLightAndDarkPalettes() {
    QFETCH(bool, dark);
    const QPalette palette = dark ? DarkPalette() : QApplication::palette();
    QApplication::setPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    Open(Left->Root(), Right->Root());
    Form->resize(640, 360);
    QTest::qWait(50);
    const QPalette list = Form->ListBox->viewport()->palette();
    QCOMPARE(list.color(QPalette::Base), base);
    QCOMPARE(list.color(QPalette::Text), palette.color(QPalette::Text));
    QCOMPARE(Form->LegendBox->palette().color(QPalette::WindowText),
             palette.color(QPalette::WindowText));
    const TRowStyle& style = Form->Style;
    QCOMPARE(style.Background, base);
    for (const QColor& text : {style.FontColor, style.NewerColor, style.OlderColor,
                               style.OlderThanColor, style.SingleSideColor, style.LinkedColor})
      QVERIFY2(ContrastRatio(text, base) >= MinTextContrast, qPrintable(text.name()));
    QVERIFY(ContrastRatio(style.FontColor, style.UnreadableBackground) >= MinTextContrast);

    // The matching row's text: pixels of the text colour's lightness on the row's base.
    // The grab is in device pixels.
    const QImage image = Form->ListBox->viewport()->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect item = Form->ListBox->ItemRect(IndexOf("same.txt"));
    QRect row(QPoint(qRound(item.left() * scale), qRound(item.top() * scale)),
              QPoint(image.width() / 2 - qRound(4 * scale), qRound(item.bottom() * scale)));
    const double textShare = DarkShare(image, row);
    // Light text on dark, or dark on light.
    QVERIFY(dark ? 1 - textShare > 0.02 : textShare > 0.02);
    QCOMPARE(image.pixelColor(image.width() / 2 - qRound(8 * scale), row.top() + qRound(scale)),
             base);

    // The viewer's text the same way.
    test::ViewerFixture viewer;
    TViewerForm& form = viewer.OpenTexts(test::Numbered(10), "line 1\nline 2\nchanged\n");
    QCOMPARE(form.ListBox->palette().color(QPalette::Base), base);
    QCOMPARE(form.ListBox->palette().color(QPalette::Text), palette.color(QPalette::Text));
    const TViewerColours colours = ViewerColours(form.Options, form.ListBox->palette());
    for (const QColor& text : {colours.Text, colours.Similar, colours.Different, colours.Link,
                               colours.Deleted, colours.Copied})
      QVERIFY2(ContrastRatio(text, base) >= MinTextContrast, qPrintable(text.name()));

    const QString folder = QString::fromLocal8Bit(qgetenv("DUOVEX_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
      const char* look = dark ? "dark" : "light";
      Form->grab().save(QString("%1/folder-window-%2.png").arg(folder, look));
      form.grab().save(QString("%1/viewer-%2.png").arg(folder, look));
    }

    // The user's own colours win, however little contrast they have.
    Form->Options.NewerColor = 0x00FFFF;  // yellow
    Form->Options.FontText = "Sans;9;;$C0C0C0";
    Form->ApplyOptions();
    QCOMPARE(Form->Style.NewerColor, QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(Form->Style.FontColor, QColor(0xC0, 0xC0, 0xC0));
    form.Options.DifferentColor = 0x808080;
    QCOMPARE(ViewerColours(form.Options, form.ListBox->palette()).Different,
             QColor(0x80, 0x80, 0x80));
  }

  // The contrast of the guidelines' examples, and a colour made legible keeps its hue.
  void contrastRatios() {
    QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 10), 210);
    QCOMPARE(qRound(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100), 448);
    QCOMPARE(LegibleOn(Qt::blue, Qt::white), QColor(Qt::blue));  // 8.6: kept
    const QColor red = LegibleOn(Qt::red, QColor(0x1E, 0x1E, 0x1E));
    QVERIFY(ContrastRatio(red, QColor(0x1E, 0x1E, 0x1E)) >= MinTextContrast);
    QCOMPARE(red.red(), 255);
    QVERIFY(red.green() == red.blue() && red.green() > 0);
  }
};

DUOVEX_QTEST_MAIN(DesktopConventionsTest)
#include "tst_DesktopConventions.moc"
