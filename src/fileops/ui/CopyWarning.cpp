#include "fileops/ui/CopyWarning.h"

#include <QGridLayout>
#include <algorithm>

#include "fileops/FileOpDialogs.h"
#include "platform/qt/DialogRegistry.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/Tr.h"
#include "ui/WindowBindings.h"

namespace duovex {

TCopyWarning::TCopyWarning(QWidget* parent) : TAnswerDialog(parent, mrCancel) {
  setObjectName("TCopyWarning");
  setWindowTitle(TranslateMessage(CopyWarningCaption));
  auto* grid = new QGridLayout;
  auto addPath = [&](int row, const QString& caption, TPathLabel*& path, QLabel*& date,
                     const char* pathName, const char* dateName) {
    grid->addWidget(new QLabel(caption, this), row, 0, 1, 2);
    path = new TPathLabel(this);
    path->setObjectName(pathName);
    date = new QLabel(this);
    date->setObjectName(dateName);
    grid->addWidget(path, row + 1, 0);
    grid->addWidget(date, row + 1, 1);
  };
  addPath(0, TTr::tr("Are you sure you want to replace:"), TargetLabel, TargetFileDate,
          "TargetLabel", "TargetFileDate");
  addPath(2, TTr::tr("with the OLDER version:"), SourceLabel, SourceFileDate, "SourceLabel",
          "SourceFileDate");
  grid->setColumnStretch(0, 1);

  NoButton = LayOutWarning(grid, true);
  // Room for the paths, and never less than the five buttons need.
  setMinimumWidth(std::max(440, minimumSizeHint().width()));
}

void TCopyWarning::Load(const TMessage& message) {
  auto field = [&](std::size_t i) {
    // A missing field shows as empty text.
    return i < message.Fields.size() ? DisplayText(message.Fields[i]) : QString();
  };
  TargetLabel->SetPath(field(0));
  TargetFileDate->setText(field(1));
  SourceLabel->SetPath(field(2));
  SourceFileDate->setText(field(3));
}

void RegisterCopyWarning() {
  RegisterDialog("TCopyWarning", [](TMessage& message, QWidget* parent) {
    TCopyWarning dialog(parent);
    dialog.Load(message);
    return dialog.exec();
  });
}

}  // namespace duovex
