#pragma once
// Asks before a folder with its contents or a read-only entry is deleted; the caller sets the
// caption ("Confirm Delete Folder", "Confirm Delete Readonly").
#include "fileops/ui/AnswerDialog.h"
#include "platform/MessageService.h"

namespace duovex {

class TDeleteWarning : public TAnswerDialog {
 public:
  explicit TDeleteWarning(QWidget* parent = nullptr);
  // Caption, Fields[0] the path, Text the message.
  void Load(const TMessage& message);

  TPathLabel* FileSpecLabel;
  QLabel* Msg;
  QPushButton* NoButton;
};

}  // namespace duovex
