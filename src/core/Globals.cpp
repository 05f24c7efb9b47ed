/*
 * Holds the single definitions of these process-wide lists and the current session.
 */
#include "core/Globals.h"

namespace duovex {

TStringList SessionList;
TStringList PluginList;
TStringList SendToList;
TStringList RulesList;
TSession CurrentSession;

}  // namespace duovex
