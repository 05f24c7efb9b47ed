/*
 * Passes folder names on to the session's left or right setter; dropped names go through the same
 * function once trimmed, and the filters are replaced after them.
 */
#include "folders/SessionFolders.h"

#include "core/Session.h"

namespace duovex {

void SetBaseFolder(TSession& session, TSide side, const std::string& folder) {
  if (side == sdLeft)
    session.SetLeftFolder(folder);
  else
    session.SetRightFolder(folder);
}

void TakeDroppedFolders(TSession& session, TSide side, const std::vector<std::string>& names) {
  if (names.empty()) return;
  auto take = [&session](TSide s, std::string path) {
    // The length test keeps "/" from becoming an empty name.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    SetBaseFolder(session, s, path);
  };
  take(side, names[0]);
  if (names.size() > 1) take(OtherSide(side), names[1]);
  session.Filters.Clear();
  session.Filters.Add("*.*");
}

}  // namespace duovex
