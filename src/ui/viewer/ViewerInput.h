#pragma once
// The file viewer's mouse and key input on the list: the keys of the list, the current side from
// a click, dragging the divider, the functions popup, and the side a dropped file lands on.
#include <optional>

#include "platform/Side.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QPoint;

namespace duovex {

class TViewerForm;

class TViewerInput {
 public:
  explicit TViewerInput(TViewerForm& form) : Form(form) {}
  TViewerInput(const TViewerInput&) = delete;
  TViewerInput& operator=(const TViewerInput&) = delete;

  // The form's event filter over the list and its viewport: what the filter returns for an event
  // taken here, nothing for one the dialog's own filter gets.
  std::optional<bool> Filter(QObject* watched, QEvent* event);
  void ListContextMenu(const QPoint& pos);
  // The side under a screen point: the header's or list's half there, else the current side.
  TSide SideOfPoint(const QPoint& globalPos) const;

 private:
  bool ListKeyPress(QKeyEvent* event);
  void ListMousePress(QMouseEvent* event);
  std::optional<bool> ViewportEvent(QEvent* event);

  TViewerForm& Form;
  bool DividerDragging = false;
  int DragStartX = 0, DragStartOffset = 0;
};

}  // namespace duovex
