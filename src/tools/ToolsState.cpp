/*
 * Holds the process-wide tool state; the reset polls each launched child once without blocking, so
 * a program still running cannot delay it.
 */
#include "tools/ToolsState.h"

#include <sys/wait.h>

#include "platform/StringList.h"
#include "tools/InvokePlugin.h"

namespace duovex {

TStringList ViewerStartOptions;
TInternalViewer BoundInternalViewer;
std::vector<pid_t> LaunchedChildren;

void ResetToolsState() {
  ViewerStartOptions = TStringList();
  BoundInternalViewer = nullptr;
  for (pid_t child : LaunchedChildren) waitpid(child, nullptr, WNOHANG);
  LaunchedChildren.clear();
}

}  // namespace duovex
