#pragma once
// The shared progress window of long folder operations, as the engine sees it. The window
// library binds it to TShowProgress; without a window it does nothing.
#include <string>

namespace duovex {

class TProgressWindow {
 public:
  virtual ~TProgressWindow() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetItem(const std::string& text) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace duovex
