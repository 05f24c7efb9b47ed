#include "app/ProcessState.h"

#include <memory>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "fileops/BatchState.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/WorkPool.h"
#include "tools/InvokePlugin.h"

namespace duovex {

bool CancelRequested = false;
TWorkPool WorkPool;

TStringList SessionList;
TStringList SessionListOnDisk;
TStringList PluginList;
TStringList SendToList;
TStringList RulesList;
TSession CurrentSession;
std::function<void(int context)> HelpHandler;

int SortOrder = soName;
TTreeCompare ComparisonTree;

TBatchState Batch;

TStringList ViewerStartOptions;
TInternalViewer BoundInternalViewer;

int StartMode = StartNone;
std::string FirstArgument;
std::string SecondArgument;
bool ConfirmFileView = settings::ConfirmFileViewDefault;
bool FlatButtons = settings::FlatButtonsDefault;

void ResetProcessState() {
  CancelRequested = false;
  // No batch is left running; the threads stay, idle.
  WorkPool.CancelAll();

  SessionList = TStringList();
  SessionListOnDisk = TStringList();
  PluginList = TStringList();
  SendToList = TStringList();
  RulesList = TStringList();
  CurrentSession = TSession();
  HelpHandler = nullptr;

  SortOrder = soName;
  // The rows leave a display list still attached, which then holds none of them; the tree is
  // neither copied nor assigned, so a new one takes the place of the old.
  ComparisonTree.SetBaseFolders("", "");
  std::destroy_at(&ComparisonTree);
  std::construct_at(&ComparisonTree);

  Batch = TBatchState();

  ViewerStartOptions = TStringList();
  BoundInternalViewer = nullptr;

  StartMode = StartNone;
  FirstArgument.clear();
  SecondArgument.clear();
  ConfirmFileView = settings::ConfirmFileViewDefault;
  FlatButtons = settings::FlatButtonsDefault;

  ResetPlatform();
}

}  // namespace duovex
