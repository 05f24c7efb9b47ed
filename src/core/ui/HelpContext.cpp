#include "core/ui/HelpContext.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace duovex {

namespace {
const char* const HelpProperty = "HelpContext";
}

void SetHelpContext(QWidget* widget, int context) {
  widget->setProperty(HelpProperty, context);
}

int HelpContextOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    int context = widget->property(HelpProperty).toInt();
    if (context) return context;
  }
  return 0;
}

bool ShowHelpOfFocus(QWidget* dialog) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !dialog->isAncestorOf(focus)) focus = dialog;
  int context = HelpContextOf(focus);
  if (!context) return false;
  if (HelpHandler) HelpHandler(context);
  return true;
}

}  // namespace duovex
