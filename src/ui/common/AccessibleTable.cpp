/*
 * Presents a widget that is also a row source to Qt's accessibility framework as a table with
 * cells made on demand. The factory builds the table for such a widget; cellAt makes a cell,
 * registers it with Qt and keeps its id. A cell holds just its widget, row and column, and goes
 * back through the widget to the table and its source for each answer. A model reset event, sent
 * by AnnounceRowsChanged, comes back through Qt to modelChange, which drops the kept cells.
 */
#include "ui/common/AccessibleTable.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace duovex {

namespace {

// One cell: its text and state are read from the table's source each time they are asked for.
class TAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TAccessibleCell(QWidget* widget, int row, int column)
      : Widget(widget), Row(row), Column(column) {}

  // A reader may still hold a cell after the rows shrink; the check against the present row count
  // makes such a cell invalid, and text, rect and state then answer empty.
  bool isValid() const override { return Table() && Row < Table()->rowCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Widget ? Widget->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return Table(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    TAccessibleTable* table = Table();
    if (!table || !isValid()) return {};
    if (t == QAccessible::Name) return table->Source()->AccessibleCell(Row, Column);
    if (t == QAccessible::Description) return table->columnDescription(Column);
    return {};
  }

  // The row is split into equal columns, whatever widths are drawn. Both edges come from the same
  // formula, so rounding leaves no gap: a row 100 wide at left 0 with three columns has edges 0,
  // 33, 66 and 100.
  QRect rect() const override {
    TAccessibleTable* table = Table();
    if (!table || !isValid()) return {};
    TAccessibleRowSource* source = table->Source();
    QWidget* rows = source->AccessibleRowsWidget();
    const QRect row = source->AccessibleRowRect(Row);
    const int columns = std::max(table->columnCount(), 1);
    const int left = row.left() + row.width() * Column / columns;
    const int right = row.left() + row.width() * (Column + 1) / columns;
    return QRect(rows->mapToGlobal(QPoint(left, row.top())), QSize(right - left, row.height()));
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    TAccessibleTable* table = Table();
    if (!table || !isValid()) return st;
    TAccessibleRowSource* source = table->Source();
    st.selectable = st.focusable = st.multiSelectable = st.extSelectable = true;
    st.selected = source->AccessibleRowSelected(Row);
    // All cells of the focus row report the focus, but only while the widget itself has the
    // keyboard focus.
    st.focused = Row == source->AccessibleFocusRow() && Widget->hasFocus();
    const QRect row = source->AccessibleRowRect(Row);
    // Row rectangles are in the rows widget's coordinates, so a row scrolled out of its area does
    // not intersect its rect.
    st.invisible = !source->AccessibleRowsWidget()->rect().intersects(row);
    return st;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return Table() && Table()->isRowSelected(Row); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Column; }
  int rowIndex() const override { return Row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return Table(); }

 private:
  // Found anew on each call, since the widget may be gone, which clears the QPointer. The cast is
  // unchecked: it relies on the widget's interface being the TAccessibleTable that TableFactory
  // made.
  TAccessibleTable* Table() const {
    if (!Widget) return nullptr;
    return static_cast<TAccessibleTable*>(QAccessible::queryAccessibleInterface(Widget));
  }

  QPointer<QWidget> Widget;
  int Row, Column;
};

// Returning null lets Qt go on to its other factories. The dynamic_cast crosses from QObject to
// the unrelated source class, so a widget takes part simply by inheriting from both.
QAccessibleInterface* TableFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* source = dynamic_cast<TAccessibleRowSource*>(object);
  return source ? new TAccessibleTable(static_cast<QWidget*>(object), source) : nullptr;
}

}  // namespace

TAccessibleTable::TAccessibleTable(QWidget* widget, TAccessibleRowSource* source)
    : QAccessibleWidget(widget, QAccessible::Table), Rows(source) {}

TAccessibleTable::~TAccessibleTable() {
  // The cells are registered with Qt separately and would otherwise outlive the table.
  ForgetCells();
}

void TAccessibleTable::ForgetCells() {
  // The cache is emptied before the first interface is deleted, so it never holds the id of a
  // deleted cell.
  const QHash<int, QAccessible::Id> cells = std::exchange(Cells, {});
  for (QAccessible::Id id : cells) QAccessible::deleteAccessibleInterface(id);
}

int TAccessibleTable::columnCount() const {
  return static_cast<int>(Rows->AccessibleColumns().size());
}

int TAccessibleTable::rowCount() const {
  return Rows->AccessibleRowCount();
}

int TAccessibleTable::childCount() const {
  return rowCount() * columnCount();
}

// Out of range positions give null, which child, childAt and focusChild rely on. The cache key
// runs row by row even for a column-major source: with three columns, row 2 column 1 has key 7.
// Keys therefore hold only as long as the column count stays the same.
QAccessibleInterface* TAccessibleTable::cellAt(int row, int column) const {
  const int columns = columnCount();
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns) return nullptr;
  const int index = row * columns + column;
  const auto found = Cells.constFind(index);
  if (found != Cells.constEnd()) return QAccessible::accessibleInterface(*found);
  auto* cell = new TAccessibleCell(widget(), row, column);
  // Registration passes the cell to Qt, which deletes it through its id; callers must not delete
  // the pointer.
  Cells.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

