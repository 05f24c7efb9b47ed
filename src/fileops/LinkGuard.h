#pragma once
// Inside the compared trees a symbolic link is a name: copies, deletes and renames never write
// into a folder reached through one (the base folders themselves may be links).
#include <string>

namespace duovex {

class TEntry;
class TPrompter;

// The path of the first folder between the entry's base folder and the entry that was reached
// through a link, or empty when there is none.
std::string LinkedFolderAbove(const TEntry& entry);
// The first link on disk among the folders from just below base down to folder (folder itself
// included), or empty when there is none; base is not looked at.
std::string LinkedFolderOnPath(const std::string& base, const std::string& folder);
// Tells that action (a verb: "copy to", "delete") on path was refused because link is a link to
// a folder. Answers false, for returning at once.
bool RefuseThroughLink(const std::string& action, const std::string& path, const std::string& link,
                       TPrompter& prompter);

}  // namespace duovex
