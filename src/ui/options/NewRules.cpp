#include "ui/options/NewRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/SettingsKeys.h"

namespace duovex {

TNewRules::TNewRules(const QStringList& names, QWidget* parent) : QDialog(parent) {
  setObjectName("NewRules");
  setWindowTitle("Name for Rules");
  RulesName = new QLineEdit(this);
  RulesName->setObjectName("RulesName");
  CopyFrom = new QComboBox(this);
  CopyFrom->setObjectName("CopyFrom");
  CopyFrom->addItems(names);
  CopyFrom->setCurrentIndex(names.indexOf(settings::DefaultRulesName));
  OkBtn = new QPushButton("OK", this);
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* form = new QFormLayout;
  form->addRow("&Name:", RulesName);
  form->addRow("&Copy from:", CopyFrom);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(300, 120);
  RulesName->setFocus();
}

}  // namespace duovex
