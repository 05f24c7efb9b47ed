#pragma once
// Writing one side of an aligned pair as its row marks say, through a temporary file renamed over
// the target, so that a failed write (a full disk) leaves the file as it was.
#include <string>

#include "platform/Side.h"
#include "text/TextComparison.h"

namespace duovex {

// What writing a side came to. The caller turns a code into its text.
struct TSideWriteResult {
  int SystemError = 0;    // errno of the failed open, write or rename
  int WriterError = 0;    // SaveSide's own result when the stream failed without an errno
  std::string FormError;  // why the text could not be converted back into a binary form
  bool Ok() const { return SystemError == 0 && WriterError == 0 && FormError.empty(); }
};

// Writes side of the comparison as edited into fileName, replacing it only once complete; a form
// file is converted back to the binary format (with a resource header when formHeader).
TSideWriteResult WriteViewerSide(TTextComparison& comparison, TSide side,
                                 const std::string& fileName, bool formFile, bool formHeader);

}  // namespace duovex
