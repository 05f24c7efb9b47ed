/*
 * Writes each message as one line to a stdio stream and answers at once with the default for its
 * buttons. LineOf builds the line: the kind's form and the message text are translated first, and
 * line breaks and control bytes are replaced after that, so that bytes a translation brings in are
 * covered too.
 */
#include "platform/StderrMessages.h"

#include "platform/MessageCatalogue.h"
#include "platform/MessagePatterns.h"
#include "platform/PrintableText.h"

namespace duovex {

namespace {
// The line's form for the kind, "%1" standing for the text.
const char* KindForm(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return DUOVEX_TRANSLATE_NOOP("Duovex", "Warning: %1");
    case mkError:
      return DUOVEX_TRANSLATE_NOOP("Duovex", "Error: %1");
    case mkInformation:
      return DUOVEX_TRANSLATE_NOOP("Duovex", "Information: %1");
    case mkConfirmation:
      return DUOVEX_TRANSLATE_NOOP("Duovex", "Confirmation: %1");
    case mkCustom:
      // Shares the last form with any value outside the enumeration.
      break;
  }
  return DUOVEX_TRANSLATE_NOOP("Duovex", "Message: %1");
}
}  // namespace

std::string TStderrMessages::LineOf(const TMessage& message) {
  const std::string text =
      FormatText(Translated("Duovex", KindForm(message.Kind)), {TranslateComposed(message.Text)});
  std::string line;
  bool inRun = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      // Only the first byte of a run adds a blank: "a\r\n\r\nb" becomes "a b".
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
