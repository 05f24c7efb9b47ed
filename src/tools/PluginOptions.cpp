/*
 * Converts what the user types for a plugin into its stored form and produces the description
 * shown for an entry, turning load failures into text instead of letting them escape.
 */
#include "tools/PluginOptions.h"

#include <algorithm>

#include "platform/TextCase.h"
#include "tools/InvokePlugin.h"

namespace duovex {

std::string InstallPluginName(const std::string& text) {
  const std::string lower = AsciiLower(text);
  // A failed find gives npos, the largest value, so min picks whichever suffix comes first.
  size_t cut = std::min(lower.find(".so"), lower.find(".dll"));
  return cut == std::string::npos ? text : text.substr(0, cut);
}

std::string PluginExtensionsText(const std::string& text) {
  std::string out;
  // ".PAS,.Dfm" becomes "pas dfm", the blank-separated form that OpenPair splits.
  for (char c : AsciiLower(text)) {
    if (c == '.') continue;
    out += c == ',' ? ' ' : c;
  }
  return out;
}

bool IsDefaultPluginName(const std::string& name) {
  return SameTextIgnoringCase(name, DefaultViewerName);
}

std::string PluginDescription(const std::string& name) {
  if (IsDefaultPluginName(name)) return "Duovex's internal text viewer";
  std::string info;
  try {
    info = PluginInfo(name);
  } catch (const std::exception& e) {
    // This must stay equal to the message TPluginLibrary throws, since the text alone identifies
    // the case.
    if (std::string(e.what()) == "Plugin " + name + " not found") return name + ".so not found";
    return e.what();
  }
  return info.empty() ? "No info available" : info;
}

}  // namespace duovex
