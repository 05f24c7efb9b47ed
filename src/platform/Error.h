#pragma once
// The engine's two error forms. An operation that fails as part of normal work (a file that would
// not open, copy, delete or rename) answers a TError: what failed, the object it failed on, the
// system's reason, and the message that tells of it. A failure that leaves the work in no state to
// go on (a settings write the system refused, an inconsistency of the line store) raises
// EDuovexError, whose ClassName names the kind of failure for the code that catches it; messages
// show its text, never the class name.
#include <stdexcept>
#include <string>

#include "platform/MessageService.h"

namespace duovex {

struct TError {
  std::string What;         // what failed, as the message says it ("Could not delete"); empty: none
  std::string Path;         // the object it failed on
  int Code = 0;             // the system's errno; 0 when the system gave none
  TMsgKind Kind = mkError;  // the kind of box that tells of it
  std::string Text;         // the message as the user sees it; empty: nothing to tell (a cancel)

  bool Failed() const { return !What.empty(); }
  // The system's text for Code ("No space left on device"); empty when Code is 0.
  std::string Reason() const;
};

// A failure of what on path, told by text in a box of kind.
TError Failure(std::string what, std::string path, int code, TMsgKind kind, std::string text);

// The number and, for the user, the system's reason: "Error Code = 28 (No space left on device)".
std::string ErrorCodeText(int code);

class EDuovexError : public std::runtime_error {
 public:
  explicit EDuovexError(const std::string& message, std::string className = "Exception")
      : std::runtime_error(message), ClassName(std::move(className)) {}
  std::string ClassName;
};

}  // namespace duovex
