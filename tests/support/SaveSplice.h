#pragma once
// What saving the left side must write after the right line `from` is copied over the left line
// `to`: the left text with the line's own bytes replaced by the right line's, keeping the left
// line's terminator (none when the copied line is a piece of a longer line). Shared by the
// text-save tests and the text_save fuzz target.
#include <string>

#include "text/AlignedText.h"

namespace duovex::test {

inline std::string ExpectedSplice(const std::string& left, const std::string& right,
                                  const TAlignedText::TLineBytes& to,
                                  const TAlignedText::TLineBytes& from) {
  const bool piece = from.ContentEnd == from.End && !from.Last;
  return left.substr(0, size_t(to.Start)) +
         right.substr(size_t(from.Start), size_t(from.ContentEnd - from.Start)) +
         (piece ? "" : left.substr(size_t(to.ContentEnd), size_t(to.End - to.ContentEnd))) +
         left.substr(size_t(to.End));
}

}  // namespace duovex::test
