#include "ui/main/CutOffForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/HelpContext.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/Error.h"
#include "platform/qt/QtText.h"

namespace duovex {

TCutOffForm::TCutOffForm(int32_t cutoff, bool disabled, QWidget* parent)
    : QDialog(parent), Cutoff(cutoff), Disabled(disabled) {
  setObjectName("CutOffForm");
  setWindowTitle("Set Cutoff Date, Time");
  SetHelpContext(this, 40201);
  setFixedSize(318, 146);
  auto* text = new QLabel(
      "Files older than this will appear in \"older than cutoff\" color, and may be excluded in "
      "the display.",
      this);
  text->setWordWrap(true);
  text->setGeometry(12, 8, 294, 36);
  auto* label = new QLabel("Cutoff:", this);
  label->setGeometry(12, 54, 50, 22);
  Edit = new QLineEdit(ToQString(FileTimeText(cutoff)), this);
  Edit->setObjectName("Edit");
  Edit->setGeometry(64, 54, 160, 22);
  label->setBuddy(Edit);
  DisableCheck = new QCheckBox("&Disable cutoff feature", this);
  DisableCheck->setObjectName("DisableCheck");
  DisableCheck->setGeometry(12, 86, 200, 20);
  DisableCheck->setChecked(disabled);
  OkBtn = new QPushButton("OK", this);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setGeometry(146, 114, 75, 24);
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(231, 114, 75, 24);
  connect(OkBtn, &QPushButton::clicked, this, &TCutOffForm::OkBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  Edit->setFocus();
  Edit->selectAll();
}

void TCutOffForm::OkBtnClick() {
  std::string text = FromQString(Edit->text());
  int32_t cutoff = DefaultCutoff;
  if (!text.empty()) {
    try {
      cutoff = ParseFileTime(text);
    } catch (const EDuovexError&) {
      QApplication::beep();
      Edit->setFocus();
      return;
    }
  }
  Cutoff = cutoff;
  Disabled = DisableCheck->isChecked();
  accept();
}

}  // namespace duovex
