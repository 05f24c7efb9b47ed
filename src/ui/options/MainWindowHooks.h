#pragma once
// The folder window's "File Comparison Rules" and "Main Window Options" commands.
namespace duovex {

class TMainForm;

// The rules dialog over the session's rules set; on OK the rules list gets the set's new string
// and the comparison starts again. True on OK.
bool ShowMainRules(TMainForm& form);
// The options dialog on its first page over the window's options, which it edits in place; OK
// and Apply apply them to the window, and on OK the expanded folders are scanned again.
// Afterwards a changed folder rules text starts the comparison again. True on OK; the caller
// rebuilds its Open With menus.
bool ShowMainOptions(TMainForm& form);

}  // namespace duovex
