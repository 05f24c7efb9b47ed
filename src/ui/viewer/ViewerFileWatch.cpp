/*
 * Ties an activation watch to a check of the document's file times, and reloads the pair through
 * the form's commands if the user agrees.
 */
#include "ui/viewer/ViewerFileWatch.h"

#include "platform/Error.h"
#include "platform/Platform.h"
#include "tools/ui/ActivationWatch.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

TViewerFileWatch::TViewerFileWatch(TViewerForm& form) : Form(form) {}

TViewerFileWatch::~TViewerFileWatch() = default;

void TViewerFileWatch::Start() {
  if (!Activation) Activation = new TActivationWatch([this] { CheckFilesChanged(); }, &Form);
}

void TViewerFileWatch::Stop() {
  delete Activation;
  Activation = nullptr;
}

void TViewerFileWatch::CheckFilesChanged() {
  if (Checking || !Form.isVisible()) return;
  // Set before the question, whose own event loop can deliver another activation and call this
  // again.
  Checking = true;
  const bool changed = Form.Document.TakeChangedFileTimes();
  try {
    if (changed &&
        MessageDlg("File(s) changed on disk.  Reload?", mkConfirmation, mbYes | mbNo) == mrYes)
      Form.Commands.Refresh();
  } catch (const EDuovexError& e) {
    MessageDlg(e.what(), mkError, mbOK);
  }
  Checking = false;
}

}  // namespace duovex
