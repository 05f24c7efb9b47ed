#pragma once
// The core layer's process state: the lists loaded from the settings file at start-up, the current
// session, and the help handler. Defined in core/Globals.cpp.
#include <functional>

#include "core/Session.h"
#include "platform/StringList.h"

namespace duovex {

extern TStringList SessionList;
// The session names as this process last read or wrote them in the settings file.
extern TStringList SessionListOnDisk;
extern TStringList PluginList;
extern TStringList SendToList;
extern TStringList RulesList;
extern TSession CurrentSession;

// Called with a help context number on F1; empty until the window library's help is installed.
extern std::function<void(int context)> HelpHandler;

// Empty lists, a default session, no help handler.
void ResetCoreState();

}  // namespace duovex
