#pragma once
// The controls of the file viewer that draw themselves: the list of rows (a model of display
// items, the view, and the delegate that hands each item to the form's DrawItem), the header with
// the two file names, and the thumbnail's paint box.
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>
#include <vector>

namespace duovex {

class TViewerForm;

struct TViewerItem {
  int Row = 0;
  bool SectionStart = false;  // the item's text is "x"
};

class TViewerListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void SetItems(std::vector<TViewerItem> items);

  std::vector<TViewerItem> Items;
};

class TViewerList : public QListView {
  Q_OBJECT

 public:
  TViewerList(TViewerForm* form, QWidget* parent);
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
  // The side of the panel under x (in header coordinates), 0 for none.
  int SideAt(int x) const;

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
