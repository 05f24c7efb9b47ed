#pragma once
// The tools layer's process state: the internal viewer's binding and start options
// (tools/InvokePlugin.h) and the applications started from Open With that are not yet reaped.
// Defined in tools/ToolsState.cpp.
#include <sys/types.h>

#include <vector>

namespace duovex {

// Started applications, reaped once they finish at the next launch.
extern std::vector<pid_t> LaunchedChildren;

// No viewer binding, no start options; finished children reaped, running ones forgotten (the
// system reaps them when the process ends).
void ResetToolsState();

}  // namespace duovex
