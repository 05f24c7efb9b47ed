#pragma once
// What every copy or delete batch does around its walk: the progress window under its caption,
// the main window disabled and list redrawing suspended; and, whatever happens, the tree lines
// rebuilt, redrawing resumed, the main window enabled and the progress window hidden.
#include <string>

namespace duovex {

class TDisplayList;

class TBatchFrame {
 public:
  // show: show the progress window at once, not only with the first item.
  TBatchFrame(TDisplayList& list, const std::string& caption, bool show);
  ~TBatchFrame();
  TBatchFrame(const TBatchFrame&) = delete;
  TBatchFrame& operator=(const TBatchFrame&) = delete;

 private:
  TDisplayList& List;
};

// Shows text as the current item of the progress window, showing the window if hidden.
void ShowProgressItem(const std::string& text);

}  // namespace duovex
