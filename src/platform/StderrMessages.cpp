#include "platform/StderrMessages.h"

namespace duovex {

namespace {
const char* KindName(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return "Warning";
    case MsgKind::Error:
      return "Error";
    case MsgKind::Information:
      return "Information";
    case MsgKind::Confirmation:
      return "Confirmation";
    case MsgKind::Custom:
      break;
  }
  return "Message";
}
}  // namespace

std::string StderrMessages::LineOf(const Message& message) {
  std::string line = KindName(message.Kind);
  line += ": ";
  bool inRun = false;
  for (char c : message.Text) {
    if (c == '\r' || c == '\n') {
      if (!inRun) line += ' ';
      inRun = true;
    } else {
      line += c;
      inRun = false;
    }
  }
  return line;
}

int StderrMessages::Ask(Message& message) {
  std::string line = LineOf(message);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), Out);
  std::fflush(Out);
  return DefaultAnswer(message.Buttons);
}

}  // namespace duovex
