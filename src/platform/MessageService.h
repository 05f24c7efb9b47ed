#pragma once
// Message boxes and the program's own question dialogs, as one service. The window library binds
// it to Qt dialogs, the headless modes to standard error, tests to a scripted prompter.
#include <cstdint>
#include <string>
#include <vector>

namespace duovex {

// The five kinds of message box; Custom is the plain box without icon.
enum TMsgKind : uint8_t { mkWarning, mkError, mkInformation, mkConfirmation, mkCustom };

// Buttons offered, as a set of bits.
enum TMsgButton : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
};

// Answer codes of the system.
enum TMsgAnswer : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10,
};

// One question to the user. A "\r" in Text breaks the line.
struct TMessage {
  TMsgKind Kind = mkCustom;
  std::string Text;
  unsigned Buttons = mbOK;
  // Empty for a message box; otherwise the class name of the program's own dialog that asks the
  // question ("TCopyWarning", "TPathWarning", ...), which the window library looks up.
  std::string Dialog;
  // The caption, where the caller sets one (own dialogs); message boxes take their kind's.
  std::string Caption;
  // Further texts a named dialog shows (file names, dates, counts), in the dialog's own order.
  std::vector<std::string> Fields;
  // In: the proposed text of a dialog's edit box. Out: the text the user confirmed.
  std::string Input;
  int HelpContext = 0;
};

class TMessageService {
 public:
  virtual ~TMessageService() = default;
  // Shows the message and answers with one of the TMsgAnswer codes.
  virtual int Ask(TMessage& message) = 0;
};

// The answer code of one button.
int AnswerOfButton(TMsgButton button);
// The answer a non-interactive binding gives: OK, else Cancel, else No, else the first button.
int DefaultAnswer(unsigned buttons);

}  // namespace duovex
