/*
 * Hands over the function that clears the windows' state, then runs the registrations one after
 * another; a new binding needs its call added here.
 */
#include "ui/WindowBindings.h"

#include "ui/common/AccessibleTable.h"
#include "ui/common/ScreenFit.h"

#include "app/ProcessState.h"
#include "ui/WindowState.h"

namespace duovex {

void RegisterWindowBindings() {
  SetWindowStateReset(ResetWindowState);
  RegisterCopyWarning();
  RegisterDeleteConfirm();
  RegisterDeleteWarning();
  RegisterRenameDlg();
  RegisterPathWarning();
  RegisterSaveSession();
  RegisterViewerOptionHooks();
  RegisterDifferencesReportCommand();
  RegisterInternalViewer();
  RegisterScreenFit();
  RegisterAccessibleTables();
}

}  // namespace duovex
