/*
 * Fills failure records and words errno values through strerror, whose text is copied into a
 * string at once.
 */
#include "platform/Error.h"

#include <cstring>

namespace duovex {

std::string TError::Reason() const {
  // Zero is tested first because strerror(0) also yields a text.
  return Code == 0 ? std::string() : std::string(std::strerror(Code));
}

TError Failure(std::string what, std::string path, int code, TMsgKind kind, std::string text) {
  TError error;
  error.What = std::move(what);
  error.Path = std::move(path);
  error.Code = code;
  error.Kind = kind;
  error.Text = std::move(text);
  return error;
}

std::string ErrorCodeText(int code) {
  // Unlike in Reason, code 0 still gives text here.
  return "Error Code = " + std::to_string(code) + " (" + std::strerror(code) + ")";
}

}  // namespace duovex
