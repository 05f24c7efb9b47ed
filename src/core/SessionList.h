#pragma once
// Operations on the session list (section "Sessions" of the settings file).
#include "platform/StringList.h"

namespace duovex {

// Erases section "Sessions" and writes every line of the session list as a key, in list order.
void SaveSessionList();
// Clears names and adds the name of every session line, in order, the untitled one included.
void FillSessionNames(TStringList& names);

}  // namespace duovex
