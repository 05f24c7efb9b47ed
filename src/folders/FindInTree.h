#pragma once
// Find Filename over the whole comparison tree: the next file whose name matches, searched in the
// list's order through open and closed folders alike, the folders above a match opened to show it.
#include <string>

namespace duovex {

class TEntryCompare;
class TTreeCompare;

// Whether a file name matches the search text: as a mask (MaskMatches) when the text holds "*"
// or "?", else when it holds the text; letter case ignored either way.
bool FileNameMatches(const std::string& text, const std::string& name);

enum TFindOutcome : uint8_t { foFound, foNotFound, foCancelled };

struct TFindResult {
  TFindOutcome Outcome = foNotFound;
  TEntryCompare* Row = nullptr;  // the shown file row found
};

// Searches for the first shown file row after `after` (null: from the top), then from the top
// round to `after`, with an entry of a matching name. Closed folders are listed as the search
// reaches them (folders reached through a link are not entered), with progress ("Searching...")
// and cancel; the folders above a match are opened, and the others stay closed.
TFindResult FindNextFile(TTreeCompare& tree, const std::string& text, const TEntryCompare* after);

}  // namespace duovex
