/*
 * Lets the user type a cutoff time or switch the cutoff off. Cutoff and Disabled start with the
 * values passed in, and OkBtnClick replaces both together only after the text has been read. A
 * cancelled dialog therefore still holds the old values, and the caller takes them over only when
 * exec returns Accepted.
 */
#include "ui/main/CutOffForm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/ui/HelpContext.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/Error.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

TCutOffForm::TCutOffForm(int32_t cutoff, bool disabled, QWidget* parent)
    : QDialog(parent), Cutoff(cutoff), Disabled(disabled) {
  setObjectName("CutOffForm");
  setWindowTitle(TTr::tr("Set Cutoff Date, Time"));
  // Laid out from the fonts: the dialog takes the size its texts need at any font or scale.
  SetHelpContext(this, 40201);
  auto* text = new QLabel(TTr::tr("Files older than this will appear in \"older than cutoff\" "
                                  "color, and may be excluded in "
                                  "the display."),
                          this);
  text->setObjectName("Text");
  text->setWordWrap(true);
  // The wrapped text gets 48 average characters but at least 294 pixels: 7 pixels a character give
  // 336, while 5 would give 240 and so 294.
  text->setMinimumWidth(std::max(294, text->fontMetrics().averageCharWidth() * 48));
  auto* label = new QLabel(TTr::tr("Cutoff:"), this);
  Edit = new QLineEdit(ToQString(FileTimeText(cutoff)), this);
  Edit->setObjectName("Edit");
  // Room for the whole date template and 16 pixels more: a template 150 pixels wide gives 166, a
  // narrow one the minimum of 160.
  Edit->setMinimumWidth(std::max(
      160, Edit->fontMetrics().horizontalAdvance(QString::fromLatin1(FileTimeTemplate())) + 16));
  label->setBuddy(Edit);
  DisableCheck = new QCheckBox(TTr::tr("&Disable cutoff feature"), this);
  DisableCheck->setObjectName("DisableCheck");
  DisableCheck->setChecked(disabled);
  OkBtn = new QPushButton(TTr::tr("OK"), this);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(TTr::tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  for (QPushButton* button : {OkBtn, CancelBtn})
    button->setMinimumWidth(std::max(75, button->sizeHint().width()));

  auto* edit = new QHBoxLayout;
  edit->addWidget(label);
  edit->addWidget(Edit);
  edit->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 8);
  column->addWidget(text);
  column->addLayout(edit);
  column->addWidget(DisableCheck);
  column->addLayout(buttons);
  // Ties the dialog to its layout's size hint, so the user cannot resize it.
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(OkBtn, &QPushButton::clicked, this, &TCutOffForm::OkBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  Edit->setFocus();
  // With the old time selected, typing replaces it.
  Edit->selectAll();
}

void TCutOffForm::OkBtnClick() {
  std::string text = FromQString(Edit->text());
  // Stays in force when the box is empty, as the parser is then not called.
  int32_t cutoff = DefaultCutoff;
  if (!text.empty()) {
    try {
      cutoff = ParseFileTime(text);
    } catch (const EDuovexError&) {
      QApplication::beep();
      Edit->setFocus();
      // Leaves before either value is touched, so a second try starts from the same state.
      return;
    }
  }
  Cutoff = cutoff;
  Disabled = DisableCheck->isChecked();
  accept();
}

}  // namespace duovex
