/*
 * Loads and saves the folder window's options and saves lists as settings sections, with helpers
 * for palette lookup and memo text. MainOptionFields names each key, field and default once;
 * ReadMainOptions runs it with a reading visitor and WriteMainOptions with a writing one, so the
 * two stay in step.
 */
#include "core/OptionsMain.h"

#include "core/OptionFields.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace s = settings;

// Red is the lowest byte, so 0x0000FF is red, at index 9. PaletteIndex returns positions in this
// array, so a new order changes its results.
const int PaletteColors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

int PaletteIndex(int colour) {
  // Only an exact match counts: 0x0000FE gives -1 although it is nearly red.
  for (int i = 0; i < 16; ++i)
    if (PaletteColors[i] == colour) return i;
  return -1;
}

bool RestartNeeded(const TMainOptions& before, const TMainOptions& after) {
  // Colours, fonts and confirmations may differ without making this true.
  return before.ShowHidden != after.ShowHidden || before.ShowFolders != after.ShowFolders ||
         before.CutoffDisabled != after.CutoffDisabled;
}

namespace {

// The options WriteMainOptions keeps, in the order of their keys in the section.
template <typename TOptions, typename TVisitor>
void MainOptionFields(TOptions& o, const TVisitor& field) {
  // TOptions becomes const TMainOptions when writing and plain TMainOptions when reading, which
  // lets one list serve both. A line added here is both loaded and saved.
  field(s::AutoPickKey, o.AutoPick, s::AutoPickDefault);
  field(s::ShowHiddenKey, o.ShowHidden, s::ShowHiddenDefault);
  field(s::SubdirectoriesKey, o.ShowFolders, s::SubdirectoriesDefault);
  field(s::ShowArchiveKey, o.ShowArchive, s::ShowArchiveDefault);
  field(s::FlatButtonsKey, o.FlatButtons, s::FlatButtonsDefault);
  field(s::ConfirmCopyKey, o.ConfirmCopy, s::ConfirmCopyDefault);
  field(s::ConfirmCreateKey, o.ConfirmCreate, s::ConfirmCreateDefault);
  field(s::ConfirmReadonlyKey, o.ConfirmReadonly, s::ConfirmReadonlyDefault);
  field(s::ConfirmFileViewKey, o.ConfirmView, s::ConfirmFileViewDefault);
  field(s::FontKey, o.FontText, s::DirFontDefault);
  field(s::ReportFontKey, o.ReportFont, s::ReportFontDefault);
  field(s::NewerColorKey, o.NewerColor, s::NewerColorDefault);
  field(s::OlderColorKey, o.OlderColor, s::OlderColorDefault);
  field(s::OlderThanColorKey, o.OlderThanColor, s::OlderThanColorDefault);
  field(s::SingleSideColorKey, o.SingleSideColor, s::SingleSideColorDefault);
  field(s::ColorSpotsKey, o.ColorSpots, s::ColorSpotsDefault);
}

}  // namespace

TMainOptions ReadMainOptions(const TSettingsFile& ini) {
  const char* w = s::DirectoryWindow;
  TMainOptions o;
  MainOptionFields(o, TOptionReader(ini, w));
  // The cutoff key holds a time or "0" for none; the time buttons' key is kept by their menu item.
  o.CutoffDisabled = ini.ReadString(w, s::CutoffKey, "") == s::CutoffNone;
  o.TimeButtons = ini.ReadBool(w, s::TimeButtonsKey, s::TimeButtonsDefault);
  return o;
}

void WriteMainOptions(TSettingsFile& ini, const TMainOptions& o) {
  MainOptionFields(o, TOptionWriter(ini, s::DirectoryWindow));
}

void WriteListSection(TSettingsFile& ini, const std::string& section, const TStringList& list) {
  // Erased first, or entries no longer in the list would stay in the file. An empty list therefore
  // leaves no entries.
  ini.EraseSection(section);
  for (int i = 0; i < list.Count(); ++i) ini.WriteString(section, list.Name(i), list.ValueAt(i));
}

TStringList SendToFromLines(const std::vector<std::string>& lines) {
  TStringList list;
  // A carriage return counts as blank, so an empty line that ended in CR LF is dropped too. Other
  // lines are added untrimmed.
  for (const std::string& line : lines)
    if (line.find_first_not_of(" \t\r") != std::string::npos) list.Add(line);
  return list;
}

}  // namespace duovex
