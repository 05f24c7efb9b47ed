#pragma once
// Writing one side of an aligned pair as its row marks say, through a temporary file renamed over
// the target, so that a failed write (a full disk) leaves the file as it was.
#include <string>

#include "platform/Side.h"
#include "text/AlignedText.h"
#include "text/Stream.h"
#include "text/TextEncoding.h"

namespace duovex {

// What writing a side came to. The caller turns a code into its text.
struct TSideWriteResult {
  int SystemError = 0;      // errno of the failed open, write or rename
  int WriterError = 0;      // WriteEditedSide's result when the stream failed without an errno
  std::string FormError;    // why the text could not be converted back into a binary form
  int UnencodableLine = 0;  // 1-based line holding a character the side's encoding has no code for
  bool Ok() const {
    return SystemError == 0 && WriterError == 0 && FormError.empty() && UnencodableLine == 0;
  }
};

// Writes side of the aligned text as edited through the row marks into stream. A line of the
// side's own is written as the bytes it was read from, terminator included; a line copied in is
// the other side's bytes with the terminator of the line it replaces, or where it replaces none,
// that of the nearest line above (at the top, the side's). 0, or -1 when the stream took fewer
// bytes than were written.
int WriteEditedSide(TAlignedText& text, TSide side, TStream& stream);

// Writes side of the aligned text as edited into fileName, replacing it only once complete; a form
// file is converted back to the binary format (with a resource header when formHeader). A side
// read in another encoding than UTF-8, or with a byte order mark, is written in it again; a
// character it cannot hold writes nothing.
TSideWriteResult WriteViewerSide(TAlignedText& text, TSide side, const std::string& fileName,
                                 bool formFile, bool formHeader,
                                 const TTextEncoding& encoding = TTextEncoding());

}  // namespace duovex
