#pragma once
// The rules-set edits of the options dialogs: the number and weight fields of the rules dialog,
// storing one set in the settings file, and naming, loading and deleting sets of the rules list.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

namespace duovex {

class TSettingsFile;

// The field's text as an integer (0 when it is not one), raised to low and cut to high.
int RangedNumber(const std::string& text, int low, int high);

// One line per weight: the weight in decimal, "/", the match string.
std::vector<std::string> WeightLines(const TRulesObject& rules);
// Replaces the weights from memo lines: the leading decimal digits are the weight (0 if none),
// the text after the first "/" the match string (the whole line without "/"). Empty lines add
// nothing.
void SetWeightsFromLines(TRulesObject& rules, const std::vector<std::string>& lines);

// The stored string of a set: folder text, ";", text rules text.
std::string RulesSetText(const TFolderCompareRules& folder, const TRulesObject& text);
// Writes the set to section "Rules" under the text rules' name.
void StoreRulesSet(TSettingsFile& ini, const TFolderCompareRules& folder, const TRulesObject& text);

// A new set's name with every "/", ";" and "=" made "_".
std::string CleanRulesName(const std::string& name);
// Loads both objects from the rules string of name in list (defaults when missing) and names
// them name.
void LoadRulesSet(const TStringList& list, const std::string& name, TFolderCompareRules& folder,
                  TRulesObject& text);
// Sets the value of the first line named exactly name, or appends name=value.
void SetRulesLine(TStringList& list, const std::string& name, const std::string& value);
// Removes the first line named exactly name and rewrites section "Rules" from the whole list.
void DeleteRulesSet(TStringList& list, const std::string& name, TSettingsFile& ini);
// Erases section "Rules" and writes one key per line of list.
void WriteRulesSection(TSettingsFile& ini, const TStringList& list);

// The current session's rules objects afresh from the rules list, by the session's rules name.
void ReloadSessionRules();

}  // namespace duovex
