/*
 * Holds the process-wide service table, which the shorthands look up on each call, so a new
 * binding takes effect at once. Without a bound message service, questions go to the default one;
 * unset hooks are skipped.
 */
#include "platform/Platform.h"

#include "platform/StderrMessages.h"

namespace duovex {

namespace {
TStderrMessages DefaultMessages;
TMemoryClipboard DefaultClipboard;

TPlatformServices Defaults() {
  TPlatformServices s;
  s.Messages = &DefaultMessages;
  s.ClipboardText = &DefaultClipboard;
  return s;
}
}  // namespace

TPlatformServices& Platform() {
  static TPlatformServices services = Defaults();
  return services;
}

void ResetPlatform() {
  // Only the bindings are replaced; the two default objects are pointed to again, not rebuilt.
  Platform() = Defaults();
}

int MessageDlg(const std::string& text, TMsgKind kind, unsigned buttons, int helpContext) {
  TMessage m;
  m.Kind = kind;
  m.Text = text;
  m.Buttons = buttons;
  m.HelpContext = helpContext;
  return AskUser(m);
}

int AskUser(TMessage& message) {
  TMessageService* service = Platform().Messages ? Platform().Messages : &DefaultMessages;
  return service->Ask(message);
}

void ProcessMessages() {
  if (Platform().ProcessMessages) Platform().ProcessMessages();
}

void SetBusyCursor(bool busy) {
  if (Platform().BusyCursor) Platform().BusyCursor(busy);
}

}  // namespace duovex
