#include "fileops/ui/AnswerDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/MessageService.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"

namespace duovex {

TAnswerDialog::TAnswerDialog(QWidget* parent, int cancelCode)
    : QDialog(parent), CancelCode(cancelCode) {}

QPushButton* TAnswerDialog::AddButton(QHBoxLayout* row, const QString& text, int code) {
  auto* button = new QPushButton(text, this);
  // An auto-default button would become the default on gaining focus; without this, Enter could
  // answer something other than the default set by the dialog.
  button->setAutoDefault(false);
  row->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
  return button;
}

QLabel* TAnswerDialog::IconLabel(QStyle::StandardPixmap icon) {
  auto* label = new QLabel(this);
  label->setObjectName("Icon");
  label->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
  label->setAlignment(Qt::AlignTop);
  return label;
}

QPushButton* TAnswerDialog::LayOutWarning(QLayout* content, bool noToAll) {
  auto* top = new QHBoxLayout;
  top->addWidget(IconLabel(QStyle::SP_MessageBoxWarning));
  top->addLayout(content, 1);
  auto* buttons = new QHBoxLayout;
  AddButton(buttons, TTr::tr("&Yes"), mrYes);
  AddButton(buttons, TTr::tr("Yes to &All"), mrYesToAll);
  QPushButton* no = AddButton(buttons, TTr::tr("&No"), mrNo);
  if (noToAll) AddButton(buttons, TTr::tr("N&o to All"), mrNoToAll);
  AddButton(buttons, TTr::tr("Cancel"), mrCancel);
  no->setDefault(true);
  no->setFocus();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  return no;
}

TPathLabel::TPathLabel(QWidget* parent) : QLabel(parent) {
  setMinimumWidth(60);
  // The text's width is ignored in layouts, so a long path is shortened and does not widen the
  // dialog.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TPathLabel::SetPath(const QString& path) {
  FullPath = path;
  setToolTip(path);
  Shorten();
}

void TPathLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Shorten();
}

void TPathLabel::Shorten() {
  // Shortening starts from FullPath each time, so a label that grows gets its characters back. The
  // width is held at 0 or more.
  setText(fontMetrics().elidedText(FullPath, Qt::ElideMiddle, qMax(0, width() - 2)));
}

QString DisplayText(const std::string& text) {
  return FileNameToQString(text).replace('\r', '\n');
}

}  // namespace duovex
