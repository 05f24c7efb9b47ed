/*
 * Message texts are wrapped into a TMessage and end in the virtual Ask, which the platform
 * prompter hands to AskUser; another prompter need override only that one.
 */
#include "platform/Prompter.h"

#include "platform/Platform.h"

namespace duovex {

int TPrompter::Ask(const std::string& text, TMsgKind kind, unsigned buttons) {
  TMessage m;
  m.Kind = kind;
  m.Text = text;
  m.Buttons = buttons;
  return Ask(m);
}

bool TPrompter::Tell(const TError& error) {
  if (error.Failed() && !error.Text.empty()) Ask(error.Text, error.Kind, mbOK);
  return error.Failed();
}

void TPrompter::Tell(const std::string& text, TMsgKind kind) {
  Ask(text, kind, mbOK);
}

int TPlatformPrompter::Ask(TMessage& message) {
  return AskUser(message);
}

TPrompter& DefaultPrompter() {
  // Built on the first call; later calls get the same object.
  static TPlatformPrompter prompter;
  return prompter;
}

}  // namespace duovex
