#pragma once
// The controls of the file viewer that draw themselves: the list of rows (a model over the
// document's display items, the view, and the delegate that hands each item to the form's
// painter), the header with the two file names, and the thumbnail's paint box.
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>
#include <vector>

#include "platform/Side.h"
#include "ui/common/AccessibleTable.h"

namespace duovex {

class TViewerForm;
class TViewerDocument;

// The document's display items as list rows; a section start's text is "x". The rows follow the
// document's items at each Reset.
class TViewerListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  TViewerListModel(const TViewerDocument& document, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset();

 private:
  const TViewerDocument& Document;
  int Count = 0;
};

class TViewerList : public QListView, public TAccessibleRowSource {
  Q_OBJECT

 public:
  TViewerList(TViewerForm* form, QWidget* parent);

  // TAccessibleRowSource: each item a row of line numbers, texts and their state. The list's
  // own focus and selection events name an item by its row: the cells are ordered by column.
  int AccessibleRowCount() const override;
  QStringList AccessibleColumns() const override;
  QString AccessibleCell(int row, int column) const override;
  bool AccessibleRowSelected(int row) const override;
  int AccessibleFocusRow() const override;
  QRect AccessibleRowRect(int row) const override;
  QWidget* AccessibleRowsWidget() const override { return viewport(); }
  void AccessibleSelectRow(int row, bool select, bool only) override;
  bool AccessibleColumnMajor() const override { return true; }

  // The item under a point of the viewport, -1 for none.
  int ItemAt(const QPoint& pos) const;
  int VisibleItemCount() const;
  // Pixels per item; the options dialog sets it from the list's font.
  int ItemHeight = 16;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TViewerForm* Form;
};

class TViewerItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TViewerItemDelegate(TViewerForm* form, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TViewerForm* Form;
};

class TViewerHeader : public QWidget {
  Q_OBJECT

 public:
  TViewerHeader(TViewerForm* form, QWidget* parent);
  // The side of the panel under x (in header coordinates).
  TSide SideAt(int x) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TViewerForm* Form;
};

// One pixel line per row of the comparison.
class TThumbnailBox : public QWidget {
  Q_OBJECT

 public:
  TThumbnailBox(TViewerForm* form, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void FocusPixelRow(int y);
  TViewerForm* Form;
};

}  // namespace duovex
