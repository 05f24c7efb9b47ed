/*
 * Passes each non-empty text typed to OnFind. Closing only hides the window, so the same object
 * can be shown again through ShowEmpty.
 */
#include "ui/main/FindFilename.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/HelpContext.h"
#include "platform/qt/QtText.h"

namespace duovex {

TFindFilename::TFindFilename(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("FindFilename");
  setWindowTitle("Find Filename");
  SetHelpContext(this, 40301);
  setModal(false);
  setFixedSize(300, 70);
  auto* label = new QLabel("Filename:", this);
  label->setGeometry(10, 12, 60, 20);
  Edit = new QLineEdit(this);
  Edit->setObjectName("Edit");
  Edit->setGeometry(72, 10, 218, 22);
  label->setBuddy(Edit);
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");
  CloseBtn->setGeometry(215, 40, 75, 24);
  // Otherwise Enter in the edit box would press Close, as a dialog makes its buttons automatic
  // defaults.
  CloseBtn->setAutoDefault(false);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::hide);
  connect(Edit, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Skipping the empty text keeps the clear() in ShowEmpty from starting a search.
    if (!text.isEmpty() && OnFind) OnFind(FromQString(text));
  });
}

void TFindFilename::ShowEmpty() {
  Edit->clear();
  show();
  raise();
  activateWindow();
  Edit->setFocus();
}

}  // namespace duovex
