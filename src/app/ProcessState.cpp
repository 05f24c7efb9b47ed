/*
 * Defines the values that start-up leaves for the windows, and resets them together with the state
 * of the layers below through one reset function per layer.
 */
#include "app/ProcessState.h"

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "fileops/BatchState.h"
#include "folders/FoldersState.h"
#include "platform/PlatformState.h"
#include "tools/ToolsState.h"

namespace duovex {

int StartMode = StartNone;
std::string FirstArgument;
std::string SecondArgument;
bool ConfirmFileView = settings::ConfirmFileViewDefault;
bool FlatButtons = settings::FlatButtonsDefault;

namespace {
std::function<void()> WindowStateReset;
}

void SetWindowStateReset(std::function<void()> reset) {
  // An empty function is accepted and removes the hook, since the reset tests it before calling.
  WindowStateReset = std::move(reset);
}

void ResetProcessState() {
  StopPlatformWork();
  // From the top down: windows, a batch or a tree may still refer to the session below.
  if (WindowStateReset) WindowStateReset();
  // These five repeat the initialisers above, so a changed default must be changed in both places.
  StartMode = StartNone;
  FirstArgument.clear();
  SecondArgument.clear();
  ConfirmFileView = settings::ConfirmFileViewDefault;
  FlatButtons = settings::FlatButtonsDefault;
  ResetToolsState();
  ResetBatchState();
  ResetFoldersState();
  ResetCoreState();
  ResetPlatformState();
}

}  // namespace duovex
