/*
 * Chooses the viewer for a pair by matching its extension against each plugin's token list, in
 * list order. The first matching plugin that takes the pair ends the search, and the internal
 * viewer is used when none does.
 */
#include "tools/OpenPair.h"

#include "core/Globals.h"
#include "platform/StringList.h"
#include "tools/InvokePlugin.h"

namespace duovex {

std::string PairExtension(const std::string& first, const std::string& second) {
  const std::string& name = first.empty() ? second : first;
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  size_t separator = name.find_last_of("/\\:");
  // A dot in a folder name does not count: /src.d/makefile has no extension.
  if (separator != std::string::npos && dot < separator) return "";
  return name.substr(dot + 1);
}

// For "pas  dfm" this returns pas and leaves " dfm"; the next call trims that blank, returns dfm
// and empties rest, which ends the caller's loop.
std::string NextExtensionToken(std::string& rest) {
  size_t begin = rest.find_first_not_of(' ');
  if (begin == std::string::npos) {
    rest.clear();
    return "";
  }
  size_t end = rest.find_last_not_of(' ');
  std::string trimmed = rest.substr(begin, end - begin + 1);
  size_t blank = trimmed.find(' ');
  if (blank == std::string::npos) {
    rest.clear();
    return trimmed;
  }
  rest = trimmed.substr(blank + 1);
  return trimmed.substr(0, blank);
}

bool ExtensionTokenMatches(const std::string& token, const std::string& extension) {
  if (token == "*") return true;
  if (token == "/") return extension.empty();
  return !token.empty() && SameTextIgnoringCase(token, extension);
}

int OpenPair(const std::string& first, const std::string& second) {
  const std::string extension = PairExtension(first, second);
  for (int i = 0; i < PluginList.Count(); ++i) {
    const std::string name = PluginList.Name(i);
    std::string rest = PluginList.ValueAt(i);
    for (std::string token = NextExtensionToken(rest); !token.empty();
         token = NextExtensionToken(rest)) {
      if (!ExtensionTokenMatches(token, extension)) continue;
      int result = InvokePlugin(name, first, second);
      // Only -1 lets the search go on. An exception from a plugin that cannot be loaded leaves the
      // loop, so later entries are not tried.
      if (result != -1) return result;
    }
  }
  return InvokePlugin(DefaultViewerName, first, second);
}

}  // namespace duovex
