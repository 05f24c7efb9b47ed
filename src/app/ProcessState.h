#pragma once
// The index of every piece of process-wide mutable state. Each layer defines its own and resets
// it; ResetProcessState below resets them all, top layer first:
//
//   app        app/StartUp.h, defined here
//     StartMode            what the command line asks for (a session index, or StartNone,
//                          StartTwoFolders, StartTwoFiles)
//     FirstArgument        the first name of the command line
//     SecondArgument       the second name of the command line
//     ConfirmFileView      ask before viewing a file pair (settings file)
//     FlatButtons          flat tool buttons (settings file)
//   tools      tools/ToolsState.cpp
//     ViewerStartOptions   "mergeoutput=" and "noedit" for the viewer (tools/InvokePlugin.h)
//     BoundInternalViewer  the internal viewer, bound by the window library (tools/InvokePlugin.h)
//     LaunchedChildren     Open With applications not yet reaped (tools/ToolsState.h)
//   fileops    fileops/BatchState.cpp
//     Batch                the copy or delete batch that runs now
//   folders    folders/FoldersState.cpp
//     SortOrder            the sort order of the rows below a folder row (folders/TreeCompare.h)
//     ComparisonTree       the folder comparison and its display list (folders/TreeCompare.h)
//   core       core/Globals.cpp
//     SessionList          saved sessions, "name=settings" lines of [Sessions]
//     SessionListOnDisk    the session names as last read or written in the settings file
//     PluginList           viewer plugins of [Plugins]
//     SendToList           Open With applications of [SendTo]
//     RulesList            rules sets by name, "name=rules" lines of [Rules]
//     CurrentSession       the session the windows work on
//     HelpHandler          shows a help topic; bound by the window library's help
//   platform   platform/PlatformState.cpp
//     CancelRequested      the cancel flag of long folder operations
//     WorkPool             the threads that compare file contents
//     Platform()           the binding of the services that talk to the user
//     (the listing helper thread of platform/FolderListing.cpp is idle between listings)
//   windows    the window library's own, reset through the hook it sets (ui/WindowState.h)
//
// No engine layer includes this header: each reaches its own state through its own headers.
#include <functional>

namespace duovex {

// Puts every piece above back as at program start, before StartUp reads the settings file: empty
// lists, a default session, no handlers, no batch, a fresh comparison tree with no display list
// (a list still attached must be alive: the tree's rows are taken out of it first),
// the settings defaults; and restores the default platform binding. The window library's
// registrations (dialogs, viewer hooks) are not state and stay.
void ResetProcessState();

// The window library's reset of its own state, called first by ResetProcessState.
void SetWindowStateReset(std::function<void()> reset);

}  // namespace duovex
