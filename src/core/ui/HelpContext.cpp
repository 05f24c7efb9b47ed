/*
 * Keeps a help number on a widget as a dynamic property and finds the number for F1 by climbing
 * from the focused widget through its parents. Zero means no number throughout, as an unset
 * property also reads as 0.
 */
#include "core/ui/HelpContext.h"

#include <QApplication>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace duovex {

namespace {

const char* const HelpProperty = "HelpContext";

int OwnContext(const QWidget* widget) {
  return widget->property(HelpProperty).toInt();
}

int CurrentPageContext(const QTabWidget* pages) {
  const QWidget* page = pages->currentWidget();
  return page ? OwnContext(page) : 0;
}

// The first notebook of the window itself (not of a window inside it).
const QTabWidget* NotebookOf(const QWidget* window) {
  for (const QTabWidget* pages : window->findChildren<QTabWidget*>())
    if (pages->window() == window) return pages;
  return nullptr;
}

}  // namespace

void SetHelpContext(QWidget* widget, int context) {
  widget->setProperty(HelpProperty, context);
}

// With firstContext 2000, three pages get 2000, 2100 and 2200.
void SetPageHelpContexts(QTabWidget* pages, int firstContext) {
  for (int i = 0; i < pages->count(); ++i) SetHelpContext(pages->widget(i), firstContext + 100 * i);
}

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    // A widget's own number wins over that of a notebook's page.
    if (int context = OwnContext(widget)) return context;
    const auto* pages = qobject_cast<const QTabWidget*>(widget);
    if (!pages && widget->isWindow()) pages = NotebookOf(widget);
    if (pages)
      if (int context = CurrentPageContext(pages)) return context;
  }
  return 0;
}

bool ShowHelpOfFocus(QWidget* dialog) {
  QWidget* focus = QApplication::focusWidget();
  // Focus may be nowhere or in another window; the dialog itself then answers.
  if (!focus || !dialog->isAncestorOf(focus)) focus = dialog;
  int context = HelpContextOf(focus);
  if (!context) return false;
  // The result is true even when no handler is installed.
  if (HelpHandler) HelpHandler(context);
  return true;
}

}  // namespace duovex
