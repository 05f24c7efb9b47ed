/*
 * Keeps dialog factories in a map by name; registering a name again replaces its factory.
 */
#include "platform/qt/DialogRegistry.h"

#include <map>

namespace duovex {

namespace {
// Built on first call, so it exists whenever a registration runs.
std::map<std::string, TDialogFactory>& Registry() {
  static std::map<std::string, TDialogFactory> registry;
  return registry;
}
}  // namespace

void RegisterDialog(const std::string& name, TDialogFactory factory) {
  Registry()[name] = std::move(factory);
}

TDialogFactory FindDialog(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? TDialogFactory() : it->second;
}

}  // namespace duovex
