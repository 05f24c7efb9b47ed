#pragma once
// Operations on the session list (section "Sessions" of the settings file).
#include "platform/StringList.h"

namespace duovex {

// Writes the session list as section "Sessions", in list order, in one locked write that merges
// what another window saved meanwhile: a session in the file that this process neither holds nor
// knew of when it last read or wrote the section is kept (added to the list's end), while one it
// knew of and no longer holds was deleted here and goes. The list then holds what was written.
void SaveSessionList();
// Records the session list as just loaded from the settings file, the base of the next merge.
void NoteSessionListLoaded();
// Clears names and adds the name of every session line, in order, the untitled one included.
void FillSessionNames(TStringList& names);

}  // namespace duovex
