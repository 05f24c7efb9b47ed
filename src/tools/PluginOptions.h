#pragma once
// The plugin entries of the main window options: the name typed to install a plugin, the
// extensions as stored, and the description shown for an entry.
#include <string>

namespace duovex {

// The name of a plugin to install: the text cut at the first ".so" or ".dll" (any case).
std::string InstallPluginName(const std::string& text);
// The extensions text as stored: lower case, commas made blanks, dots removed.
std::string PluginExtensionsText(const std::string& text);
bool IsDefaultPluginName(const std::string& name);
// "Duovex's internal text viewer" for "<default>", else what the plugin library says about
// itself: name + ".so not found" when it cannot be loaded, "No info available" without Info.
std::string PluginDescription(const std::string& name);

}  // namespace duovex
