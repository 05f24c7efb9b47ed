#pragma once
// The message service on Qt: a message box of the kind's icon and caption with the asked buttons,
// or the program's own dialog registered under Message::Dialog.
#include "platform/MessageService.h"

class QMessageBox;

namespace duovex {

class QtMessages : public MessageService {
 public:
  int Ask(Message& message) override;
};

// The caption of a message box of this kind.
const char* MessageCaption(MsgKind kind);

// Builds the box for message (icon, caption, text with each CR a line break, buttons) without
// showing it; AnswerOfBox gives the answer code once it has been closed.
void PrepareMessageBox(QMessageBox& box, const Message& message);
int AnswerOfBox(const QMessageBox& box);

}  // namespace duovex
