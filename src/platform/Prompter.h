#pragma once
// What an operation asks or tells the user while it runs: its confirmations, its questions about
// overwriting, the failures it reports before going on. The operation receives a prompter from its
// caller and never opens a message box itself; DefaultPrompter() passes everything to the
// platform's message service (Platform().Messages), which a test may bind to a scripted one.
#include <string>

#include "platform/Error.h"
#include "platform/MessageService.h"

namespace duovex {

class TPrompter {
 public:
  virtual ~TPrompter() = default;
  // Asks and answers with one of the TMsgAnswer codes; a dialog's Input may come back changed.
  virtual int Ask(TMessage& message) = 0;

  // A message box of kind with buttons.
  int Ask(const std::string& text, TMsgKind kind, unsigned buttons);
  // Tells of the failure in an OK box of its kind; nothing for no failure or one without text.
  // Answers whether there was a failure.
  bool Tell(const TError& error);
  // Tells text in an OK box of kind.
  void Tell(const std::string& text, TMsgKind kind);
};

// The prompter of the platform's message service.
class TPlatformPrompter : public TPrompter {
 public:
  using TPrompter::Ask;
  int Ask(TMessage& message) override;
};

// The process's platform prompter, for callers that have no prompter of their own.
TPrompter& DefaultPrompter();

}  // namespace duovex
