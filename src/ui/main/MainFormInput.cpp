// Mouse, keyboard and dropped files in the folder window.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "core/Globals.h"
#include "folders/FolderSelection.h"
#include "folders/SessionFolders.h"
#include "folders/TreeCompare.h"
#include "platform/qt/QtText.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/PaintBox.h"

namespace duovex {

namespace {

// The x is in viewport coordinates and is measured against the viewport's width, so callers with
// global or form positions must map them first, as DropNames does.
TSide SideOfPoint(const TCompareList& list, int x) {
  return SideAt(x, list.viewport()->width());
}

}  // namespace

// Any button makes the side under the pointer active; the popup needs the right button and at
// least one listed row.
void TMainForm::ListPressed(QMouseEvent* event) {
  QPoint pos = event->position().toPoint();
  SetActiveSide(SideOfPoint(*ListBox, pos.x()));
  if (event->button() == Qt::RightButton && Items.Count() > 0) PopupAt(pos);
}

// A right-button press at pos of the list's viewport: the selection rule of a press, then the
// functions popup, or the link popup while a link is set.
void TMainForm::PopupAt(const QPoint& pos) {
  // Cleared first, so that a press below the last row leaves no pressed row behind, although the
  // popup still opens.
  PressedRow = -1;
  int index = ListBox->IndexAt(pos);
  if (index >= 0) {
    // A press on a row that is already selected keeps the whole selection, so the popup can act on
    // several rows. An unselected row replaces it, which needs the clearing before the row is
    // selected.
    if (!Items.Selected(index)) {
      ClearForPress(Items);
      Items.SetSelected(index, true);
    }
    PressedRow = index;
    ListBox->SetFocusIndex(index);
    SetActiveSide(SideOfPoint(*ListBox, pos.x()));
    ListBox->viewport()->update();
    UpdateHeaders();
  }
  UpdateCommands();
  QMenu* popup = Link.Active() ? LinkPopup : FunctionsPopup;
  popup->popup(ListBox->viewport()->mapToGlobal(pos));
}

void TMainForm::ListClicked() {
  PressedRow = Items.FocusIndex;
  UpdateHeaders();
  UpdateCommands();
}

// Leaving by return reports the key as handled even when nothing was done, as with Shift+Delete.
// Only a break reaches the false at the end.
void TMainForm::ListKey(QKeyEvent* event, bool& handled) {
  // Keypad keys carry this modifier; without masking it, the keypad's Enter would match neither
  // comparison below.
  Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  handled = true;
  switch (event->key()) {
    case Qt::Key_Delete:
      if (mods == Qt::NoModifier) DeleteClick();
      return;
    case Qt::Key_Menu:
      if (const TEntryCompare* row = FocusedRow()) {
        QRect rect = ListBox->ItemRect(row->DisplayIndex);
        // PopupAt derives the side from x, so the point must lie in the active half: in a viewport
        // 600 wide, 310 for the right and 10 for the left.
        int x = ActiveSide == sdRight ? ListBox->viewport()->width() / 2 + 10 : 10;
        PopupAt(QPoint(x, rect.bottom() - 2));
      }
      return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      bool right = event->key() == Qt::Key_Right;
      if (mods == Qt::NoModifier) {
        SetActiveSide(right ? sdRight : sdLeft);
        Statusbar->update();
      } else if (mods == Qt::ControlModifier) {
        QAction* copy = right ? CopyRightItem : CopyLeftItem;
        // CopyClick takes the source side, so Ctrl+Right passes sdLeft. This call goes round the
        // action, hence the explicit test of its enabled state.
        if (copy->isEnabled()) CopyClick(right ? sdLeft : sdRight);
      }
      return;  // with Shift or Alt: ignored, and never a sideways scroll
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods == Qt::ControlModifier)
        ExpandSubfoldersClick();
      else if (mods == Qt::NoModifier)
        OpenClick();
      return;
    case Qt::Key_Space:
      if (mods == Qt::NoModifier) {
        LinkClick();
        return;
      }
      break;
    default:
      break;
  }
  handled = false;
}

// The filter only observes: each event goes on to the base class, so headers and legend still
// handle it themselves.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && (watched == HeaderPanel || watched == Legend)) {
    LayoutHeaders();
  } else if (event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick) {
    for (TSide side : {sdLeft, sdRight})
      if (watched == Header[side]) SetActiveSide(side);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ReevaluatePending() {
  if (!PendingRow.Pending()) return;
  RunCommand([this] { PendingRow.Activated(); });
  ListBox->viewport()->update();
  UpdateCommands();
}

// One local file among the URLs is enough to accept the drag; dropEvent leaves out the others.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data->hasUrls()) return;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
}

void TMainForm::dropEvent(QDropEvent* event) {
  QStringList names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names << url.toLocalFile();
  // DropNames tests the point against several widgets, so it gets global coordinates.
  DropNames(names, mapToGlobal(event->position().toPoint()));
  event->acceptProposedAction();
}

void TMainForm::DropNames(const QStringList& dropped, const QPoint& globalPos) {
  if (dropped.isEmpty()) return;
  // At most two names are used, one for each side; further ones are ignored.
  QStringList names = dropped.mid(0, 2);
  // The active side is the fallback; a header under the pointer overrides it, and the list
  // overrides both.
  TSide side = ActiveSide;
  for (TSide s : {sdLeft, sdRight})
    if (Header[s]->rect().contains(Header[s]->mapFromGlobal(globalPos))) side = s;
  QPoint inList = ListBox->viewport()->mapFromGlobal(globalPos);
  if (ListBox->viewport()->rect().contains(inList)) side = SideOfPoint(*ListBox, inList.x());
  SetActiveSide(side);
  // A dropped file stands for the folder that holds it.
  std::vector<std::string> folders;
  for (const QString& name : names)
    folders.push_back(FromQString(QFileInfo(name).isDir() ? name : QFileInfo(name).absolutePath()));
  // The session takes the folders before the caption and the comparison are renewed.
  TakeDroppedFolders(CurrentSession, side, folders);
  SetCaption();
  StartComparison();
  ListBox->setFocus();
  UpdateCommands();
}

}  // namespace duovex
