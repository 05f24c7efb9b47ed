/*
 * Saves the session list by merging it with the file's current section, using SessionListOnDisk as
 * the common base.
 */
#include "core/SessionList.h"

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

void SaveSessionList() {
  TSettingsFile settings;
  TStringList merged = SessionList;
  settings.RewriteSection(settings::SessionsSection, [&](TStringList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
      std::string name = lines.Name(i);
      // With A and B in the base, A in the list and A, B, C in the file, B goes and C is appended.
      if (merged.IndexOfName(name) < 0 && SessionListOnDisk.IndexOfName(name) < 0)
        merged.Add(lines[i]);
    }
    lines = merged;
  });
  SessionList = merged;
  SessionListOnDisk = merged;
}

void NoteSessionListLoaded() {
  SessionListOnDisk = SessionList;
}

void FillSessionNames(TStringList& names) {
  names.Clear();
  for (int i = 0; i < SessionList.Count(); ++i) names.Add(SessionList.Name(i));
}

}  // namespace duovex
