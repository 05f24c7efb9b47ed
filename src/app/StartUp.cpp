/*
 * Turns the settings file and the command-line words into the process-wide state a run starts
 * from. StartUp fills the lists first, because the later steps read them: the current session may
 * take its rules from RulesList, and the start mode is found by looking the first name up in
 * SessionList. GiveRules is the shared last step for both the session prepared at start and a
 * later UseRulesSet.
 */
#include "app/StartUp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/Prompter.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace {

namespace fs = std::filesystem;

// The first-start line goes into the list alone and is not written to the file. With a null line
// an empty section leaves the list empty.
void LoadList(const TSettingsFile& ini, const char* section, TStringList& list,
              const char* firstStartLine) {
  list.Clear();
  ini.ReadSectionValues(section, list);
  if (list.Empty() && firstStartLine) list.Add(firstStartLine);
}

// Writes the built-in sets when "Rules" is empty. When the file cannot be written the failure is
// reported once and the built-ins are kept in memory, so the run still knows every set by name.
void LoadRules(TSettingsFile& ini, TPrompter& prompter) {
  RulesList.Clear();
  ini.ReadSectionValues(settings::RulesSection, RulesList);
  if (!RulesList.Empty()) return;
  try {
    for (const auto& set : settings::BuiltInRulesSets)
      ini.WriteString(settings::RulesSection, set.Name, set.Rules);
  } catch (const EDuovexError& e) {
    prompter.Tell(e.what(), mkError);
  }
  // The list is still empty here, so this second read cannot double a set. If it finds nothing,
  // the built-ins are added in the same "name=rules" form.
  ini.ReadSectionValues(settings::RulesSection, RulesList);
  if (RulesList.Empty())
    for (const auto& set : settings::BuiltInRulesSets)
      RulesList.Add(std::string(set.Name) + "=" + set.Rules);
}

// Both rules objects read the same text, which keeps folder and text comparison on one set. The
// name is assigned last, so it holds whatever the load does.
void GiveRules(TSession& session, const std::string& name, const std::string& rules) {
  session.FolderRules.LoadFromString(rules);
  session.TextRules.LoadFromString(rules);
  session.TextRules.Name = name;
}

void PrepareCurrentSession(const TSettingsFile& ini) {
  TSession& s = CurrentSession;
  s.Name.clear();
  s.LeftBaseFolder.clear();
  s.RightBaseFolder.clear();
  s.Filters.Clear();
  s.Filters.Add("*.*");
  std::string rules = ini.ReadString(settings::RulesSection, settings::DefaultRulesName, "");
  // Needs LoadRules to have run: when the file gives no default rules, the list may still hold the
  // built-in ones.
  if (rules.empty()) rules = RulesList.Value(settings::DefaultRulesName);
  GiveRules(s, settings::DefaultRulesName, rules);
}

bool IsFolder(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a folder counts as a folder; a missing path does not.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path made absolute against the folder the program was started in, "." and ".." resolved
// by name, without a final "/" unless it is the root.
std::string AbsoluteName(const std::string& name) {
  fs::path p(name);
  if (p.is_relative()) {
    std::error_code ec;
    fs::path start = fs::current_path(ec);
    p = ec ? p : start / p;
  }
  // Started in /home/u/a, "../b/" becomes /home/u/a/../b/, then /home/u/b/, and the loop leaves
  // /home/u/b.
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// A saved session's name wins over a folder of the same name, and a folder wins over a file.
void ChooseStartMode() {
  StartMode = StartNone;
  if (FirstArgument.empty()) return;
  // The loop does not stop at a match, so among names that differ only in case the last one is
  // taken.
  for (int i = 0; i < SessionList.Count(); ++i)
    if (SameTextIgnoringCase(FirstArgument, SessionList.Name(i))) StartMode = i;
  if (StartMode != StartNone) return;
  if (IsFolder(FirstArgument)) {
    StartMode = StartTwoFolders;
    FirstArgument = AbsoluteName(FirstArgument);
    SecondArgument = SecondArgument.empty() ? FirstArgument : AbsoluteName(SecondArgument);
    return;
  }
  // "x/y.txt" gives "y.txt" and starts the two-file mode, even if no such file exists. "x/" that
  // is no folder gives an empty name and the mode stays StartNone.
  size_t slash = FirstArgument.rfind('/');
  std::string namePart =
      slash == std::string::npos ? FirstArgument : FirstArgument.substr(slash + 1);
  if (namePart.empty()) return;
  StartMode = StartTwoFiles;
  FirstArgument = AbsoluteName(FirstArgument);
  if (!SecondArgument.empty()) SecondArgument = AbsoluteName(SecondArgument);
}

}  // namespace

// The CRC tables are built on their first use, so that a run that computes no CRC never pays
// for them.
void StartProgram(const std::vector<std::string>& words) {
  StartUp(words);
}

void StartUp(const std::vector<std::string>& words, TPrompter& prompter) {
  StartMode = StartNone;
  TSettingsFile ini(settings::FileName);
  ini.HoldText();
  LoadList(ini, settings::SessionsSection, SessionList, settings::DefaultSessionLine);
  NoteSessionListLoaded();
  LoadList(ini, settings::PluginsSection, PluginList, settings::DefaultPluginLine);
  LoadList(ini, settings::SendToSection, SendToList, nullptr);
  LoadRules(ini, prompter);
  ConfirmFileView = ini.ReadBool(settings::DirectoryWindow, settings::ConfirmFileViewKey,
                                 settings::ConfirmFileViewDefault);
  FlatButtons = ini.ReadBool(settings::DirectoryWindow, settings::FlatButtonsKey,
                             settings::FlatButtonsDefault);
  PrepareCurrentSession(ini);
  AnalyseCommandLine(words, FirstArgument, SecondArgument);
  ChooseStartMode();
}

bool UseRulesSet(const std::string& name) {
  int index = RulesList.IndexOfName(name);
  if (index < 0) return false;
  // Passes the name as the list spells it, not as the caller typed it.
  GiveRules(CurrentSession, RulesList.Name(index), RulesList.ValueAt(index));
  return true;
}

}  // namespace duovex
