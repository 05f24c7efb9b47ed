#pragma once
// The file viewer's save flow: the questions, the file names and the reload after writing; the
// document keeps the backup and writes each side.
#include <string>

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
  // With a merge output: one side, named in the question, becomes the merge result; the edited
  // side, or the current one when both are edited (the question says so). No backup is kept:
  // the output is the caller's, who keeps its own. The answer as SaveModified's.
  int SaveMergeResult();

 private:
  int WriteSide(TSide side, const std::string& target, bool makeBackup);

  TViewerForm& Form;
};

}  // namespace duovex
