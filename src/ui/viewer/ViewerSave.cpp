// Saving the sides of the file viewer: the questions and the file names; the document keeps the
// backup and writes each side.
#include "ui/viewer/ViewerSave.h"

#include <QAction>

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

int TViewerSaveFlow::SaveModified(TSide side, bool asNew) {
  std::string target = Form.Document.Side(side).FileName;
  int answer;
  if (asNew) {
    const std::string name = Form.AskFileName("Save As", target, true);
    if (name.empty()) return mrCancel;
    target = name;
    Form.Document.SetFileName(side, name);
    answer = mrYes;
  } else if (!Form.Document.MergeOutput().empty()) {
    target = Form.Document.MergeOutput();
    answer = MessageDlg("Write modified file to " + target + "?", mkConfirmation,
                        mbYes | mbNo | mbCancel);
  } else {
    answer = MessageDlg("Save changes to " + target + "?", mkConfirmation, mbYes | mbNo | mbCancel);
  }
  if (answer != mrYes) return answer;
  TSideWriteResult written;
  answer =
      Form.Document.SaveSide(side, target, !asNew && Form.Actions.BackupAct->isChecked(), written);
  if (answer != mrYes) return answer;
  if (written.Ok()) return mrYes;
  MessageDlg("Error saving file\r\r" + WriteErrorText(written), mkError, mbOK);
  return mrCancel;
}

void TViewerSaveFlow::Save(bool asNew) {
  Form.Display.UpdateStatus();
  int left = mrNo, right = mrNo;
  if (Form.Document.Side(sdLeft).Modified) left = SaveModified(sdLeft, asNew);
  if (left != mrCancel && Form.Document.Side(sdRight).Modified)
    right = SaveModified(sdRight, asNew);
  // A left side written before the right one was cancelled is reloaded too, so that its marks
  // are not applied a second time.
  if (left != mrYes && right != mrYes) return;
  Form.Display.RememberPosition();
  Form.Document.ClearItems();
  Form.Items->Reset();
  Form.Commands.Reload();
  Form.Display.RestorePosition();
}

bool TViewerSaveFlow::CanClose() {
  Form.Display.UpdateStatus();
  try {
    int answer = mrYes;
    for (TSide side : {sdLeft, sdRight})
      if (answer != mrCancel && Form.Document.Side(side).Modified)
        answer = SaveModified(side, false);
    return answer != mrCancel;
  } catch (const std::exception& e) {
    return MessageDlg(std::string(e.what()) + "\r\rExit viewer anyway?", mkConfirmation,
                      mbYes | mbNo) == mrYes;
  }
}

}  // namespace duovex
