/*
 * Moves rules sets between dialog text, rules objects, the name=value lines of the rules list and
 * the settings file. One string holds a whole set, so loading hands the same string to both the
 * folder and the text rules object. SetRulesLine changes the list in memory alone and
 * StoreRulesSet writes one key to the file alone, while DeleteRulesSet changes both.
 */
#include "core/OptionsRules.h"

#include <algorithm>
#include <cstdint>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

int RangedNumber(const std::string& text, int low, int high) {
  int value = 0;
  if (!ParseIntegerText(text, value)) value = 0;
  return std::min(std::max(value, low), high);
}

std::vector<std::string> WeightLines(const TRulesObject& rules) {
  std::vector<std::string> lines;
  for (const TLineWeight& w : rules.Weights)
    lines.push_back(std::to_string(w.Weight) + "/" + w.Match);
  return lines;
}

void SetWeightsFromLines(TRulesObject& rules, const std::vector<std::string>& lines) {
  rules.Weights.clear();
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    int64_t weight = 0;
    // Capping after each digit keeps the next multiplication well inside 64 bits. "14/begin" gives
    // weight 14 and match "begin"; "12" has no slash, so it gives weight 12 and match "12".
    for (size_t i = 0; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      weight = std::min<int64_t>(weight * 10 + (line[i] - '0'), INT32_MAX);
    const size_t slash = line.find('/');
    TLineWeight entry;
    entry.Match = slash == std::string::npos ? line : line.substr(slash + 1);
    entry.Weight = static_cast<int32_t>(weight);
    rules.Weights.push_back(entry);
  }
}

std::string RulesSetText(const TFolderCompareRules& folder, const TRulesObject& text) {
  return folder.SaveToString() + ";" + text.SaveToString();
}

void StoreRulesSet(TSettingsFile& ini, const TFolderCompareRules& folder,
                   const TRulesObject& text) {
  ini.WriteString(settings::RulesSection, text.Name, RulesSetText(folder, text));
}

std::string CleanRulesName(const std::string& name) {
  std::string out = name;
  // "/" separates the fields of a session string and "=" ends the name in a list line, so either
  // would cut the name short.
  for (char& c : out)
    if (c == '/' || c == ';' || c == '=') c = '_';
  return out;
}

void LoadRulesSet(const TStringList& list, const std::string& name, TFolderCompareRules& folder,
                  TRulesObject& text) {
  const std::string value = list.Value(name);
  folder.LoadFromString(value);
  text.LoadFromString(value);
  text.Name = name;
}

void SetRulesLine(TStringList& list, const std::string& name, const std::string& value) {
  const int i = list.ExactIndexOfName(name);
  if (i < 0)
    list.Add(name + "=" + value);
  else
    list.Lines[static_cast<size_t>(i)] = name + "=" + value;
}

void DeleteRulesSet(TStringList& list, const std::string& name, TSettingsFile& ini) {
  const int i = list.ExactIndexOfName(name);
  if (i >= 0) list.Delete(i);
  WriteRulesSection(ini, list);
}

void WriteRulesSection(TSettingsFile& ini, const TStringList& list) {
  // Without the erase, keys of sets no longer in the list would stay in the file.
  ini.EraseSection(settings::RulesSection);
  for (int i = 0; i < list.Count(); ++i)
    ini.WriteString(settings::RulesSection, list.Name(i), list.ValueAt(i));
}

void ReloadSessionRules() {
  // An empty name loads the default set, but the session keeps its empty name, so this copy is put
  // back after LoadRulesSet overwrites it.
  const std::string name = CurrentSession.TextRules.Name;
  LoadRulesSet(RulesList, name.empty() ? settings::DefaultRulesName : name,
               CurrentSession.FolderRules, CurrentSession.TextRules);
  CurrentSession.TextRules.Name = name;
}

}  // namespace duovex
