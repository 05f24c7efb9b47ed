#pragma once
// The window library's own process state: the help window and its chosen file (ui/help/Help.cpp)
// and the shared report window (report/ui/ReportForm.cpp). The viewer and folder windows are
// made and destroyed by their callers and hold no state across them.
namespace duovex {

// Closes the help and report windows and forgets a chosen help file; ResetProcessState calls it
// through the hook RegisterWindowBindings sets.
void ResetWindowState();

}  // namespace duovex
