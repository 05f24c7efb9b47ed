#include "core/OptionsMain.h"

#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace s = settings;

const int PaletteColors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

int PaletteIndex(int colour) {
  for (int i = 0; i < 16; ++i)
    if (PaletteColors[i] == colour) return i;
  return -1;
}

bool RestartNeeded(const TMainOptions& before, const TMainOptions& after) {
  return before.ShowHidden != after.ShowHidden || before.ShowFolders != after.ShowFolders ||
         before.CutoffDisabled != after.CutoffDisabled;
}

TMainOptions ReadMainOptions(const TSettingsFile& ini) {
  const char* w = s::DirectoryWindow;
  TMainOptions o;
  o.AutoPick = ini.ReadBool(w, s::AutoPickKey, s::AutoPickDefault);
  o.ShowHidden = ini.ReadBool(w, s::ShowHiddenKey, s::ShowHiddenDefault);
  o.ShowFolders = ini.ReadBool(w, s::SubdirectoriesKey, s::SubdirectoriesDefault);
  o.ShowArchive = ini.ReadBool(w, s::ShowArchiveKey, s::ShowArchiveDefault);
  o.CutoffDisabled = ini.ReadString(w, s::CutoffKey, "") == s::CutoffNone;
  o.ConfirmCopy = ini.ReadBool(w, s::ConfirmCopyKey, s::ConfirmCopyDefault);
  o.ConfirmCreate = ini.ReadBool(w, s::ConfirmCreateKey, s::ConfirmCreateDefault);
  o.ConfirmReadonly = ini.ReadBool(w, s::ConfirmReadonlyKey, s::ConfirmReadonlyDefault);
  o.ConfirmView = ini.ReadBool(w, s::ConfirmFileViewKey, s::ConfirmFileViewDefault);
  o.ColorSpots = ini.ReadBool(w, s::ColorSpotsKey, s::ColorSpotsDefault);
  o.FlatButtons = ini.ReadBool(w, s::FlatButtonsKey, s::FlatButtonsDefault);
  o.TimeButtons = ini.ReadBool(w, s::TimeButtonsKey, s::TimeButtonsDefault);
  o.FontText = ini.ReadString(w, s::FontKey, s::DirFontDefault);
  o.ReportFont = ini.ReadString(w, s::ReportFontKey, s::ReportFontDefault);
  o.NewerColor = ini.ReadInteger(w, s::NewerColorKey, s::NewerColorDefault);
  o.OlderColor = ini.ReadInteger(w, s::OlderColorKey, s::OlderColorDefault);
  o.OlderThanColor = ini.ReadInteger(w, s::OlderThanColorKey, s::OlderThanColorDefault);
  o.SingleSideColor = ini.ReadInteger(w, s::SingleSideColorKey, s::SingleSideColorDefault);
  return o;
}

void WriteMainOptions(TSettingsFile& ini, const TMainOptions& o) {
  const char* w = s::DirectoryWindow;
  ini.WriteBool(w, s::AutoPickKey, o.AutoPick);
  ini.WriteBool(w, s::ShowHiddenKey, o.ShowHidden);
  ini.WriteBool(w, s::SubdirectoriesKey, o.ShowFolders);
  ini.WriteBool(w, s::ShowArchiveKey, o.ShowArchive);
  ini.WriteBool(w, s::FlatButtonsKey, o.FlatButtons);
  ini.WriteBool(w, s::ConfirmCopyKey, o.ConfirmCopy);
  ini.WriteBool(w, s::ConfirmCreateKey, o.ConfirmCreate);
  ini.WriteBool(w, s::ConfirmReadonlyKey, o.ConfirmReadonly);
  ini.WriteBool(w, s::ConfirmFileViewKey, o.ConfirmView);
  ini.WriteString(w, s::FontKey, o.FontText);
  ini.WriteString(w, s::ReportFontKey, o.ReportFont);
  ini.WriteInteger(w, s::NewerColorKey, o.NewerColor);
  ini.WriteInteger(w, s::OlderColorKey, o.OlderColor);
  ini.WriteInteger(w, s::OlderThanColorKey, o.OlderThanColor);
  ini.WriteInteger(w, s::SingleSideColorKey, o.SingleSideColor);
  ini.WriteBool(w, s::ColorSpotsKey, o.ColorSpots);
}

void WriteListSection(TSettingsFile& ini, const std::string& section, const TStringList& list) {
  ini.EraseSection(section);
  for (int i = 0; i < list.Count(); ++i) ini.WriteString(section, list.Name(i), list.ValueAt(i));
}

TStringList SendToFromLines(const std::vector<std::string>& lines) {
  TStringList list;
  for (const std::string& line : lines)
    if (line.find_first_not_of(" \t\r") != std::string::npos) list.Add(line);
  return list;
}

}  // namespace duovex
