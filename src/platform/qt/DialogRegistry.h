#pragma once
// The program's own question dialogs, by class name. The Qt binding of the message service shows
// a plain message box for a Message without Dialog, and otherwise calls the factory registered
// under Message::Dialog, which runs the dialog modally and answers with a MsgAnswer code.
#include <functional>
#include <string>

#include "platform/MessageService.h"

class QWidget;

namespace duovex {

using DialogFactory = std::function<int(Message& message, QWidget* parent)>;

// Each dialog registers itself through a function of ui/WindowBindings.h.
void RegisterDialog(const std::string& name, DialogFactory factory);
// The factory registered under name, or an empty function.
DialogFactory FindDialog(const std::string& name);

}  // namespace duovex
