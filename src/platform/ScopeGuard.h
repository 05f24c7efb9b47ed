#pragma once
// Runs a cleanup when the scope ends, whether by return or by an exception passing through:
//   TScopeExit restore([&] { EnableMainWindow(true); });
// The cleanup must not throw. Dismiss() keeps it from running.
#include <utility>

namespace duovex {

template <typename F>
class TScopeExit {
 public:
  explicit TScopeExit(F cleanup) : Cleanup(std::move(cleanup)) {}
  ~TScopeExit() {
    if (Armed) Cleanup();
  }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

  void Dismiss() { Armed = false; }

 private:
  F Cleanup;
  bool Armed = true;
};

}  // namespace duovex
