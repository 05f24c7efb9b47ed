// Saving the sides of the file viewer: the questions and the file names; the document keeps the
// backup and writes each side.
#include "ui/viewer/ViewerSave.h"

#include <QAction>

#include "core/CommonServices.h"
#include "platform/Platform.h"
#include "platform/qt/Tr.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

// The first error set wins: the system's, then the writer's, and FormError when both are zero.
std::string WriteErrorText(const TSideWriteResult& written) {
  if (written.SystemError) return SystemErrorText(written.SystemError);
  if (written.WriterError) return DosErrorText(written.WriterError);
  return written.FormError;
}

}  // namespace

// Two results have to be told apart: the answer says whether SaveSide went ahead, and written says
// whether the writing succeeded. Any answer but mrYes goes back unchanged and without a message.
int TViewerSaveFlow::WriteSide(TSide side, const std::string& target, bool makeBackup) {
  TSideWriteResult written;
  const int answer = Form.Document.SaveSide(side, target, makeBackup, written);
  if (answer != mrYes) return answer;
  if (written.Ok()) return mrYes;
  if (written.UnencodableLine)
    MessageDlg("Error saving file\r\rLine " + std::to_string(written.UnencodableLine) + " of " +
                   target + " holds a character that " + Form.Document.Side(side).Encoding.Label() +
                   " cannot hold; nothing was written.",
               mkError, mbOK);
  else
    MessageDlg("Error saving file\r\r" + WriteErrorText(written), mkError, mbOK);
  // A failed write counts as a cancel, so Save does not go on to the right side and CanClose keeps
  // the window open.
  return mrCancel;
}

// The two ways to a target differ: "Save As" treats the chosen name as consent and records it in
// the document, while a plain save asks first and keeps the name.
int TViewerSaveFlow::SaveModified(TSide side, bool asNew) {
  std::string target = Form.Document.Side(side).FileName;
  int answer;
  if (asNew) {
    const std::string name = Form.AskFileName(TTr::tr("Save As"), target, true);
    if (name.empty()) return mrCancel;
    target = name;
    Form.Document.SetFileName(side, name);
    answer = mrYes;
  } else {
    answer = MessageDlg("Save changes to " + target + "?", mkConfirmation, mbYes | mbNo | mbCancel);
  }
  if (answer != mrYes) return answer;
  // A backup is requested only when saving under the existing name with the backup action checked.
  return WriteSide(side, target, !asNew && Form.Actions.BackupAct->isChecked());
}

int TViewerSaveFlow::SaveMergeResult() {
  const bool left = Form.Document.Side(sdLeft).Modified;
  const bool both = left && Form.Document.Side(sdRight).Modified;
  // Callers check AnyModified first, since with neither side edited this would pick the right one.
  // With only the left edited it is the left; with both edited and the right current, the right.
  const TSide side = both ? Form.Layout.CurrentSide() : (left ? sdLeft : sdRight);
  const std::string& target = Form.Document.MergeOutput();
  const std::string name = side == sdLeft ? "left" : "right";
  std::string question = "Write the " + name + " side to " + target + "?";
  if (both)
    question = "Both sides have edits; only one becomes the merge result, and the " +
               std::string(side == sdLeft ? "right" : "left") + " side's edits are lost.\r\r" +
               "Write the " + name + " side (the current one) to " + target + "?";
  const int answer = MessageDlg(question, mkConfirmation, mbYes | mbNo | mbCancel);
  if (answer != mrYes) return answer;
  return WriteSide(side, target, false);
}

void TViewerSaveFlow::Save(bool asNew) {
  Form.Display.UpdateStatus();
  // mrNo stands for "not written", so an unmodified side does not trigger the reload below.
  int left = mrNo, right = mrNo;
  // "Save As" bypasses the merge output and goes through the sides one by one.
  if (!asNew && !Form.Document.MergeOutput().empty()) {
    left = Form.Document.AnyModified() ? SaveMergeResult() : mrNo;
  } else {
    if (Form.Document.Side(sdLeft).Modified) left = SaveModified(sdLeft, asNew);
    if (left != mrCancel && Form.Document.Side(sdRight).Modified)
      right = SaveModified(sdRight, asNew);
  }
  // A left side written before the right one was cancelled is reloaded too, so that its marks
  // are not applied a second time.
  if (left != mrYes && right != mrYes) return;
  // The position must be taken while the old items exist and restored once Reload has built the
  // new ones. The list's model is reset along with the document's items, so that it does not go on
  // describing cleared rows.
  Form.Display.RememberPosition();
  Form.Document.ClearItems();
  Form.Items->Reset();
  Form.Commands.Reload();
  Form.Display.RestorePosition();
}

bool TViewerSaveFlow::CanClose() {
  Form.Display.UpdateStatus();
  try {
    if (!Form.Document.MergeOutput().empty())
      return !Form.Document.AnyModified() || SaveMergeResult() != mrCancel;
    // Starting from mrYes lets a pair without edits close unasked. Answering No also closes,
    // dropping that side's edits; only mrCancel stops the loop and keeps the window open.
    int answer = mrYes;
    for (TSide side : {sdLeft, sdRight})
      if (answer != mrCancel && Form.Document.Side(side).Modified)
        answer = SaveModified(side, false);
    return answer != mrCancel;
  } catch (const std::exception& e) {
    // An exception while saving must not trap the user in the window, so the choice to leave is
    // offered with the error text.
    return MessageDlg(std::string(e.what()) + "\r\rExit viewer anyway?", mkConfirmation,
                      mbYes | mbNo) == mrYes;
  }
}

}  // namespace duovex
