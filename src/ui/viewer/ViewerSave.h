#pragma once
// The file viewer's save flow: the questions, the file names and the reload after writing; the
// document keeps the backup and writes each side.
#include "platform/Side.h"

namespace duovex {

class TViewerForm;

class TViewerSaveFlow {
 public:
  explicit TViewerSaveFlow(TViewerForm& form) : Form(form) {}
  TViewerSaveFlow(const TViewerSaveFlow&) = delete;
  TViewerSaveFlow& operator=(const TViewerSaveFlow&) = delete;

  // Saves the modified sides (under new names when asNew), then reloads the pair if any was
  // written.
  void Save(bool asNew);
  // Saves side after asking (or after "Save As" names the file): mrYes once written, mrNo when
  // declined, mrCancel when stopped or the writing failed (after saying so).
  int SaveModified(TSide side, bool asNew);
  // Closing: the save offers; false keeps the window open.
  bool CanClose();

 private:
  TViewerForm& Form;
};

}  // namespace duovex
