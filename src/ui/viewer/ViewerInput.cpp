/*
 * Turns key presses and mouse events on the list into calls on the form's layout, display and
 * commands. Filter is the way in for events: key presses on the list go to ListKeyPress, events of
 * its viewport to ViewportEvent. A divider drag spans several events, so the drag fields carry its
 * state from press to release. ListContextMenu and SideOfPoint stand apart from that path and are
 * called directly.
 */
#include "ui/viewer/ViewerInput.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <cstdlib>

#include "platform/Error.h"
#include "platform/Platform.h"
#include "ui/common/SelectOnPress.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

TSide TViewerInput::SideOfPoint(const QPoint& globalPos) const {
  for (const QWidget* w :
       {static_cast<const QWidget*>(Form.Header), static_cast<const QWidget*>(Form.ListBox)}) {
    const QPoint local = w->mapFromGlobal(globalPos);
    if (w->rect().contains(local)) {
      const int split = w->width() / 2;
      return local.x() < split ? sdLeft : sdRight;
    }
  }
  return Form.Layout.CurrentSide();
}

bool TViewerInput::ListKeyPress(QKeyEvent* event) {
  TViewerDisplay& display = Form.Display;
  // Other modifier bits are masked off, so an arrow on the numeric keypad, which Qt flags with
  // KeypadModifier, still counts as unmodified.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event->key();
  // Nearly half the list, in columns: a viewport 800 pixels wide with 8-pixel characters gives 400
  // / 8 - 4 = 46.
  const int step = (Form.ListBox->viewport()->width() / 2) / Form.Layout.CharWidth() - 4;
  if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier) {
    Form.Layout.SetCurrentSide(key == Qt::Key_Left ? sdLeft : sdRight);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::ControlModifier) {
    Form.Layout.ScrollHorizontally(key == Qt::Key_Left ? -step : step);
  } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::AltModifier) {
    Form.Layout.MoveDivider(key == Qt::Key_Left ? -100 : 100);
  } else if (key == Qt::Key_Delete && mods == Qt::AltModifier) {
    // With nothing selected the key does nothing, yet it still counts as handled.
    if (!display.SelectedItems().empty()) Form.Commands.DeleteOnCurrentSide();
  } else if ((key == Qt::Key_C || key == Qt::Key_Insert) && mods == Qt::ControlModifier) {
    Form.Commands.CopyToClipboard();
  } else if (key == Qt::Key_Menu && mods == Qt::ShiftModifier) {
    // A negative focused item falls back to the first row, so the popup has a row to open beside.
    const int item = std::max(0, display.FocusedItem());
    const QRect r = Form.ListBox->visualRect(Form.Items->index(item));
    const int x = Form.Layout.CurrentSide() == sdLeft ? 10 : Form.Layout.DividerX() + 10;
    display.UpdateCommands();
    Form.Actions.FunctionsPopup->popup(
        Form.ListBox->viewport()->mapToGlobal(QPoint(x, r.center().y())));
  } else if (key == Qt::Key_Escape) {
    Form.reject();
  } else if (key == Qt::Key_Space && mods == Qt::NoModifier) {
    Form.Commands.LinkCommand();
  } else {
    // Filter passes this false on as a value, not as nullopt, so the list itself still gets the
    // key.
    return false;
  }
  return true;
}

void TViewerInput::ListMousePress(QMouseEvent* event) {
  TItemViewRows rows(Form.ListBox);
  // SelectOnPress reports through pressed and side; if pressed is still -1 afterwards, focus and
  // current side stay as they were.
  int pressed = -1, side = Form.Layout.CurrentSide();
  SelectOnPress(rows, event->position().toPoint(), pressed, side);
  if (pressed < 0) return;
  Form.Display.SetFocusedItem(pressed);
  Form.Layout.SetCurrentSide(side == sdLeft ? sdLeft : sdRight);
}

void TViewerInput::ListContextMenu(const QPoint& pos) {
  Form.Display.UpdateCommands();
  Form.Actions.FunctionsPopup->popup(Form.ListBox->viewport()->mapToGlobal(pos));
}

std::optional<bool> TViewerInput::Filter(QObject* watched, QEvent* event) {
  try {
    if (watched == Form.ListBox && event->type() == QEvent::KeyPress)
      return ListKeyPress(static_cast<QKeyEvent*>(event));
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it for Copy makes the key
    // arrive as an ordinary KeyPress, which ListKeyPress then handles.
    if (watched == Form.ListBox && event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
      }
    }
    if (watched == Form.ListBox->viewport()) return ViewportEvent(event);
  } catch (const EDuovexError& e) {
    // Qt does not support exceptions thrown through its event dispatch, so the error is shown here
    // and the event ends as handled.
    MessageDlg(e.what(), mkError, mbOK);
    return true;
  }
  return std::nullopt;
}

// The divider follows a drag that starts on it; a right click focuses the row under it and takes
// its side; any other press picks the side it falls on.
std::optional<bool> TViewerInput::ViewportEvent(QEvent* event) {
  QWidget* viewport = Form.ListBox->viewport();
  const int divider = Form.Layout.DividerX();
  if (event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = static_cast<int>(mouse->position().x());
    if (DividerDragging) {
      // Working from the press position keeps the divider from jumping to the mouse: pressed at
      // 401 with offset 0, then moved to 451, the offset becomes 0 + (451 - 401) = 50.
      Form.Layout.DragDivider(DragStartOffset + (x - DragStartX));
      return true;
    }
    if (std::abs(x - divider) <= 2)
      viewport->setCursor(Qt::SplitHCursor);
    else
      viewport->unsetCursor();
  } else if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = static_cast<int>(mouse->position().x());
    // The same 2-pixel reach as the hover test above, so a drag starts just where the split cursor
    // shows.
    if (mouse->button() == Qt::LeftButton && std::abs(x - divider) <= 2) {
      DividerDragging = true;
      DragStartX = x;
      DragStartOffset = Form.Layout.DividerOffset();
      return true;
    }
    if (mouse->button() == Qt::RightButton) {
      ListMousePress(mouse);
      return true;
    }
    // The press is not consumed: after the side is set, control falls through to nullopt.
    Form.Layout.SetCurrentSide(x > viewport->width() / 2 ? sdRight : sdLeft);
  } else if (event->type() == QEvent::MouseButtonRelease && DividerDragging) {
    DividerDragging = false;
    return true;
  }
  return std::nullopt;
}

}  // namespace duovex
