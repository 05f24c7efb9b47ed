#pragma once
// "Confirm Copy Operation": asks before a newer target is replaced by an older source.
#include "fileops/ui/AnswerDialog.h"
#include "platform/MessageService.h"

namespace duovex {

class TCopyWarning : public TAnswerDialog {
 public:
  explicit TCopyWarning(QWidget* parent = nullptr);
  // Fields: target path, target date, source path, source date.
  void Load(const TMessage& message);

  TPathLabel* TargetLabel;
  QLabel* TargetFileDate;
  TPathLabel* SourceLabel;
  QLabel* SourceFileDate;
  QPushButton* NoButton;
};

}  // namespace duovex
