/*
 * Offers F1 to ShowHelpOfFocus first; a false result, like other keys, goes on to QDialog.
 */
#include "ui/common/HelpDialog.h"

#include <QKeyEvent>

#include "core/ui/HelpContext.h"

namespace duovex {

void THelpDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && ShowHelpOfFocus(this)) return;
  QDialog::keyPressEvent(event);
}

}  // namespace duovex
