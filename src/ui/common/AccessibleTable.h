#pragma once
// A custom-drawn list of rows shown to screen readers as a table: rows of cells, each cell named
// by the text drawn in it, the rows' selection and focus as the cells' states. The list supplies
// the texts through TAccessibleRowSource; RegisterAccessibleTables makes Qt's accessibility
// framework build a TAccessibleTable for every widget that is one.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>

namespace duovex {

class TAccessibleRowSource {
 public:
  virtual ~TAccessibleRowSource() = default;
  virtual int AccessibleRowCount() const = 0;
  // One name per column.
  virtual QStringList AccessibleColumns() const = 0;
  virtual QString AccessibleCell(int row, int column) const = 0;
  virtual bool AccessibleRowSelected(int row) const = 0;
  // The row with the focus rectangle, -1 for none.
  virtual int AccessibleFocusRow() const = 0;
  // A row's rectangle in the coordinates of the widget that draws the rows.
  virtual QRect AccessibleRowRect(int row) const = 0;
  virtual QWidget* AccessibleRowsWidget() const = 0;
  // Selects the row (alone when only) or removes it from the selection.
  virtual void AccessibleSelectRow(int row, bool select, bool only) = 0;
  // The order of the table's children: row by row, or (for an item view whose own focus and
  // selection events name an item by its row) column by column, so that child number row is
  // the row's first cell.
  virtual bool AccessibleColumnMajor() const { return false; }
};

class TAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TAccessibleTable(QWidget* widget, TAccessibleRowSource* source);
  ~TAccessibleTable() override;

  // QAccessibleInterface
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int columnCount() const override;
  int rowCount() const override;
  int selectedCellCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  TAccessibleRowSource* Source() const { return Rows; }
  // The child number of a cell, in the source's order.
  int ChildIndex(int row, int column) const;

 private:
  void ForgetCells();

  TAccessibleRowSource* Rows;
  mutable QHash<int, QAccessible::Id> Cells;
};

// Tells screen readers that the rows changed, that the focus moved to row (when the widget has
// the keyboard focus) and that the selection changed. Does nothing while no reader listens.
void AnnounceRowsChanged(QWidget* widget);
void AnnounceFocusRow(QWidget* widget, int row);

// Installs the factory (once per process; again does nothing).
void RegisterAccessibleTables();

}  // namespace duovex
