/*
 * Decides how the menu entry looks for the given tool lists and carries out a choice made from it.
 * The lists' sizes select between a hidden entry, a direct command and a submenu; a chosen name is
 * looked up in the Send To list first, which therefore wins over a plugin of the same name.
 */
#include "tools/OpenWithMenu.h"

#include "core/Globals.h"
#include "tools/InvokePlugin.h"
#include "tools/LaunchApplication.h"

namespace duovex {

TOpenWithMenu OpenWithMenuModel(const TStringList& sendTo, const TStringList& plugins,
                                bool withPlugins) {
  TOpenWithMenu menu;
  int count = sendTo.Count();
  int lastPlugin = -1;
  if (withPlugins) {
    for (int i = 0; i < plugins.Count(); ++i) {
      // The internal viewer is not counted, so on its own it leaves the entry hidden, and beside
      // one Send To tool that tool becomes the command. It is still listed once there is a
      // submenu.
      if (plugins.Name(i) == DefaultViewerName) continue;
      ++count;
      lastPlugin = i;
    }
  }
  if (count == 0) return menu;
  menu.Visible = true;
  if (count == 1) {
    menu.IsCommand = true;
    // With a count of 1 and no Send To entry, the loop above has set lastPlugin to a valid index.
    std::string name = sendTo.Count() == 1 ? sendTo.Name(0) : plugins.Name(lastPlugin);
    menu.Caption = std::string(OpenWithCaption) + " " + name;
    return menu;
  }
  for (int i = 0; i < sendTo.Count(); ++i) menu.Items.push_back(sendTo.Name(i));
  if (withPlugins) {
    for (int i = 0; i < plugins.Count(); ++i) {
      std::string name = plugins.Name(i);
      menu.Items.push_back(name == DefaultViewerName ? InternalViewerName : name);
    }
  }
  return menu;
}

TOpenWithMenu OpenWithMenuModel(bool withPlugins) {
  return OpenWithMenuModel(SendToList, PluginList, withPlugins);
}

std::string OpenWithToolName(const std::string& caption) {
  const std::string prefix = std::string(OpenWithCaption) + " ";
  return caption.compare(0, prefix.size(), prefix) == 0 ? caption.substr(prefix.size()) : caption;
}

TOpenWithOutcome OpenWithFromFolderWindow(const std::string& toolName, const std::string& left,
                                          const std::string& right, int activeSide) {
  TOpenWithOutcome outcome;
  if (SendToList.ExactIndexOfName(toolName) >= 0) {
    const bool rightActive = activeSide == 2;
    LaunchApplication(toolName, rightActive ? right : left, rightActive ? left : right, 1);
    outcome.Launched = true;
    return outcome;
  }
  // Only the internal viewer returns 1; a plugin gives 0 or -1, so its row is not re-read.
  outcome.Saved = InvokePlugin(toolName, left, right) == 1;
  return outcome;
}

}  // namespace duovex
