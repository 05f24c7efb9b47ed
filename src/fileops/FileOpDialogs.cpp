#include "fileops/FileOpDialogs.h"

namespace duovex {

Message CopyWarningMessage(const std::string& targetPath, const std::string& targetDate,
                           const std::string& sourcePath, const std::string& sourceDate) {
  Message m;
  m.Dialog = "TCopyWarning";
  m.Kind = MsgKind::Warning;
  m.Caption = CopyWarningCaption;
  m.Text = "Are you sure you want to replace:\r" + targetPath + "\rwith the OLDER version:\r" +
           sourcePath;
  m.Buttons = mbYes | mbYesToAll | mbNo | mbNoToAll | mbCancel;
  m.Fields = {targetPath, targetDate, sourcePath, sourceDate};
  return m;
}

Message DeleteConfirmMessage(int leftCount, int rightCount, int checkedSides) {
  Message m;
  m.Dialog = "TDeleteConfirm";
  m.Kind = MsgKind::Confirmation;
  m.Caption = DeleteConfirmCaption;
  m.Text = DeletePrompt(leftCount, rightCount, checkedSides);
  m.Buttons = mbYes | mbNo;
  m.Fields = {std::to_string(leftCount), std::to_string(rightCount)};
  m.Input = std::to_string(checkedSides);
  return m;
}

Message DeleteWarningMessage(const std::string& caption, const std::string& path,
                             const std::string& text) {
  Message m;
  m.Dialog = "TDeleteWarning";
  m.Kind = MsgKind::Warning;
  m.Caption = caption;
  m.Text = text;
  m.Buttons = mbYes | mbYesToAll | mbNo | mbCancel;
  m.Fields = {path};
  return m;
}

Message RenameMessage(const std::string& oldName) {
  Message m;
  m.Dialog = "TRenameDlg";
  m.Kind = MsgKind::Custom;
  m.Caption = RenameCaption;
  m.Text = oldName;
  m.Buttons = mbOK | mbCancel;
  m.Input = oldName;
  return m;
}

std::string DeletePrompt(int leftCount, int rightCount, int checkedSides) {
  int n = ((checkedSides & 1) ? leftCount : 0) + ((checkedSides & 2) ? rightCount : 0);
  if (n > 0) return "Are you sure you want to delete these " + std::to_string(n) + " items?";
  return "Select side to delete items from";
}

std::string ItemsText(int count) {
  return std::to_string(count) + " item(s)";
}

int SidesOfInput(const std::string& input) {
  if (input.size() == 1 && input[0] >= '0' && input[0] <= '3') return input[0] - '0';
  return 0;
}

}  // namespace duovex
