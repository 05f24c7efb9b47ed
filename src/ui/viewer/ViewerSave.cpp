// Saving the sides of the file viewer: the questions and the file names; the document keeps the
// backup and writes each side.
#include "core/CommonServices.h"
#include "platform/Platform.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

std::string WriteErrorText(const TSideWriteResult& written) {
  if (written.SystemError) return SystemErrorText(written.SystemError);
  if (written.WriterError) return DosErrorText(written.WriterError);
  return written.FormError;
}

}  // namespace

int TViewerForm::SaveModified(TSide side, bool asNew) {
  std::string target = Document.Sides[side].FileName;
  int answer;
  if (asNew) {
    const std::string name = AskFileName("Save As", target, true);
    if (name.empty()) return mrCancel;
    Document.Sides[side].FileName = target = name;
    answer = mrYes;
  } else if (!Document.MergeOutput.empty()) {
    target = Document.MergeOutput;
    answer = MessageDlg("Write modified file to " + target + "?", mkConfirmation,
                        mbYes | mbNo | mbCancel);
  } else {
    answer = MessageDlg("Save changes to " + target + "?", mkConfirmation, mbYes | mbNo | mbCancel);
  }
  if (answer != mrYes) return answer;
  TSideWriteResult written;
  answer = Document.SaveSide(side, target, !asNew && BackupAct->isChecked(), written);
  if (answer != mrYes) return answer;
  if (written.Ok()) return mrYes;
  MessageDlg("Error saving file\r\r" + WriteErrorText(written), mkError, mbOK);
  return mrCancel;
}

void TViewerForm::Save(bool asNew) {
  UpdateStatus();
  int left = mrNo, right = mrNo;
  if (Document.Sides[sdLeft].Modified) left = SaveModified(sdLeft, asNew);
  if (left != mrCancel && Document.Sides[sdRight].Modified) right = SaveModified(sdRight, asNew);
  // A left side written before the right one was cancelled is reloaded too, so that its marks
  // are not applied a second time.
  if (left != mrYes && right != mrYes) return;
  RememberPosition();
  Document.Items.clear();
  Items->Reset();
  Reload();
  RestorePosition();
}

}  // namespace duovex
