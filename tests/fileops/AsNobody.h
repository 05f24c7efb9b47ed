#pragma once
// Runs one step of a test as the unprivileged user 65534: the test program starts itself again
// under setpriv, runs the registered step and hands back its text. Root ignores permission bits,
// so a refused permission can only be shown this way.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace duovex::test {

using NobodyStep = std::function<std::string(const std::vector<std::string>& args)>;

struct NobodyStepRegistration {
  NobodyStepRegistration(const std::string& name, NobodyStep step);
};

// Why steps can't run as another user here (not root, no setpriv), or empty when they can.
std::string NobodyUnavailable();
// The text the step answered in the other process; nullopt when that process failed.
std::optional<std::string> RunAsNobody(const std::string& step,
                                       const std::vector<std::string>& args);
// Lets the other user read and pass the folder (a fresh temporary folder is the owner's only).
void OpenForNobody(const std::string& folder);

#define REQUIRE_NOBODY() \
  if (std::string why = ::duovex::test::NobodyUnavailable(); !why.empty()) GTEST_SKIP() << why

}  // namespace duovex::test
