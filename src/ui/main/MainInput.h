#pragma once
// TMainInput: what the mouse, the keys and dropped files do in the folder window: presses and
// clicks in the list and on the headers, the list's command keys, the popups at a press, and
// folders dropped from the file manager.
#include <QStringList>

class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QPoint;

namespace duovex {

class TMainForm;

class TMainInput {
 public:
  explicit TMainInput(TMainForm& form) : Form(form) {}

  void ListPressed(QMouseEvent* event);
  void ListClicked();
  void ListKey(QKeyEvent* event, bool& handled);
  // A press on a header makes its side the active one.
  void HeaderEvent(QObject* watched, QEvent* event);
  void DragEnter(QDragEnterEvent* event);
  void Drop(QDropEvent* event);
  // The first two names become the base folders, the first on the side under globalPos.
  void DropNames(const QStringList& names, const QPoint& globalPos);

 private:
  void PopupAt(const QPoint& viewportPos);

  TMainForm& Form;
};

}  // namespace duovex
