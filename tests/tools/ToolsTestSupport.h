#pragma once
// Shared by the tools tests: the process lists put back after each test, a scripted prompter,
// and the calls the internal viewer received.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "tools/InvokePlugin.h"

namespace duovex::test {

class ToolsTest : public ::testing::Test {
 protected:
  // The lists are empty and the platform unbound (the test main resets them around every test).
  void SetUp() override {
    Platform().Messages = &Script;
    InternalViewer() = [this](const TViewerRequest& request) {
      Viewed.emplace_back(request.Left, request.Right);
      return ViewerSaves;
    };
  }

  TScriptedMessages Script;
  std::vector<std::pair<std::string, std::string>> Viewed;
  bool ViewerSaves = false;

 private:
};

}  // namespace duovex::test
