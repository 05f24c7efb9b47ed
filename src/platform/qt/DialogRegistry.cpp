#include "platform/qt/DialogRegistry.h"

#include <map>

namespace duovex {

namespace {
std::map<std::string, DialogFactory>& Registry() {
  static std::map<std::string, DialogFactory> registry;
  return registry;
}
}  // namespace

void RegisterDialog(const std::string& name, DialogFactory factory) {
  Registry()[name] = std::move(factory);
}

DialogFactory FindDialog(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? DialogFactory() : it->second;
}

}  // namespace duovex
