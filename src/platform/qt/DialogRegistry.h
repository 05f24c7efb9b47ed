#pragma once
// The program's own question dialogs, by class name. The Qt binding of the message service shows
// a plain message box for a Message without Dialog, and otherwise calls the factory registered
// under TMessage::Dialog, which runs the dialog modally and answers with a TMsgAnswer code.
#include <functional>
#include <string>

#include "platform/MessageService.h"

class QWidget;

namespace duovex {

using TDialogFactory = std::function<int(TMessage& message, QWidget* parent)>;

// Each dialog registers itself through a function of ui/WindowBindings.h.
void RegisterDialog(const std::string& name, TDialogFactory factory);
// The factory registered under name, or an empty function.
TDialogFactory FindDialog(const std::string& name);

}  // namespace duovex
