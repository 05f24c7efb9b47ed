#pragma once
// Help context numbers of dialog controls. F1 shows the topic of the focused control, or of the
// nearest parent that carries one; the window that shows help topics installs the handler.
#include "core/Globals.h"

class QTabWidget;
class QWidget;

namespace duovex {

void SetHelpContext(QWidget* widget, int context);
// Gives page i of the notebook the context firstContext + 100 * i.
void SetPageHelpContexts(QTabWidget* pages, int firstContext);
// The context of widget or of its nearest parent carrying one; 0 when none does. A notebook's tab
// bar, and a window without a context of its own (its OK, Cancel, Apply), give the context of
// the notebook's current page, so F1 there opens that page's topic, not the parent window's.
int HelpContextOf(const QWidget* widget);

// HelpHandler (core/Globals.h) is called with the context number on F1.
// Calls HelpHandler with the context of the focused widget inside dialog (or of dialog itself);
// true when a context was found.
bool ShowHelpOfFocus(QWidget* dialog);

}  // namespace duovex
