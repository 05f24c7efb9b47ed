#include "fileops/LinkGuard.h"

#include <sys/stat.h>

#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"

namespace duovex {

std::string LinkedFolderAbove(const TEntry& entry) {
  std::string found;
  // The base folder has no parent; every folder below it is looked at, the highest link wins.
  for (const TFolder* up = entry.Parent; up && up->Parent; up = up->Parent)
    if (up->Link) found = FullPath(*up);
  return found;
}

std::string LinkedFolderOnPath(const std::string& base, const std::string& folder) {
  std::string top = RemoveBackslash(base);
  std::string path = RemoveBackslash(folder);
  if (path.size() <= top.size() || !PathWithin(path, top)) return {};
  // Marks the slash before the next name. From base "/a", folder "/a/b/c" tests "/a/b" and then
  // "/a/b/c"; base "/" is itself that slash, hence 0.
  size_t at = top == "/" ? 0 : top.size();
  while (at < path.size()) {
    size_t next = path.find('/', at + 1);
    if (next == std::string::npos) next = path.size();
    std::string prefix = path.substr(0, next);
    struct stat st;
    // lstat describes the link itself; stat would follow it and S_ISLNK would never hold.
    if (::lstat(prefix.c_str(), &st) != 0) return {};  // nothing below a missing folder
    if (S_ISLNK(st.st_mode)) return prefix;
    at = next;
  }
  return {};
}

bool RefuseThroughLink(const std::string& action, const std::string& path, const std::string& link,
                       TPrompter& prompter) {
  prompter.Tell("Can't " + action + " " + path + "\r" + link +
                    " is a link: nothing is written into a folder reached through a link",
                mkWarning);
  return false;
}

}  // namespace duovex
