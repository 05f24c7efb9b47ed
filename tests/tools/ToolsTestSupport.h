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
  void SetUp() override {
    SavedPlugins = PluginList;
    SavedSendTo = SendToList;
    PluginList.Clear();
    SendToList.Clear();
    Platform().Messages = &Script;
    InternalViewer() = [this](const TViewerRequest& request) {
      Viewed.emplace_back(request.Left, request.Right);
      return ViewerSaves;
    };
  }
  void TearDown() override {
    PluginList = SavedPlugins;
    SendToList = SavedSendTo;
    InternalViewer() = nullptr;
    ResetPlatform();
  }

  ScriptedMessages Script;
  std::vector<std::pair<std::string, std::string>> Viewed;
  bool ViewerSaves = false;

 private:
  TStringList SavedPlugins, SavedSendTo;
};

}  // namespace duovex::test
