/*
 * Builds the form that asks for a plugin library's name; the dialog itself installs nothing and
 * leaves the typed text in its public edit field.
 */
#include "ui/options/NewPlugin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ui/HelpContext.h"
#include "platform/qt/Tr.h"
#include "ui/common/DialogButtons.h"

namespace duovex {

TNewPlugin::TNewPlugin(QWidget* parent) : THelpDialog(parent) {
  setObjectName("NewPlugin");
  setWindowTitle(TTr::tr("Install New Plugin"));
  auto* label = new QLabel(TTr::tr("Name of &library:"), this);
  PluginName = new QLineEdit(this);
  PluginName->setObjectName("PluginName");
  SetHelpContext(this, 40501);
  // The buddy link makes Alt+L, from the ampersand in the label, put the focus in the edit field.
  label->setBuddy(PluginName);
  auto* note = new QLabel(
      TTr::tr("Note:  The plugin's library file  should be placed in the Duovex program folder."),
      this);
  note->setWordWrap(true);
  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(PluginName);
  layout->addWidget(note);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(320, 140);
  PluginName->setFocus();
}

}  // namespace duovex
