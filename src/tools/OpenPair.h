#pragma once
// Opening a pair of files: the viewer plugin chosen by file type from the plugin list, or the
// internal file viewer.
#include <string>

namespace duovex {

// Shows the pair (either name may be empty for a missing side). 1 when the internal viewer saved
// a file, so the caller re-reads the pair; 0 otherwise. A plugin that cannot be loaded raises
// EDuovexError "Plugin <name> not found".
int OpenPair(const std::string& first, const std::string& second);

// The extension that chooses the viewer: of first, or of second when first is empty; the text
// after the last "." of the name part, empty when there is none.
std::string PairExtension(const std::string& first, const std::string& second);

// Takes the next blank-separated token off the front of rest (blanks around it removed); empty
// when none is left.
std::string NextExtensionToken(std::string& rest);

// "*" matches every file, "/" a file without extension, anything else the extension ignoring case.
bool ExtensionTokenMatches(const std::string& token, const std::string& extension);

}  // namespace duovex
