/*
 * Builds captions from the values passed in and keeps no state; the menu item takes its text from
 * the button function, so both spell an offset alike.
 */
#include "folders/FolderTexts.h"

#include "folders/CompareRow.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/Paths.h"

namespace duovex {

std::string HeaderFolder(const TEntryCompare* focused, TSide side, const std::string& baseFolder) {
  const TEntry* entry = focused ? focused->EntryOn(side) : nullptr;
  return entry ? ExtractFilePath(FullPath(*entry)) : AddBackslash(baseFolder);
}

std::string TimeZoneButtonText(int hours) {
  if (hours == 0) return std::string();
  // std::to_string writes the minus sign itself, so just positive hours need a sign added: 3
  // becomes "+3:00".
  return (hours > 0 ? "+" : "") + std::to_string(hours) + ":00";
}

std::string TimeZoneItemCaption(int hours) {
  return hours == 0 ? std::string("&None") : TimeZoneButtonText(hours);
}

std::string CutoffCaption(const TTreeCompare& tree) {
  std::string caption = "Set &Cutoff";
  if (!tree.CutoffDisabled) caption += " (" + FileTimeText(tree.Cutoff) + ")";
  return caption;
}

}  // namespace duovex
