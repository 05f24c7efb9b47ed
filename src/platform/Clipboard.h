#pragma once
// The clipboard, text only. The window library binds it to QClipboard; the default binding keeps
// the text in memory, which is what tests read back.
#include <string>

namespace duovex {

class TClipboard {
 public:
  virtual ~TClipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;
};

class TMemoryClipboard : public TClipboard {
 public:
  void SetText(const std::string& text) override { Text = text; }
  std::string GetText() override { return Text; }
  std::string Text;
};

}  // namespace duovex
