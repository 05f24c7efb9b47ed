#pragma once
// The binding of the platform services that talk to the user. Start-up binds the headless
// versions; the window library replaces them with Qt ones; a test binds its own doubles.
// Every engine operation reaches the user only through these.
#include <functional>
#include <string>

#include "platform/Clipboard.h"
#include "platform/MessageService.h"
#include "platform/ProgressWindow.h"

namespace duovex {

struct TPlatformServices {
  TMessageService* Messages = nullptr;         // never null once bound
  TProgressWindow* Progress = nullptr;         // null: no progress window
  TClipboard* ClipboardText = nullptr;         // never null once bound
  std::function<void()> ProcessMessages;       // lets pending window messages run
  std::function<void(bool)> BusyCursor;        // hourglass on (true) or off
  std::function<void(bool)> EnableMainWindow;  // long operations disable the folder window
};

// The process's binding; defaults to standard error for messages and a memory clipboard.
TPlatformServices& Platform();
// Restores the defaults (tests call this between cases).
void ResetPlatform();

// Message boxes, for window code and the platform prompter; engine code asks and tells through
// the TPrompter it is given (platform/Prompter.h).
int MessageDlg(const std::string& text, TMsgKind kind, unsigned buttons, int helpContext = 0);
int AskUser(TMessage& message);
void ProcessMessages();
void SetBusyCursor(bool busy);

// The hourglass for the life of a scope; Restore() ends it early.
class TBusyCursor {
 public:
  TBusyCursor() { SetBusyCursor(true); }
  ~TBusyCursor() { Restore(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
  void Restore() {
    if (On) SetBusyCursor(false);
    On = false;
  }

 private:
  bool On = true;
};

}  // namespace duovex
