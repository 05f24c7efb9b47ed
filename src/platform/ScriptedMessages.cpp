/*
 * Plays queued answers back in order and keeps a copy of each message as it stood before its
 * answer.
 */
#include "platform/ScriptedMessages.h"

namespace duovex {

void TScriptedMessages::Answer(int code) {
  Script.push_back({code, {}, false});
}

void TScriptedMessages::AnswerWithText(int code, const std::string& input) {
  Script.push_back({code, input, true});
}

int TScriptedMessages::Ask(TMessage& message) {
  Asked.push_back(message);
  if (Script.empty()) {
    ++Unexpected;
    return DefaultAnswer(message.Buttons);
  }
  TScriptedAnswer answer = Script.front();
  Script.pop_front();
  // SetInput decides, not the text, so AnswerWithText can also set an empty Input.
  if (answer.SetInput) message.Input = answer.Input;
  return answer.Code;
}

}  // namespace duovex
