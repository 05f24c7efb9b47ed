#pragma once
// Base folders the folder window gives the session: one chosen from a row ("Set as Base
// Folder"), or folders dropped on the window.
#include <string>
#include <vector>

#include "platform/Side.h"

namespace duovex {

class TSession;

// Sets the session's base folder on side (the session becomes "<untitled>" when it changes).
void SetBaseFolder(TSession& session, TSide side, const std::string& folder);
// The first name becomes side's base folder and a second one the other side's (further names
// are ignored); a trailing slash is taken off a name longer than one character. The filters
// become "*.*". Nothing changes without names.
void TakeDroppedFolders(TSession& session, TSide side, const std::vector<std::string>& names);

}  // namespace duovex
