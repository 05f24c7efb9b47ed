/*
 * Builds the message for each file-operation question and the texts and side masks those questions
 * share. No window is opened here: a builder fills in the dialog name, buttons, fields and input,
 * and the dialog registered under that name reads Fields by position, so the order here must match
 * the dialogs' Load methods. In a side mask, 1 is left and 2 is right.
 */
#include "fileops/FileOpDialogs.h"

namespace duovex {

TMessage CopyWarningMessage(const std::string& targetPath, const std::string& targetDate,
                            const std::string& sourcePath, const std::string& sourceDate) {
  TMessage m;
  m.Dialog = "TCopyWarning";
  m.Kind = mkWarning;
  m.Caption = CopyWarningCaption;
  // TCopyWarning shows Fields under its own captions and does not read this text.
  m.Text = "Are you sure you want to replace:\r" + targetPath + "\rwith the OLDER version:\r" +
           sourcePath;
  m.Buttons = mbYes | mbYesToAll | mbNo | mbNoToAll | mbCancel;
  m.Fields = {targetPath, targetDate, sourcePath, sourceDate};
  return m;
}

TMessage DeleteConfirmMessage(int leftCount, int rightCount, int checkedSides) {
  TMessage m;
  m.Dialog = "TDeleteConfirm";
  m.Kind = mkConfirmation;
  m.Caption = DeleteConfirmCaption;
  m.Text = DeletePrompt(leftCount, rightCount, checkedSides);
  m.Buttons = mbYes | mbNo;
  m.Fields = {std::to_string(leftCount), std::to_string(rightCount)};
  m.Input = std::to_string(checkedSides);
  return m;
}

TMessage DeleteWarningMessage(const std::string& caption, const std::string& path,
                              const std::string& text) {
  TMessage m;
  m.Dialog = "TDeleteWarning";
  m.Kind = mkWarning;
  m.Caption = caption;
  m.Text = text;
  m.Buttons = mbYes | mbYesToAll | mbNo | mbCancel;
  m.Fields = {path};
  return m;
}

TMessage RenameMessage(const std::string& oldName) {
  TMessage m;
  m.Dialog = "TRenameDlg";
  m.Kind = mkCustom;
  m.Caption = RenameCaption;
  m.Text = oldName;
  m.Buttons = mbOK | mbCancel;
  m.Input = oldName;
  return m;
}

std::string DeletePrompt(int leftCount, int rightCount, int checkedSides) {
  // With 3 left and 5 right, mask 1 gives 3 and mask 3 gives 8. A checked side without items adds
  // nothing, so the prompt can still ask for a side.
  int n = ((checkedSides & 1) ? leftCount : 0) + ((checkedSides & 2) ? rightCount : 0);
  if (n > 0) return "Are you sure you want to delete these " + std::to_string(n) + " items?";
  return "Select side to delete items from";
}

std::string ItemsText(int count) {
  return std::to_string(count) + " item(s)";
}

int SidesOfInput(const std::string& input) {
  // Just one digit is accepted: "", "4" and "12" all mean no side.
  if (input.size() == 1 && input[0] >= '0' && input[0] <= '3') return input[0] - '0';
  return 0;
}

}  // namespace duovex
