/*
 * Brackets a batch by object lifetime: the constructor blocks the main window and suspends list
 * redrawing, and the destructor undoes both however the scope is left, early returns included. The
 * progress window and the enabling hook are optional, so each is tested before use.
 */
#include "fileops/BatchFrame.h"

#include "folders/DisplayList.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"

namespace duovex {

TBatchFrame::TBatchFrame(TDisplayList& list, const std::string& caption, bool show) : List(list) {
  if (TProgressWindow* progress = Platform().Progress) {
    progress->SetCaption(caption);
    if (show) progress->Show();
  }
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(false);
  List.BeginUpdate();
}

// Tree lines are rebuilt while redrawing is still suspended, so the list is next drawn with the
// new lines.
TBatchFrame::~TBatchFrame() {
  ComparisonTree.RebuildTreeLines();
  List.EndUpdate();
  // Rows repainted while redrawing was suspended are drawn now.
  List.Changed();
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(true);
  if (TProgressWindow* progress = Platform().Progress) progress->Hide();
}

void ShowProgressItem(const std::string& text) {
  if (TProgressWindow* progress = Platform().Progress) {
    progress->SetItem(text);
    progress->Show();
  }
}

}  // namespace duovex
