#pragma once
// The error the engine raises for a failure it reports by text: a settings write that the system
// refused, an inconsistency of the line store, a stream that could not be opened. ClassName names
// the kind of failure for the code that catches it; messages show the text, never the class name.
#include <stdexcept>
#include <string>

namespace duovex {

class EDuovexError : public std::runtime_error {
 public:
  explicit EDuovexError(const std::string& message, std::string className = "Exception")
      : std::runtime_error(message), ClassName(std::move(className)) {}
  std::string ClassName;
};

}  // namespace duovex
