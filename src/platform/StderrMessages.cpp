#include "platform/StderrMessages.h"

#include "platform/PrintableText.h"

namespace duovex {

namespace {
const char* KindName(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return "Warning";
    case mkError:
      return "Error";
    case mkInformation:
      return "Information";
    case mkConfirmation:
      return "Confirmation";
    case mkCustom:
      break;
  }
  return "Message";
}
}  // namespace

std::string TStderrMessages::LineOf(const TMessage& message) {
  std::string line = KindName(message.Kind);
  line += ": ";
  bool inRun = false;
  for (char c : message.Text) {
    if (c == '\r' || c == '\n') {
      if (!inRun) line += ' ';
      inRun = true;
    } else {
      if (IsControlByte(c))
        AppendControlEscape(line, c);
      else
        line += c;
      inRun = false;
    }
  }
  return line;
}

int TStderrMessages::Ask(TMessage& message) {
  std::string line = LineOf(message);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), Out);
  std::fflush(Out);
  return DefaultAnswer(message.Buttons);
}

}  // namespace duovex
