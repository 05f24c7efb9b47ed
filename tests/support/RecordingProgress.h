/*
 * Takes the place of a progress window and keeps what it was told. Captions and items are stored
 * in order, while the counters tell repeated shows and hides apart from the current visible state.
 */
#pragma once
// A progress window double that records what the operation showed.
#include <string>
#include <vector>

#include "platform/ProgressWindow.h"

namespace duovex::test {

class RecordingProgress : public TProgressWindow {
 public:
  void SetCaption(const std::string& c) override {
    Caption = c;
    Captions.push_back(c);
  }
  void SetItem(const std::string& i) override { Items.push_back(i); }
  void Show() override {
    Visible = true;
    ++Shown;
  }
  void Hide() override {
    Visible = false;
    ++Hidden;
  }
  std::string Caption;
  std::vector<std::string> Captions;
  std::vector<std::string> Items;
  bool Visible = false;
  int Shown = 0;
  int Hidden = 0;
};

}  // namespace duovex::test
