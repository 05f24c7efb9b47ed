#include "core/SessionList.h"

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

void SaveSessionList() {
  TSettingsFile settings;
  settings.EraseSection(settings::SessionsSection);
  for (int i = 0; i < SessionList.Count(); ++i)
    settings.WriteString(settings::SessionsSection, SessionList.Name(i), SessionList.ValueAt(i));
}

void FillSessionNames(TStringList& names) {
  names.Clear();
  for (int i = 0; i < SessionList.Count(); ++i) names.Add(SessionList.Name(i));
}

}  // namespace duovex
