#pragma once
// TToolbarConfig, "Toolbar Properties": the bar's buttons in two owner-drawn lists ("Currently On
// Toolbar:" and "Not Visible, Available:"), dragged within and between them, and the edge the bar
// sits on. Works on copies of the lists; the bar changes only on "&Apply" and OK. From the
// keyboard, Insert adds the current available entry to the toolbar after its current entry, Delete
// takes the current toolbar entry off, and Ctrl+Up/Ctrl+Down move an entry within its list.
#include <QDialog>
#include <QListWidget>
#include <array>

#include "core/ToolbarLayout.h"

class QPushButton;
class QRadioButton;

namespace duovex {

class TToolbarConfig;
class TToolbarControl;

// One of the dialog's two lists; ListId 0 is the toolbar list, 1 the available one.
class TToolbarList : public QListWidget {
  Q_OBJECT

 public:
  TToolbarList(TToolbarConfig* dialog, int listId, QWidget* parent);
  // The target index of a drop at pos in viewport coordinates: the item there, or past the end.
  int TargetIndexAt(const QPoint& pos) const;

  // Public so that a drop can be delivered without a drag session of the window system.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;

 private:
  bool Accepts(const QDropEvent* event, int& sourceList, int& sourceIndex, int& target) const;

  TToolbarConfig* Dialog;
  int ListId;
};

class TToolbarConfig : public QDialog {
  Q_OBJECT

 public:
  // The result of "&Reset Defaults".
  static constexpr int ResetResult = 3;
  static constexpr const char* MimeType = "application/x-duovex-toolbar-item";

  TToolbarConfig(TToolbarControl* bar, QWidget* parent = nullptr);

  TToolbarList* OnToolbarList;
  TToolbarList* AvailableList;
  std::array<QRadioButton*, 5> Position{};  // [1] Top .. [4] Right
  QPushButton* ResetBtn;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  QPushButton* ApplyBtn;

  TToolbarItems& Items(int listId) { return listId == 0 ? OnItems : AvailItems; }
  const TToolbarItems& Items(int listId) const { return listId == 0 ? OnItems : AvailItems; }
  TToolbarList* List(int listId) { return listId == 0 ? OnToolbarList : AvailableList; }
  const TToolbarLayout& Layout() const;
  // The face of button item at its own size.
  const QPixmap& Face(int item) const { return Faces[static_cast<size_t>(item)]; }

  bool CanDrop(int sourceList, int sourceIndex, int targetList, int targetIndex) const;
  // Moves an item as a drop does; false when the drop is refused.
  bool Drop(int sourceList, int sourceIndex, int targetList, int targetIndex);
  // Moves the current entry of list from to the other list: onto the toolbar after its current
  // entry (at its end when none), off the toolbar to the end of the available list. The entry
  // that takes its place becomes current. False when nothing moved.
  bool MoveAcross(int from);
  // Moves the current entry of the list one place up (by -1) or down (by 1); false when it
  // cannot move.
  bool MoveWithin(int listId, int by);
  int ChosenAlign() const;
  void ApplyClick();

 private:
  void FormShow();
  void FillList(int listId);
  void PaintFaces();
  void FitLists();

  TToolbarControl* Bar;
  TToolbarItems OnItems, AvailItems;
  std::vector<QPixmap> Faces;
};

}  // namespace duovex
