/*
 * Recounts the status bar if a display exists, then lets the default prompter ask.
 */
#include "ui/main/StatusPrompter.h"

#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"

namespace duovex {

int TStatusPrompter::Ask(TMessage& message) {
  if (Form.Display) Form.Display->CountStatus();
  return DefaultPrompter().Ask(message);
}

}  // namespace duovex
