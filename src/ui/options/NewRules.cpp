/*
 * Builds the form that asks for a new rules set's name and the set to copy; it creates no set
 * itself, and both answers stay in its public controls.
 */
#include "ui/options/NewRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/SettingsKeys.h"
#include "platform/qt/Tr.h"
#include "ui/common/DialogButtons.h"

namespace duovex {

TNewRules::TNewRules(const QStringList& names, QWidget* parent) : QDialog(parent) {
  setObjectName("NewRules");
  setWindowTitle(TTr::tr("Name for Rules"));
  RulesName = new QLineEdit(this);
  RulesName->setObjectName("RulesName");
  CopyFrom = new QComboBox(this);
  CopyFrom->setObjectName("CopyFrom");
  CopyFrom->addItems(names);
  // When the default name is not among names, indexOf gives -1 and the box starts with nothing
  // selected.
  CopyFrom->setCurrentIndex(names.indexOf(settings::DefaultRulesName));
  auto* form = new QFormLayout;
  form->addRow(TTr::tr("&Name:"), RulesName);
  form->addRow(TTr::tr("&Copy from:"), CopyFrom);
  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(300, 120);
  RulesName->setFocus();
}

}  // namespace duovex
