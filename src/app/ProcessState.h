#pragma once
// Every piece of process-wide mutable state, defined in ProcessState.cpp. Each is declared in the
// header of the subsystem that owns its type, so lower layers reach it without this header:
//
//   CancelRequested     platform/CancelRequested.h  the cancel flag of long folder operations
//   WorkPool            platform/WorkPool.h  the threads that compare file contents
//   SessionList         core/Globals.h   saved sessions, "name=settings" lines of [Sessions]
//   PluginList          core/Globals.h   viewer plugins of [Plugins]
//   SendToList          core/Globals.h   Open With applications of [SendTo]
//   RulesList           core/Globals.h   rules sets by name, "name=rules" lines of [Rules]
//   CurrentSession      core/Globals.h   the session the windows work on
//   HelpHandler         core/Globals.h   shows a help topic; bound by the window library's help
//   SortOrder           folders/TreeCompare.h  the sort order of the rows below a folder row
//   ComparisonTree      folders/TreeCompare.h  the folder comparison and its display list
//   Batch               fileops/BatchState.h   the copy or delete batch that runs now
//   ViewerStartOptions  tools/InvokePlugin.h   "mergeoutput=" and "noedit" for the viewer
//   BoundInternalViewer tools/InvokePlugin.h   the internal viewer, bound by the window library
//   StartMode           app/StartUp.h    what the command line asks for (a session index, or
//                                        StartNone, StartTwoFolders, StartTwoFiles)
//   FirstArgument       app/StartUp.h    the first name of the command line
//   SecondArgument      app/StartUp.h    the second name of the command line
//   ConfirmFileView     app/StartUp.h    ask before viewing a file pair (settings file)
//   FlatButtons         app/StartUp.h    flat tool buttons (settings file)
//
// The platform binding (platform/Platform.h) is reset with them.

namespace duovex {

// Puts every piece above back as at program start, before StartUp reads the settings file: empty
// lists, a default session, no handlers, no batch, a fresh comparison tree with no display list
// (a list still attached must be alive: the tree's rows are taken out of it first),
// the settings defaults; and restores the default platform binding. The window library's
// registrations (dialogs, viewer hooks) are not state and stay.
void ResetProcessState();

}  // namespace duovex
