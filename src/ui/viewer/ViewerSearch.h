#pragma once
// The file viewer's search: the next and previous difference, a differing section selected whole,
// going to a line, and finding text, each moving the list to what it found or saying it found
// nothing.
#include <string>

#include "platform/Side.h"

namespace duovex {

class TViewerForm;

class TViewerSearch {
 public:
  explicit TViewerSearch(TViewerForm& form) : Form(form) {}
  TViewerSearch(const TViewerSearch&) = delete;
  TViewerSearch& operator=(const TViewerSearch&) = delete;

  void NextDifference();
  void PreviousDifference();
  // Selects the differing section around item, keeping the focus on item.
  void SelectSection(int item);
  bool GoToLine(int line, TSide side);  // false (and "Line number not found") when not there
  void GoToLineCommand();
  void FindCommand();
  void FindAgain();
  bool FindText(const std::string& text, bool matchCase);  // false (and "Match not found")

 private:
  TViewerForm& Form;
};

}  // namespace duovex
