#pragma once
// The values of the folder window's "Directory Window" options (those the main window options
// edit, and the time-zone buttons), the 16-colour palette the colour boxes choose from, and
// reading and writing the options, plugin and Send To lists in the settings file.
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace duovex {

class TSettingsFile;

// Black, maroon, green, olive, navy, purple, teal, gray, silver, red, lime, yellow, blue,
// fuchsia, aqua, white as 0x00BBGGRR.
extern const int PaletteColors[16];
// The palette index of colour, -1 when it is not in the palette.
int PaletteIndex(int colour);

struct TMainOptions {
  bool AutoPick = true;
  bool ShowHidden = false;
  bool ShowFolders = true;
  bool ShowArchive = false;
  bool CutoffDisabled = false;
  bool ConfirmCopy = true;
  bool ConfirmCreate = true;
  bool ConfirmReadonly = true;
  bool ConfirmView = true;
  bool ColorSpots = true;
  bool FlatButtons = true;
  bool TimeButtons = false;  // the time-zone buttons show without an offset too
  std::string FontText;      // the list's font with its colour (matching rows)
  std::string ReportFont;
  int NewerColor = 0, OlderColor = 0, OlderThanColor = 0, SingleSideColor = 0;
};

// A change of the hidden-files, folders or cutoff option needs a new scan.
bool RestartNeeded(const TMainOptions& before, const TMainOptions& after);
// The options from the "Directory Window" keys, their defaults where a key is missing; the
// cutoff is disabled when its key says "0".
TMainOptions ReadMainOptions(const TSettingsFile& ini);
// The "Directory Window" keys of the options, in their fixed order (the cutoff flag and the
// time-zone buttons are not among them).
void WriteMainOptions(TSettingsFile& ini, const TMainOptions& options);
// Erases section and writes every line as name and value (no "=": an empty value).
void WriteListSection(TSettingsFile& ini, const std::string& section, const TStringList& list);
// The memo's lines without the empty (or blank) ones.
TStringList SendToFromLines(const std::vector<std::string>& lines);

}  // namespace duovex
