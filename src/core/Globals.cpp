/*
 * Defines the process-wide lists, session and help handler, and can put them all back to their
 * empty or default state, dropping whatever was loaded.
 */
#include "core/Globals.h"

namespace duovex {

TStringList SessionList;
TStringList SessionListOnDisk;
TStringList PluginList;
TStringList SendToList;
TStringList RulesList;
TSession CurrentSession;
std::function<void(int context)> HelpHandler;

void ResetCoreState() {
  SessionList = TStringList();
  SessionListOnDisk = TStringList();
  PluginList = TStringList();
  SendToList = TStringList();
  RulesList = TStringList();
  CurrentSession = TSession();
  HelpHandler = nullptr;
}

}  // namespace duovex
