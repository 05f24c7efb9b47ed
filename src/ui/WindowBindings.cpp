/*
 * Runs nine registration functions in turn and keeps no state; a new binding needs its call here.
 */
#include "ui/WindowBindings.h"

namespace duovex {

void RegisterWindowBindings() {
  RegisterCopyWarning();
  RegisterDeleteConfirm();
  RegisterDeleteWarning();
  RegisterRenameDlg();
  RegisterPathWarning();
  RegisterSaveSession();
  RegisterViewerOptionHooks();
  RegisterDifferencesReportCommand();
  RegisterInternalViewer();
}

}  // namespace duovex
