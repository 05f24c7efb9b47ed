// What screen readers get of the two custom-drawn lists: the folder list as a table whose cells
// hold the texts drawn (names, sizes, dates) and the pair's state in words, with focus moves
// announced; the viewer's list as a table of each side's line number and text.
#include <QAccessible>
#include <QtTest>

#include "core/Globals.h"
#include "support/WindowTest.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

const std::time_t Early = test::LocalTime(2020, 1, 1, 10, 0, 0);
const std::time_t Late = test::LocalTime(2024, 6, 1, 12, 0, 0);

}  // namespace

class AccessibilityTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

  QStringList RowCells(QAccessibleTableInterface* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
      cells << table->cellAt(row, column)->text(QAccessible::Name);
    return cells;
  }

 private slots:
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    SetUpTrees(
        {{"same.txt", "same", Early},
         {"newer.txt", "old", Early},
         {"left.txt", "l", Early},
         {"size.txt", "ab", Early}},
        {{"same.txt", "same", Early}, {"newer.txt", "newer", Late}, {"size.txt", "abc", Early}});
  }
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  void folderListIsATableOfCells() {
    Open(Left->Root(), Right->Root());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form->ListBox);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Table);
    QCOMPARE(list->text(QAccessible::Name), QString("Compared files"));
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), List().Count());
    QCOMPARE(table->columnDescription(3), QString("State"));
    QCOMPARE(list->childCount(), table->rowCount() * table->columnCount());

    const QString early = "01/01/20 10:00:00 am", late = "06/01/24 12:00:00 pm";
    struct {
      const char* Name;
      QStringList Cells;
    } rows[] = {
        {"newer.txt", {"newer.txt", "3", early, "right newer", "newer.txt", "5", late}},
        {"same.txt", {"same.txt", "4", early, "same", "same.txt", "4", early}},
        {"left.txt", {"left.txt", "1", early, "left only", "", "", ""}},
        // Equal times, other sizes: a mismatch the times do not explain.
        {"size.txt", {"size.txt", "2", early, "differs", "size.txt", "3", early}},
    };
    for (const auto& r : rows) QCOMPARE(RowCells(table, IndexOf(r.Name)), r.Cells);

    // A cell is the table's child at its index, in its row's rectangle.
    QAccessibleInterface* cell = table->cellAt(IndexOf("same.txt"), 4);
    QCOMPARE(list->indexOfChild(cell), IndexOf("same.txt") * 7 + 4);
    QCOMPARE(list->child(IndexOf("same.txt") * 7 + 4), cell);
    QCOMPARE(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QCOMPARE(cell->parent(), list);
  }

  // The cells' states follow the list's selection and focus, and a screen reader's selection
  // goes through to the list. (The announcements need a screen reader's bus: the AT-SPI script
  // checks them.)
  void cellStatesFollowTheSelection() {
    Open(Left->Root(), Right->Root());
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->ListBox->setFocus();
    const int row = IndexOf("newer.txt");
    Form->ListBox->SelectOnly(row);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form->ListBox);
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table->cellAt(row, 0)->state().selected);
    QVERIFY(table->cellAt(row, 0)->state().focused);
    QCOMPARE(list->focusChild(), table->cellAt(row, 0));
    QCOMPARE(table->selectedRows(), QList<int>{row});

    QVERIFY(table->selectRow(IndexOf("same.txt")));
    QCOMPARE(table->selectedRows(), QList<int>{IndexOf("same.txt")});
    QCOMPARE(Form->Items.SelectedCount(), 1);
    QVERIFY(!table->selectRow(List().Count()));
  }

  // The viewer's items as a table's rows; its cells ordered by column, so that the list's own
  // focus events, which name an item by its row, land on the row's first cell.
  void viewerRowsHoldLineNumbersAndTexts() {
    test::ViewerFixture viewer;
    TViewerForm& form = viewer.OpenTexts("one\ntwo\nthree\n", "one\nTWO\n");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form.ListBox);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::Table);
    QCOMPARE(list->text(QAccessible::Name), QString("Compared lines"));
    QAccessibleTableInterface* table = list->tableInterface();
    QCOMPARE(table->rowCount(), form.Display.ItemCount());
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) rows << RowCells(table, row);
    QVERIFY(rows.contains(QStringList{"1", "one", "same", "1", "one"}));
    QVERIFY(rows.contains(QStringList{"3", "three", "left only", "", ""}));
    const int two = viewer.ItemOfLine(sdLeft, 2);
    QCOMPARE(rows[two].mid(0, 2), (QStringList{"2", "two"}));
    QCOMPARE(rows[two].mid(3), (QStringList{"2", "TWO"}));
    QCOMPARE(list->child(two), table->cellAt(two, 0));
    QCOMPARE(list->indexOfChild(table->cellAt(two, 1)), table->rowCount() + two);

    viewer.Select({two});
    QCOMPARE(table->selectedRows(), QList<int>{two});
    QVERIFY(table->selectRow(0));
    QCOMPARE(form.Display.FocusedItem(), 0);
  }
};

DUOVEX_QTEST_MAIN(AccessibilityTest)
#include "tst_Accessibility.moc"
