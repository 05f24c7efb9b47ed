#pragma once
// The message service on Qt: a message box of the kind's icon and caption with the asked buttons,
// or the program's own dialog registered under TMessage::Dialog.
#include "platform/MessageService.h"

class QMessageBox;

namespace duovex {

class TQtMessages : public TMessageService {
 public:
  int Ask(TMessage& message) override;
};

// The caption of a message box of this kind.
const char* MessageCaption(TMsgKind kind);

// Builds the box for message (icon, caption, text with each CR a line break, buttons) without
// showing it; AnswerOfBox gives the answer code once it has been closed.
void PrepareMessageBox(QMessageBox& box, const TMessage& message);
int AnswerOfBox(const QMessageBox& box);

}  // namespace duovex
