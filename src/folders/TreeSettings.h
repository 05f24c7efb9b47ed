#pragma once
// The folder window's settings that decide which entries and rows a comparison holds: hidden
// files, folders and the cutoff, read as the window reads them, so that a headless run of a
// session compares as the window does.
#include <cstdint>

namespace duovex {

class TSettingsFile;
class TTreeCompare;

// The cutoff date the settings hold; the 1980 cutoff when the key is empty or unreadable, or
// when the cutoff is disabled ("0").
int32_t ReadCutoff(const TSettingsFile& ini);
// ShowHidden, ShowFolders, CutoffDisabled and Cutoff of the tree from the settings.
void ReadTreeSettings(const TSettingsFile& ini, TTreeCompare& tree);

}  // namespace duovex