// With 4 rows and 3 columns, the cell at row 2, column 1 is child 7 row by row (2 * 3 + 1) and
// child 6 column by column (1 * 4 + 2).
int TAccessibleTable::ChildIndex(int row, int column) const {
  return Rows->AccessibleColumnMajor() ? column * rowCount() + row : row * columnCount() + column;
}

// The inverse of ChildIndex: in column order with 4 rows, child 6 is row 6 % 4 = 2, column 6 / 4 =
// 1. The early return keeps an empty table from dividing by zero; an index past the end becomes a
// row or column that cellAt refuses.
QAccessibleInterface* TAccessibleTable::child(int index) const {
  const int columns = columnCount(), rows = rowCount();
  if (columns <= 0 || rows <= 0 || index < 0) return nullptr;
  if (Rows->AccessibleColumnMajor()) return cellAt(index % rows, index / rows);
  return cellAt(index / columns, index % columns);
}

// The table comparison turns away a cell of another table, whose row and column would otherwise
// give a plausible but wrong number.
int TAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || child->role() != QAccessible::Cell) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (!cell || cell->table() != this) return -1;
  return ChildIndex(cell->rowIndex(), cell->columnIndex());
}

// Tries the rows in turn for the one under the screen point, then scales x to a column: x 50 in a
// row 100 wide with three columns gives 50 * 3 / 100 = 1. With no columns the divisor is still 1,
// and cellAt answers null.
QAccessibleInterface* TAccessibleTable::childAt(int x, int y) const {
  QWidget* rows = Rows->AccessibleRowsWidget();
  const QPoint local = rows->mapFromGlobal(QPoint(x, y));
  for (int row = 0; row < rowCount(); ++row) {
    const QRect rect = Rows->AccessibleRowRect(row);
    if (!rect.contains(local)) continue;
    const int columns = std::max(columnCount(), 1);
    return cellAt(row, std::clamp((local.x() - rect.left()) * columns / std::max(rect.width(), 1),
                                  0, columns - 1));
  }
  return nullptr;
}

// The focus belongs to a whole row, so its first cell stands for it, as in AnnounceFocusRow.
QAccessibleInterface* TAccessibleTable::focusChild() const {
  const int row = Rows->AccessibleFocusRow();
  return row >= 0 ? cellAt(row, 0) : nullptr;
}

QString TAccessibleTable::text(QAccessible::Text t) const {
  QString text = QAccessibleWidget::text(t);
  if (t == QAccessible::Name && text.isEmpty()) text = widget()->objectName();
  return text;
}

void* TAccessibleTable::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the table base must come before the conversion to void*, because the second base
  // class lies at a different address within the object.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TAccessibleTable::selectedRowCount() const {
  return static_cast<int>(selectedRows().size());
}

int TAccessibleTable::selectedCellCount() const {
  return selectedRowCount() * columnCount();
}

QString TAccessibleTable::columnDescription(int column) const {
  const QStringList columns = Rows->AccessibleColumns();
  return column >= 0 && column < columns.size() ? columns[column] : QString();
}

QList<QAccessibleInterface*> TAccessibleTable::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (int row : selectedRows())
    for (int column = 0; column < columnCount(); ++column) cells << cellAt(row, column);
  return cells;
}

// Asks the source about every row, so the selected row and cell counts cost a full pass too.
QList<int> TAccessibleTable::selectedRows() const {
  QList<int> rows;
  for (int row = 0; row < rowCount(); ++row)
    if (Rows->AccessibleRowSelected(row)) rows << row;
  return rows;
}

bool TAccessibleTable::isRowSelected(int row) const {
  return row >= 0 && row < rowCount() && Rows->AccessibleRowSelected(row);
}

bool TAccessibleTable::selectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // Selects the row alone, replacing the earlier selection; unselectRow leaves the other rows as
  // they are.
  Rows->AccessibleSelectRow(row, true, true);
  return true;
}

bool TAccessibleTable::unselectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  Rows->AccessibleSelectRow(row, false, false);
  return true;
}

void TAccessibleTable::modelChange(QAccessibleTableModelChangeEvent*) {
  // Rows are rebuilt wholesale: the cells are made again as they are asked for.
  ForgetCells();
}

void AnnounceRowsChanged(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent event(widget, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&event);
}

// Sends a focus event only for an existing row in a focused widget, but the selection event in
// either case while accessibility is active.
void AnnounceFocusRow(QWidget* widget, int row) {
  if (!QAccessible::isActive()) return;
  if (row >= 0 && widget->hasFocus()) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    auto* table = dynamic_cast<TAccessibleTable*>(iface);
    if (table && table->cellAt(row, 0)) {
      QAccessibleEvent focus(widget, QAccessible::Focus);
      // Qt finds the cell by passing this number to child(), so it must follow the source's child
      // order and not the cache key.
      focus.setChild(table->ChildIndex(row, 0));
      QAccessible::updateAccessibility(&focus);
    }
  }
  QAccessibleEvent selection(widget, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&selection);
}

void RegisterAccessibleTables() {
  // A factory installed twice would only be asked twice; removing it first keeps one.
  QAccessible::removeFactory(TableFactory);
  QAccessible::installFactory(TableFactory);
}

}  // namespace duovex
