/*
 * Checks the small helpers that windows share: window positions and fonts kept as text, path
 * shortening, the two-part header bar and selection on a mouse press. Each test calls a helper
 * directly on widgets or values it builds itself, then compares the text, geometry, pixels or
 * selection that comes back. The tests share no state and can run in any order. Only the selection
 * test is driven by a table, filled by the _data function that Qt Test calls first.
 */
#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStringListModel>
#include <QtTest>

#include "support/WindowTest.h"
#include "ui/common/SelectOnPress.h"
#include "ui/common/ShortenPath.h"
#include "ui/common/TwoPartBar.h"
#include "ui/common/WindowSettings.h"

using namespace duovex;

class CommonWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void windowPositionTexts() {
    QWidget w;
    w.resize(300, 200);
    // The text is left, top, width and height, and reading it back must give the same string.
    ApplyWindowPos(&w, "81 22 640 451");
    QCOMPARE(w.pos(), QPoint(81, 22));
    QCOMPARE(w.size(), QSize(640, 451));
    QCOMPARE(WindowPosText(&w), std::string("81 22 640 451"));
    ApplyWindowPos(&w, "");  // nothing changes
    QCOMPARE(w.size(), QSize(640, 451));
    ApplyWindowPos(&w, "10,20,30,40");  // a comma ends the reading: the rest are 0
    QCOMPARE(w.pos(), QPoint(10, 0));
    // Positions saved on a larger screen come back inside the available area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ApplyWindowPos(&w, "5000 4000 300 200");
    // QRect::right() is left plus width minus 1, hence the added 1. On an area 1920 wide starting
    // at 0, right() is 1919 and the 300 pixel window lands at 1620, flush with the edge.
    QCOMPARE(w.geometry(), QRect(area.right() + 1 - 300, area.bottom() + 1 - 200, 300, 200));
    ApplyWindowPos(&w, "-900 -50 3000 200");
    // A width of 3000 is first cut to the available width, and then the negative position moves to
    // the area's top left corner. The height of 200 fits and stays.
    QCOMPARE(w.geometry(), QRect(area.left(), area.top(), area.width(), 200));
    // The word is accepted in lower case but written back with a capital. The state is set before
    // the window is shown, and the wait is there because a window system may maximize it later.
    ApplyWindowPos(&w, "maximize");
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    w.show();
    QVERIFY(QTest::qWaitFor([&] { return w.isMaximized(); }));
    QCOMPARE(WindowPosText(&w), std::string("Maximize"));
  }

  void fontTexts() {
    QFont f("Arial", 10);
    f.setBold(true);
    QCOMPARE(FontToText(f), std::string("Arial;10;B"));
    f.setItalic(true);
    // The colour is hexadecimal with blue first, so pure blue is $FF0000.
    QCOMPARE(FontToText(f, QColor(0, 0, 255)), std::string("Arial;10;BI;$FF0000"));
    f.setBold(false);
    f.setItalic(false);
    // Without bold or italic the style field stays empty but keeps its semicolon, so the colour is
    // still the fourth field. Pure red is written with four digits here, not six.
    QCOMPARE(FontToText(f, QColor(255, 0, 0)), std::string("Arial;10;;$00FF"));

    QFont g("Courier New", 12);
    g.setBold(true);
    QColor colour(Qt::green);
    // A bare name resets the rest: size 8, no bold and black. This differs from the unreadable
    // size further down, where size, style and colour reading stops and the old size and style
    // remain.
    ApplyFontText("Arial", g, &colour);
    QCOMPARE(g.family(), QString("Arial"));
    QCOMPARE(g.pointSize(), 8);
    QVERIFY(!g.bold());
    QCOMPARE(ValueOfColor(colour), 0);
    ApplyFontText("Courier New;9;BI;$FF0000", g, &colour);
    QCOMPARE(g.pointSize(), 9);
    QVERIFY(g.bold() && g.italic());
    QCOMPARE(colour, QColor(0, 0, 255));
    ApplyFontText("Times;x;B", g, &colour);  // only the name is read
    QCOMPARE(g.family(), QString("Times"));
    QCOMPARE(g.pointSize(), 9);
    QVERIFY(g.bold() && g.italic());
  }

  void pathsLoseLeadingFoldersFirst() {
    QFont font("DejaVu Sans", 9);
    QFontMetrics m(font);
    QString path = "/home/user/projects/duovex/src/content/QuickCompare.cpp";
    QCOMPARE(ShortenPath(path, m, 10000), path);
    // The limit is the measured width of the expected text itself, so the test does not depend on
    // which font the machine really has.
    QString mid = ShortenPath(path, m, m.horizontalAdvance("/home/.../content/QuickCompare.cpp"));
    QCOMPARE(mid, QString("/home/.../content/QuickCompare.cpp"));
    QString tight = ShortenPath(path, m, m.horizontalAdvance(".../QuickCompare.cpp"));
    QCOMPARE(tight, QString(".../QuickCompare.cpp"));
    // At 30 pixels even the file name has to be cut, and the result must still fit.
    QVERIFY(m.horizontalAdvance(ShortenPath(path, m, 30)) <= 30);
  }

  // The active side's half is highlighted only with the flag; the dividing line follows the
  // list's halves.
  void twoPartBarHighlightsTheActiveSide() {
    QWidget window;
    window.resize(400, 60);
    QWidget box(&window);
    box.setGeometry(0, 0, 400, 20);
    QListView list(&window);
    list.setGeometry(0, 20, 400, 40);
    window.show();
    // Magenta marks pixels the bar leaves alone, so gaps and margins can be tested as well as
    // painted areas.
    auto paint = [&](bool highlight, int side) {
      QImage image(box.size(), QImage::Format_RGB32);
      image.fill(Qt::magenta);
      QPainter p(&image);
      PaintTwoPartBar(p, &box, &list, "/left/file", "/right/file", highlight, side);
      return image;
    };
    // Going through rgb() reduces the palette colours to opaque 8-bit values, the form in which
    // the image's pixels come back.
    QColor face(box.palette().color(QPalette::Button).rgb());
    QColor lit(box.palette().color(QPalette::Highlight).rgb());
    // The divider follows the list's viewport, not the box: a viewport 396 pixels wide puts it at
    // 200. Ten pixels to its left is inside the left half.
    int divider = list.viewport()->width() / 2 + 2;
    QImage plain = paint(false, 2);
    QCOMPARE(QColor(plain.pixel(divider - 10, 10)), face);
    QCOMPARE(QColor(plain.pixel(box.width() - 5, 10)), face);
    QCOMPARE(QColor(plain.pixel(divider, 10)), QColor(Qt::magenta));  // the gap
    QCOMPARE(QColor(plain.pixel(5, 0)), QColor(Qt::magenta));         // 2 pixels above
    // In the box of 20 pixels the bar's dark top edge is row 2 and its light bottom edge is row
    // 17.
    QCOMPARE(QColor(plain.pixel(5, 2)), QColor(box.palette().color(QPalette::Dark).rgb()));
    QCOMPARE(QColor(plain.pixel(5, 17)), QColor(box.palette().color(QPalette::Light).rgb()));
    QImage right = paint(true, 2);
    QCOMPARE(QColor(right.pixel(divider - 10, 10)), face);
    QCOMPARE(QColor(right.pixel(box.width() - 5, 10)), lit);
    QImage left = paint(true, 1);
    QCOMPARE(QColor(left.pixel(divider - 10, 10)), lit);
  }

  // Each row gives the selected rows, the focused row, the row pressed and the selection expected
  // afterwards. That last list must be ascending, because the test collects it from row 0 upwards.
  // A focus of -1 leaves the view without a current row.
  void selectOnPress_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("unselected row replaces one") << QList<int>{1} << 1 << 3 << QList<int>{3};
    QTest::newRow("unselected row replaces many") << QList<int>{0, 2, 4} << 2 << 3 << QList<int>{3};
    QTest::newRow("selected row keeps them all")
        << QList<int>{0, 2, 4} << 0 << 2 << QList<int>{0, 2, 4};
    QTest::newRow("nothing selected") << QList<int>{} << -1 << 1 << QList<int>{1};
  }
  void selectOnPress() {
    QFETCH(QList<int>, selected);
    QFETCH(int, focus);
    QFETCH(int, pressRow);
    QFETCH(QList<int>, after);
    QStringListModel model(QStringList{"a", "b", "c", "d", "e", "f"});
    QListView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    view.resize(200, 300);
    view.show();
    TItemViewRows rows(&view);
    // NoUpdate moves the focus without touching the selection, which the next line sets up
    // separately.
    if (focus >= 0)
      view.selectionModel()->setCurrentIndex(model.index(focus), QItemSelectionModel::NoUpdate);
    for (int r : selected) rows.SetSelected(r, true);
    QRect rect = view.visualRect(model.index(pressRow));
    // The starting values 99 and 0 differ from every expected result, so the checks fail if the
    // call leaves them unset. The press is 150 pixels into a view 200 wide, in the right half,
    // hence side 2.
    int pressed = 99, side = 0;
    SelectOnPress(rows, QPoint(rect.left() + 150, rect.center().y()), pressed, side);
    QCOMPARE(pressed, pressRow);
    QCOMPARE(side, 2);
    QList<int> now;
    for (int r = 0; r < 6; ++r)
      if (rows.IsSelected(r)) now << r;
    QCOMPARE(now, after);
  }

  // A press at y 290 is below both rows: the pressed row becomes -1, but the side keeps its
  // earlier 2 and the selection stays. A press at x 10 on a real row then sets the side to 1.
  void pressBelowTheRowsChangesNothing() {
    QStringListModel model(QStringList{"a", "b"});
    QListView view;
    view.setModel(&model);
    view.resize(200, 300);
    view.show();
    TItemViewRows rows(&view);
    rows.SetSelected(0, true);
    int pressed = 5, side = 2;
    SelectOnPress(rows, QPoint(10, 290), pressed, side);
    QCOMPARE(pressed, -1);
    QCOMPARE(side, 2);
    QVERIFY(rows.IsSelected(0));
    SelectOnPress(rows, QPoint(10, view.visualRect(model.index(1)).center().y()), pressed, side);
    QCOMPARE(side, 1);
  }
};

DUOVEX_QTEST_MAIN(CommonWidgetsTest)
#include "tst_CommonWidgets.moc"
