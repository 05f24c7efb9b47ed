/*
 * Turns mouse presses, list keys and dropped files into changes of the form's active side, pressed
 * row and selection, and hands the work on to the form's commands, menus or comparison starter.
 * Mouse presses and the menu key meet in PopupAt, while Drop reduces its event to plain names for
 * DropNames. PopupAt, ListClicked and DropNames call Form.UpdateCommands once their state is set,
 * so that the items match what is now pressed or compared.
 */
#include "ui/main/MainInput.h"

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
#include "ui/main/ComparisonStarter.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"

namespace duovex {

namespace {

TSide SideOfPoint(const TCompareList& list, int x) {
  return SideAt(x, list.viewport()->width());
}

}  // namespace

void TMainInput::ListPressed(QMouseEvent* event) {
  QPoint pos = event->position().toPoint();
  Form.SetActiveSide(SideOfPoint(*Form.ListBox, pos.x()));
  // An empty list opens no popup; in a filled list even a press that hits no row does.
  if (event->button() == Qt::RightButton && Form.Items.Count() > 0) PopupAt(pos);
}

// A right-button press at pos of the list's viewport: the selection rule of a press, then the
// functions popup, or the link popup while a link is set.
void TMainInput::PopupAt(const QPoint& pos) {
  Form.PressedRow = -1;
  int index = Form.ListBox->IndexAt(pos);
  if (index >= 0) {
    // A press on a selected row keeps the whole selection, so a popup command can act on several
    // rows; an unselected row replaces it. A press that hits no row leaves the selection alone and
    // PressedRow at -1.
    if (!Form.Items.Selected(index)) {
      ClearForPress(Form.Items);
      Form.Items.SetSelected(index, true);
    }
    Form.PressedRow = index;
    Form.ListBox->SetFocusIndex(index);
    Form.SetActiveSide(SideOfPoint(*Form.ListBox, pos.x()));
    Form.ListBox->viewport()->update();
    Form.Display->UpdateHeaders();
  }
  // Must precede the popup: popup() returns at once, and the menu should open with states that fit
  // the new selection.
  Form.UpdateCommands();
  QMenu* popup = Form.Link.Active() ? Form.Menus->LinkPopup : Form.Menus->FunctionsPopup;
  popup->popup(Form.ListBox->viewport()->mapToGlobal(pos));
}

void TMainInput::ListClicked() {
  Form.PressedRow = Form.Items.FocusIndex;
  Form.Display->UpdateHeaders();
  Form.UpdateCommands();
}

void TMainInput::ListKey(QKeyEvent* event, bool& handled) {
  // Keypad arrows and Enter carry KeypadModifier; unmasked, they would equal neither NoModifier
  // nor ControlModifier.
  Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  // A return below leaves the key consumed, even if its modifiers select no command; a break
  // reaches the last line, which gives the key back.
  handled = true;
  switch (event->key()) {
    case Qt::Key_Delete:
      if (mods == Qt::NoModifier) Form.Commands->DeleteClick();
      return;
    case Qt::Key_Menu:
      if (const TEntryCompare* row = Form.FocusedRow()) {
        QRect rect = Form.ListBox->ItemRect(row->DisplayIndex);
        // Lies 10 pixels into the active half, so that PopupAt, which works out row and side again
        // from the point, arrives at the same ones.
        int x = Form.ActiveSide == sdRight ? Form.ListBox->viewport()->width() / 2 + 10 : 10;
        PopupAt(QPoint(x, rect.bottom() - 2));
      }
      return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      bool right = event->key() == Qt::Key_Right;
      if (mods == Qt::NoModifier) {
        Form.SetActiveSide(right ? sdRight : sdLeft);
        Form.Statusbar->update();
      } else if (mods == Qt::ControlModifier) {
        QAction* copy = right ? Form.Menus->CopyRightItem : Form.Menus->CopyLeftItem;
        // The argument is the side copied from, so Ctrl+Right passes sdLeft. The key bypasses the
        // menu action, hence the test of its enabled state.
        if (copy->isEnabled()) Form.Commands->CopyClick(right ? sdLeft : sdRight);
      }
      return;  // with Shift or Alt: ignored, and never a sideways scroll
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods == Qt::ControlModifier)
        Form.Commands->ExpandSubfoldersClick();
      else if (mods == Qt::NoModifier)
        Form.Commands->OpenClick();
      return;
    case Qt::Key_Space:
      if (mods == Qt::NoModifier) {
        Form.Commands->LinkClick();
        return;
      }
      break;
    default:
      break;
  }
  handled = false;
}

void TMainInput::HeaderEvent(QObject* watched, QEvent* event) {
  // Qt reports the second press of a double click as MouseButtonDblClick, not as another press.
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
    return;
  for (TSide side : {sdLeft, sdRight})
    if (watched == Form.Header[side]) Form.SetActiveSide(side);
}

void TMainInput::DragEnter(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if (!data->hasUrls()) return;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
}

void TMainInput::Drop(QDropEvent* event) {
  QStringList names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names << url.toLocalFile();
  DropNames(names, Form.mapToGlobal(event->position().toPoint()));
  event->acceptProposedAction();
}

void TMainInput::DropNames(const QStringList& dropped, const QPoint& globalPos) {
  if (dropped.isEmpty()) return;
  QStringList names = dropped.mid(0, 2);
  // The fallback for a drop outside both headers and the list.
  TSide side = Form.ActiveSide;
  for (TSide s : {sdLeft, sdRight})
    if (Form.Header[s]->rect().contains(Form.Header[s]->mapFromGlobal(globalPos))) side = s;
  QPoint inList = Form.ListBox->viewport()->mapFromGlobal(globalPos);
  if (Form.ListBox->viewport()->rect().contains(inList))
    side = SideOfPoint(*Form.ListBox, inList.x());
  Form.SetActiveSide(side);
  // A dropped file stands for the folder that holds it.
  std::vector<std::string> folders;
  // Two files of one folder, /a/x.txt and /a/y.txt, give /a twice.
  for (const QString& name : names)
    folders.push_back(FromQString(QFileInfo(name).isDir() ? name : QFileInfo(name).absolutePath()));
  TakeDroppedFolders(CurrentSession, side, folders);
  Form.Display->SetCaption();
  Form.Starter->StartComparison();
  Form.ListBox->setFocus();
  Form.UpdateCommands();
}

}  // namespace duovex
