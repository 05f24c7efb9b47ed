#pragma once
// One side of the file viewer as loading sees it: the file, its in-memory copy and its flags.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Prompter.h"
#include "text/Stream.h"
#include "text/TextEncoding.h"

namespace duovex {

struct TViewerSide {
  std::string FileName;                   // empty for no file
  std::unique_ptr<TMemoryStream> Stream;  // the file's text; null when none or it failed to load
  bool ReadOnly = false;
  bool Modified = false;
  bool Editable = false;
  bool IsFormFile = false;  // converted from a binary form file
  uint32_t FileTime = 0;    // DOS time of the file when loaded
  // The encoding the file was read in (Stream holds it as UTF-8), and the one the user chose
  // for it, if any, in place of detection.
  TTextEncoding Encoding;
  std::optional<TTextEncoding> RequestedEncoding;
};

// The text of a file's bytes for the line store: decoded from the requested encoding, else from
// the detected one, else as ISO-8859-1. A requested encoding the bytes are not in is told to
// prompter ("NAME is not in ENCODING: reason") and detection used instead.
std::string DecodeSideBytes(std::string bytes, TViewerSide& side, TPrompter& prompter);

// Loads side.FileName into a new side.Stream. A form file (".dfm", ".~df" in any case) holding a
// valid binary form is loaded as its text form, anything else byte for byte. A file that cannot be
// opened or read tells prompter "Error loading " + name + ": " + the system's reason ("No such
// file or directory", "Is a directory", "Not a regular file") and leaves the side without a
// stream. noEdit makes the side not editable; so does the read-only attribute. The text is
// decoded as DecodeSideBytes says (a form file's is taken as it is).
void LoadSide(TViewerSide& side, bool noEdit, TPrompter& prompter = DefaultPrompter());

// True for the form file extensions ".dfm", its backup ".~dfm" and the older ".~df", in any case.
bool IsFormFileName(const std::string& fileName);

}  // namespace duovex
