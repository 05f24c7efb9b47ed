/*
 * Rewrites the stored sessions from SessionList and copies their names out for callers.
 */
#include "app/SessionList.h"

#include "app/Globals.h"
#include "platform/SettingsFile.h"

namespace duovex {

void SaveSessionList() {
  TSettingsFile settings;
  // Erased first, or sessions no longer in the list would stay stored.
  settings.EraseSection("Sessions");
  for (int i = 0; i < SessionList.Count(); ++i)
    settings.WriteString("Sessions", SessionList.Name(i), SessionList.ValueAt(i));
}

void FillSessionNames(TStringList& names) {
  names.Clear();
  for (int i = 0; i < SessionList.Count(); ++i) names.Add(SessionList.Name(i));
}

}  // namespace duovex
