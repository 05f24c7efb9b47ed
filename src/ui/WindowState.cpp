/*
 * Resets the help state first, then the shared report window.
 */
#include "ui/WindowState.h"

#include "report/ui/ReportForm.h"
#include "ui/help/Help.h"

namespace duovex {

void ResetWindowState() {
  ResetHelpState();
  ResetReportForm();
}

}  // namespace duovex
