#pragma once
// The headless binding of the message service: each message is one line on standard error, its
// kind, ": ", then its text with every run of CR characters shown as one blank and every other
// control byte escaped (as PrintableText writes it), so that a name in a message cannot drive the
// terminal. Questions take the default answer of a non-interactive binding.
#include <cstdio>

#include "platform/MessageService.h"

namespace duovex {

class TStderrMessages : public TMessageService {
 public:
  explicit TStderrMessages(std::FILE* out = stderr) : Out(out) {}
  int Ask(TMessage& message) override;
  // The line written for a message, without the final newline.
  static std::string LineOf(const TMessage& message);

 private:
  std::FILE* Out;
};

}  // namespace duovex
