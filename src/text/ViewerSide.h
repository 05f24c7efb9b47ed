#pragma once
// One side of the file viewer as loading sees it: the file, its in-memory copy and its flags.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Prompter.h"
#include "text/Stream.h"

namespace duovex {

struct TViewerSide {
  std::string FileName;                   // empty for no file
  std::unique_ptr<TMemoryStream> Stream;  // the file's text; null when none or it failed to load
  bool ReadOnly = false;
  bool Modified = false;
  bool Editable = false;
  bool IsFormFile = false;  // converted from a binary form file
  uint32_t FileTime = 0;    // DOS time of the file when loaded
};

// Loads side.FileName into a new side.Stream. A form file (".dfm", ".~df" in any case) holding a
// valid binary form is loaded as its text form, anything else byte for byte. A file that cannot be
// opened or read tells prompter "Error loading " + name + ": " + the system's reason ("No such
// file or directory", "Is a directory", "Not a regular file") and leaves the side without a
// stream. noEdit makes the side not editable; so does the read-only attribute.
void LoadSide(TViewerSide& side, bool noEdit, TPrompter& prompter = DefaultPrompter());

// True for the form file extensions ".dfm", its backup ".~dfm" and the older ".~df", in any case.
bool IsFormFileName(const std::string& fileName);

}  // namespace duovex
