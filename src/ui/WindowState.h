#pragma once
// The window library's own process state: the help window and its chosen file (ui/help/Help.cpp),
// the shared report window (report/ui/ReportForm.cpp) and the installed message catalogues with
// their locale (platform/qt/Translators.cpp, set once as the windows start). The viewer and folder
// windows are made and destroyed by their callers and hold no state across them.
namespace duovex {

// Closes the help and report windows and forgets a chosen help file; ResetProcessState calls it
// through the hook RegisterWindowBindings sets.
void ResetWindowState();

}  // namespace duovex
