#pragma once
// Texts of the folder window outside its rows: the folder headers, the time-zone buttons and
// menu, and the cutoff command.
#include <string>

#include "platform/Side.h"

namespace duovex {

class TEntryCompare;
class TTreeCompare;

// The folder a side's header names: the folder of the focused row's entry on that side (with
// its trailing slash), else the side's base folder with one. focused: null without a selection.
std::string HeaderFolder(const TEntryCompare* focused, TSide side, const std::string& baseFolder);
// A time-zone button: "" for no offset, else "+2:00" or "-5:00".
std::string TimeZoneButtonText(int hours);
// A time-zone menu item: "&None" for 0, else "+2:00" or "-5:00".
std::string TimeZoneItemCaption(int hours);
// "Set &Cutoff", with " (<date and time>)" while the cutoff is enabled.
std::string CutoffCaption(const TTreeCompare& tree);

}  // namespace duovex
