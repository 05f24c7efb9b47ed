#pragma once
// What the window library registers with the engine and with its own windows: the question
// dialogs of the Qt message service (by class name), the viewer's hooks to the options, rules and
// report windows, the internal viewer of OpenPair and InvokePlugin, and the fitting of every window
// into its screen (ui/common/ScreenFit.h). RegisterWindowBindings
// makes them all; the library's entry calls it once before any window opens, and so do the Qt
// tests. Registering again replaces each binding with the same one.

namespace duovex {

void RegisterWindowBindings();

// One per binding, each defined beside what it binds.
void RegisterCopyWarning();        // fileops/ui/CopyWarning.cpp: dialog "TCopyWarning"
void RegisterDeleteConfirm();      // fileops/ui/DeleteConfirm.cpp: dialog "TDeleteConfirm"
void RegisterDeleteWarning();      // fileops/ui/DeleteWarning.cpp: dialog "TDeleteWarning"
void RegisterRenameDlg();          // fileops/ui/RenameDlg.cpp: dialog "TRenameDlg"
void RegisterPathWarning();        // core/ui/PathWarning.cpp: dialog "TPathWarning"
void RegisterSaveSession();        // core/ui/SaveSession.cpp: dialog "TSaveSession"
void RegisterViewerOptionHooks();  // ui/options/OptionsHooks.cpp: the viewer's rules and options
void RegisterDifferencesReportCommand();  // report/ui/ReportCommands.cpp: the viewer's report
void RegisterInternalViewer();  // tools/ui/ViewerBinding.cpp: InternalViewer() shows the viewer

}  // namespace duovex
