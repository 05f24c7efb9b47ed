/*
 * Copies the stored view options and cutoff into four fields of a tree; it touches no rows, so
 * those already built stay as they are.
 */
#include "folders/TreeSettings.h"

#include <exception>

#include "core/OptionsMain.h"
#include "core/SettingsKeys.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/SettingsFile.h"

namespace duovex {

int32_t ReadCutoff(const TSettingsFile& ini) {
  const std::string text = ini.ReadString(settings::DirectoryWindow, settings::CutoffKey, "");
  // Tested before parsing, so the marker for no cutoff never reaches ParseFileTime; the disabled
  // state itself travels separately, in CutoffDisabled.
  if (text == settings::CutoffNone) return DefaultCutoff;
  try {
    return ParseFileTime(text);
  } catch (const std::exception&) {
    return DefaultCutoff;  // unreadable or empty: the 1980 cutoff stays
  }
}

void ReadTreeSettings(const TSettingsFile& ini, TTreeCompare& tree) {
  const TMainOptions options = ReadMainOptions(ini);
  tree.ShowHidden = options.ShowHidden;
  tree.ShowFolders = options.ShowFolders;
  tree.CutoffDisabled = options.CutoffDisabled;
  tree.Cutoff = ReadCutoff(ini);
}

}  // namespace duovex
