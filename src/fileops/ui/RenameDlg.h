#pragma once
// "Rename File": the old name, greyed, and an edit box for the new one.
#include <QLineEdit>

#include "fileops/ui/AnswerDialog.h"
#include "platform/MessageService.h"

namespace duovex {

class TRenameDlg : public TAnswerDialog {
 public:
  explicit TRenameDlg(QWidget* parent = nullptr);
  // Input: the old name.
  void Load(const TMessage& message);

  QLineEdit* OldName;
  QLineEdit* NewName;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace duovex
