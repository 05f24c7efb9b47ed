#pragma once
// Form files: the binary form format (the "TPF0" signature, optionally after a 16-bit resource
// header) and its text form ("object Name: TClass" ... "end"), converted both ways.
#include <string>
#include <string_view>

namespace duovex {

// The text form of a binary form image. False when bytes is not a complete, valid image (the
// text is then meaningless); never reads outside bytes, whatever they hold.
bool FormBinaryToText(std::string_view bytes, std::string& text);

// The binary image of a form text, preceded by a 16-bit resource header when resourceHeader is
// set. False, with a short description in error, when the text is not a valid form text.
bool FormTextToBinary(std::string_view text, std::string& bytes, bool resourceHeader,
                      std::string* error = nullptr);

// True when bytes begin with a 16-bit resource header (as form files have); the viewer saves a
// converted form in the layout it was read in.
bool HasFormResourceHeader(std::string_view bytes);

}  // namespace duovex
