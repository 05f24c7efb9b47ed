#pragma once
// The test binding of the message service: records every message (kind, text, buttons, dialog,
// fields) and answers from a script, in order. An exhausted script answers as a non-interactive
// binding would and counts the message as unexpected.
#include <deque>
#include <string>
#include <vector>

#include "platform/MessageService.h"
#include "platform/Prompter.h"

namespace duovex {

struct TScriptedAnswer {
  int Code = mrOk;
  std::string Input;  // replaces TMessage::Input when not empty (edit boxes of own dialogs)
  bool SetInput = false;
};

class TScriptedMessages : public TMessageService {
 public:
  // Queues answers; each message takes the next one.
  void Answer(int code);
  void AnswerWithText(int code, const std::string& input);
  int Ask(TMessage& message) override;

  std::vector<TMessage> Asked;  // every message shown, in order
  int Unexpected = 0;           // messages shown after the script ran out
  std::deque<TScriptedAnswer> Script;

  // Text of the last message, or empty.
  std::string LastText() const { return Asked.empty() ? std::string() : Asked.back().Text; }
};

// The scripted service as the prompter an operation is handed, for a test that gives one to the
// operation instead of binding the platform's.
class TScriptedPrompter : public TPrompter {
 public:
  using TPrompter::Ask;
  int Ask(TMessage& message) override { return Messages.Ask(message); }
  TScriptedMessages Messages;
};

}  // namespace duovex
