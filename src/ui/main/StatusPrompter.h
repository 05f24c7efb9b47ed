#pragma once
// The folder window's prompter for its file commands: the status bar is counted afresh before
// each question, so that while a confirmation is open it tells what the question is about (the
// rows a Synchronize has just selected, for one).
#include "platform/Prompter.h"

namespace duovex {

class TMainForm;

class TStatusPrompter : public TPrompter {
 public:
  explicit TStatusPrompter(TMainForm& form) : Form(form) {}
  using TPrompter::Ask;
  int Ask(TMessage& message) override;

 private:
  TMainForm& Form;
};

}  // namespace duovex
