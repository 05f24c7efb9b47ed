#include "platform/ScriptedMessages.h"

namespace duovex {

void ScriptedMessages::Answer(int code) {
  Script.push_back({code, {}, false});
}

void ScriptedMessages::AnswerWithText(int code, const std::string& input) {
  Script.push_back({code, input, true});
}

int ScriptedMessages::Ask(Message& message) {
  Asked.push_back(message);
  if (Script.empty()) {
    ++Unexpected;
    return DefaultAnswer(message.Buttons);
  }
  ScriptedAnswer answer = Script.front();
  Script.pop_front();
  if (answer.SetInput) message.Input = answer.Input;
  return answer.Code;
}

}  // namespace duovex
