#include "platform/Platform.h"

#include "platform/StderrMessages.h"

namespace duovex {

namespace {
StderrMessages DefaultMessages;
MemoryClipboard DefaultClipboard;

PlatformServices Defaults() {
  PlatformServices s;
  s.Messages = &DefaultMessages;
  s.ClipboardText = &DefaultClipboard;
  return s;
}
}  // namespace

PlatformServices& Platform() {
  static PlatformServices services = Defaults();
  return services;
}

void ResetPlatform() {
  Platform() = Defaults();
}

int MessageDlg(const std::string& text, MsgKind kind, unsigned buttons, int helpContext) {
  Message m;
  m.Kind = kind;
  m.Text = text;
  m.Buttons = buttons;
  m.HelpContext = helpContext;
  return AskUser(m);
}

int AskUser(Message& message) {
  MessageService* service = Platform().Messages ? Platform().Messages : &DefaultMessages;
  return service->Ask(message);
}

void ProcessMessages() {
  if (Platform().ProcessMessages) Platform().ProcessMessages();
}

void SetBusyCursor(bool busy) {
  if (Platform().BusyCursor) Platform().BusyCursor(busy);
}

}  // namespace duovex
