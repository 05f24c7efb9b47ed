#pragma once
// Viewer plugins and the internal viewer. A plugin is the library name + ".so" in the program's
// own folder (never found through a library search path; a name holding "/" is not found). Its
// entry points have C linkage and take length-prefixed texts (a length byte, the characters, and
// a terminating zero that the contract does not promise):
//   void SetIniFilename(const unsigned char* iniPath);  optional; the settings file's full path
//   void InvokeViewer(const unsigned char* left, const unsigned char* right);
//   void Info(unsigned char* buffer);  256 bytes: the library's file name in, a description out
// The library is loaded for one call and unloaded before control returns, also when it fails.
#include <functional>
#include <string>

#include "core/SettingsKeys.h"
#include "platform/Prompter.h"
#include "platform/StringList.h"

namespace duovex {

constexpr const char* DefaultViewerName = settings::DefaultName;
constexpr const char* InternalViewerName = "Internal Text Viewer";

// One viewing in the internal viewer.
struct TViewerRequest {
  std::string Left, Right;
  std::string MergeOutput;  // the file the modified text is written to instead; empty for none
  bool NoEdit = false;
};
// Shows the internal viewer modally; true when it saved a file. The window library binds it.
using TInternalViewer = std::function<bool(const TViewerRequest&)>;
TInternalViewer& InternalViewer();
// The binding InternalViewer() returns; defined in tools/ToolsState.cpp.
extern TInternalViewer BoundInternalViewer;

// Options a start-up may give the internal viewer: "mergeoutput=<file>" and "noedit". Nothing
// fills it yet, so the viewer gets no merge output and allows edits. Defined in
// tools/ToolsState.cpp.
extern TStringList ViewerStartOptions;

// "<default>" or "Internal Text Viewer" (any case): the internal viewer, 1 when it saved, else 0.
// Otherwise the plugin: 0 when it showed the pair, -1 when it has no InvokeViewer (the pair is not
// taken). A library that cannot be loaded raises EDuovexError "Plugin <name> not found". An
// internal viewer the window library did not bind is told to prompter.
int InvokePlugin(const std::string& name, const std::string& left, const std::string& right,
                 TPrompter& prompter = DefaultPrompter());

// The one-line description a plugin gives through Info; raises as InvokePlugin when not found.
std::string PluginInfo(const std::string& name);

// The library file of a plugin name: ProgramFolder()/name.so, or empty for a name holding "/".
std::string PluginLibraryPath(const std::string& name);

}  // namespace duovex
