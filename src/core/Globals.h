#pragma once
// The process-wide lists loaded from the settings file at start-up, and the current session.
#include "core/Session.h"
#include "platform/StringList.h"

namespace duovex {

extern TStringList SessionList;
extern TStringList PluginList;
extern TStringList SendToList;
extern TStringList RulesList;
extern TSession CurrentSession;

}  // namespace duovex
